#pragma once

#include "exercise/fibelseiten/fibelmodus.h"
#include "exercise/fibelseiten/fibelseite.h"
#include "exercise/fibelseiten/lesen/lesestand.h"
#include "exercise/leinwand/zyra_leinwand_mit_auswertung.h"

namespace tavin {

/// The base of the chapter canvases: one double page of the primer, to be read syllable by syllable or
/// filled in as a gap text. A chapter canvas only supplies pages, words and recordings.
///
/// Launch parameters:
/// - "gametype": `lesen`, the default, or `lueckentexte`. Anything else is a ContractError.
/// - "kapitel" and "istFoerderausgabe": under which name the reading progress is kept.
/// - "luecken": the most gaps for each gap page. By default five on each of the first five.
/// - "debug": with 1, reading never waits for the voice, and a page has up to 50 gaps.
///
/// A canvas is kept for the whole run of the program, so it lets go of its pages when it leaves the stage.
class UE_fibelseitenBase : public ZyraLeinwandMitAuswertung {
public:
    static constexpr QStringView lesen = u"UE_fibelseiten";
    static constexpr QStringView lueckentexte = u"UE_lueckentexte";

    struct Kapitel {
        /// Part of the recordings' paths and of the gap words' keys. Empty is a ContractError.
        QString doppelseite;
        /// 2015 for a canvas of that edition.
        int version = 0;
        bool istFoerderfibel = false;
        /// The folder below assets/korvel that holds the recordings.
        QString basisklasse = u"UE_fibelseitenBase"_s;
    };
    using WortDefinitions = std::map<QString, QString>;

    explicit UE_fibelseitenBase(Kapitel kapitel);

    void init(const LaunchParameters& parameter) final;
    void leinwandStart() override;
    bool seiteweiter() override;
    void auswerten() override;
    Silbentext abschlussDialogDatenConcat() override;

    /// \name What a chapter canvas supplies
    /// @{
    /// The page with a letter from 'A' to 'F', made anew at every call. The first that is missing, or lacks
    /// a picture, ends the chapter. A launch that finds no page for its mode is a ContractError.
    virtual std::optional<Seitenvorlage> erzeugeSeite(char buchstabe) const = 0;
    /// The word of every gap mark, under its wortschluessel(). A mark without one is stored as "".
    virtual WortDefinitions wortDefinitions() const { return {}; }
    /// @}

    /// `lueckenseite` counts only the pages with gaps. It and `marke` count from 0.
    QString wortschluessel(int lueckenseite, int marke) const;
    /// Where the recording of a cover lies. `seite` counts from 0, `abdeckung` from 1.
    QString aufnahmeUrl(int seite, int abdeckung) const;
    /// All pages of the chapter, made anew.
    std::vector<Fibelseite> instanziereSeiten() const;

private:
    Fibelmodus& modus() const;
    void leeren();

    Kapitel kapitel_;
    QString gametype_;
    Lesestand lesestand_;
    std::unique_ptr<Fibelmodus> modus_;
};

} // namespace tavin
