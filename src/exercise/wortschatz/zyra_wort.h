#pragma once

#include "exercise/wortschatz/zyra_wort_silbe_gesprochen.h"
#include "runtime/display/bitmap.h"
#include "vocabulary/tabellen.h"

#include <concepts>

namespace tavin {

/// A row of the word table together with its picture and recordings, which are loaded on first request.
///
///     ZyraWort::setKorvelDatenbank(Leinwand::wortschatz());
///     ZyraWort tomate(nullptr, u"Tomate"_s);
///     addChild(tomate.loadImage());
///     tomate.loadSound()->play();
///
/// The flags `bildExistiert` and `tonExistiert` tell a game what it can count on. The loaders do not
/// consult them, and a missing file is no error.
class ZyraWort : public ZyraWortSilbeGesprochen {
public:
    using Zeile = std::shared_ptr<const WortKorvel>;

    /// The double page of the substitute for a word that was not found. No selector accepts it.
    static constexpr int ersatzDoppelseite = 1'000'000;

    /// The table that lookups search, shared by all games. It starts empty.
    static std::optional<Worttabelle>& korvelDatenbank();
    /// The first table that has a row stays for the rest of the run.
    static void setKorvelDatenbank(std::optional<Worttabelle> tabelle = {});
    /// The first row with exactly this text, capitals included, that the edition in view has. Failing that,
    /// it traces and answers a new substitute row: `ersatzDoppelseite`, no picture, no recording.
    static Zeile schlageWortNach(const QString& wort);

    /// One new wrapper for each row, in their order. A game may name a class of its own.
    template <std::derived_from<ZyraWort> Wrapper = ZyraWort>
    static std::vector<std::shared_ptr<Wrapper>> wrapWoerter(const Worttabelle& woerter)
    {
        std::vector<std::shared_ptr<Wrapper>> wrappers;
        for (const Zeile& zeile : woerter)
            wrappers.push_back(std::make_shared<Wrapper>(zeile));
        return wrappers;
    }

    /// Wraps `wort` or, if that is null, the row found for `lookupWort`.
    /// With neither, or after the table has been unset, it throws a ContractError.
    explicit ZyraWort(Zeile wort, const QString& lookupWort = {});

    /// The row. It is a Silbentext, and so can be shown and compared.
    const WortKorvel& wort() const { return *wort_; }

    const QString& inhalt() const final { return wort_->inhalt(); }
    QString art() const { return wort_->art(); }
    Silbentext bestimmterArtikel() const { return wort_->bestimmterArtikel(); }
    Silbentext unbestimmterArtikel() const { return wort_->unbestimmterArtikel(); }
    bool bildExistiert() const { return wort_->bildExistiert(); }
    bool tonExistiert() const final { return wort_->tonExistiert(); }
    int doppelseite() const override { return wort_->doppelseite(); }
    virtual QStringList klatschsilben() const { return wort_->klatschsilben(); }
    virtual Positionen klatschsilbenIndex() const { return wort_->klatschsilbenIndex(); }

    /// Where the media lie below their root. Override these to give a word other files.
    virtual QString getImagePath() const;
    virtual QString getSoundPath() const;
    /// One path for each syllable.
    virtual QStringList getSoundSilbiertPathes() const;

    /// The picture, smoothed; an empty one if it cannot be read. Always the same object.
    virtual std::shared_ptr<Bitmap> loadImage();
    std::shared_ptr<SoundArray> loadSound() override;
    /// Like loadSound(), with the word spoken syllable by syllable.
    virtual std::shared_ptr<SoundArray> loadSoundSilbiert();

    virtual QString toString() const;

private:
    Zeile wort_;
    std::shared_ptr<Bitmap> image_;
    std::shared_ptr<SoundArray> sound_;
    std::shared_ptr<SoundArray> soundSilbiert_;
};

} // namespace tavin
