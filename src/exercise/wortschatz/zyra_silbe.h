#pragma once

#include "exercise/wortschatz/zyra_wort_silbe_gesprochen.h"
#include "vocabulary/tabellen.h"

#include <concepts>

namespace tavin {

/// A row of the syllable table together with its recordings, which are loaded on first request.
///
/// Unlike a ZyraWort, none can be made before the table is installed:
///
///     ZyraSilbe::setKorvelDatenbank(Leinwand::klatschsilben());
///     ZyraSilbe ma(nullptr, u"Ma"_s);
class ZyraSilbe : public ZyraWortSilbeGesprochen {
public:
    using Zeile = std::shared_ptr<const SilbeKorvel>;

    /// The double page of the substitute for a syllable that was not found.
    static constexpr int ersatzDoppelseite = 666;

    /// The table that lookups search, shared by all games. It starts unset.
    static std::optional<Silbentabelle>& korvelDatenbank();
    /// Every call replaces the table.
    static void setKorvelDatenbank(std::optional<Silbentabelle> tabelle);
    /// The first row with this text, in capitals or not, that the edition in view has. Failing that,
    /// it traces and answers a new substitute row: `ersatzDoppelseite`, no recording.
    static Zeile schlageWortNach(const QString& silbe);

    /// One new wrapper for each row, in their order. A game may name a class of its own.
    template <std::derived_from<ZyraSilbe> Wrapper = ZyraSilbe>
    static std::vector<std::shared_ptr<Wrapper>> wrapSilben(const Silbentabelle& silben)
    {
        std::vector<std::shared_ptr<Wrapper>> wrappers;
        for (const Zeile& zeile : silben)
            wrappers.push_back(std::make_shared<Wrapper>(zeile));
        return wrappers;
    }

    /// Wraps `silbe` or, if that is null, the row found for `lookupSilbe`.
    /// With neither, or while the table is unset, it throws a ContractError.
    explicit ZyraSilbe(Zeile silbe, const QString& lookupSilbe = {});

    const SilbeKorvel& silbe() const { return *silbe_; }

    const QString& inhalt() const final { return silbe_->inhalt(); }
    int doppelseite() const final { return silbe_->doppelseite(); }
    bool tonExistiert() const final { return silbe_->tonExistiert(); }
    /// A recording of the unstressed form exists, as "te" sounds in "Tomate".
    bool tonReduktionssilbeExistiert() const { return silbe_->tonReduktionssilbeExistiert(); }
    /// The syllable as a text to show, without recordings.
    virtual Silbentext silbentext() const { return Silbentext(inhalt()); }

    /// Where the recordings lie below the root of the media. Override these to give a syllable other files.
    virtual QString getSoundPath() const;
    virtual QString getSoundPathReduktionssilbe() const;

    std::shared_ptr<SoundArray> loadSound() override;
    /// Like loadSound(), for the unstressed form.
    virtual std::shared_ptr<SoundArray> loadSoundReduktionssilbe();

private:
    Zeile silbe_;
    std::shared_ptr<SoundArray> sound_;
    std::shared_ptr<SoundArray> soundReduktion_;
};

} // namespace tavin
