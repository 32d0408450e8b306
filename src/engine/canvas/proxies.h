#pragma once

// A canvas's ways to the UI, by topic. Each call is tested first: while the canvas is not the current
// one it is dropped, with a trace entry, and gives an empty, false, zero or null result.

#include "engine/canvas/leinwand_daten.h"
#include "engine/modul/modul.h"
#include "engine/sound/sound_array_channel.h"
#include "engine/sound/tongruppen.h"
#include "vocabulary/tabellen.h"

namespace tavin {

/// `datenbank().wortschatz.korvel()` and `datenbank().klatschsilben.korvel()`: a new copy at each call.
class DatenbankProxy {
public:
    struct Wortschatz {
        Worttabelle korvel() const;
        Modul& leinwand;
    };
    struct Klatschsilben {
        Silbentabelle korvel() const;
        Modul& leinwand;
    };

    explicit DatenbankProxy(Modul& leinwand) : klatschsilben{leinwand}, wortschatz{leinwand} {}

    Klatschsilben klatschsilben;
    Wortschatz wortschatz;
};

/// The canvas's explanation. Its data can be set at any time, also before the canvas is shown.
class ErklaerungProxy : public Object, public Leinwand_dialogDaten {
public:
    explicit ErklaerungProxy(Modul& leinwand);

    /// Whether the explanation is due with this showing of the canvas.
    bool beimEinblendenAnzeigen() const;
    /// The canvas hears ereignis::erklaerungEinblenden and its three fellows, once each.
    void einblenden();

private:
    Modul& leinwand_;
};

class DialogProxy {
public:
    explicit DialogProxy(Modul& leinwand) : erklaerung(leinwand), leinwand_(leinwand) {}

    /// Fades the dialog in and speaks it.
    void einblenden(const Leinwand_dialogDaten& daten);
    /// Changes what the dialog shows, without a fade and without speech.
    void aktualisieren(const Leinwand_dialogDaten& daten);

    ErklaerungProxy erklaerung;

private:
    Modul& leinwand_;
};

/// The window layer, which lies above the menu bar and holds one window at a time.
class FensterProxy : public EventDispatcher {
public:
    static constexpr std::string_view ausblendenName = "fenster.ausblenden";

    explicit FensterProxy(Modul& leinwand) : leinwand_(leinwand) {}

    /// The next deactivation of the application calls ausblenden().
    void einblenden(const Leinwand_fensterDaten& daten);
    /// The one call that a canvas may make while it is not the current one.
    void ausblenden();

private:
    Modul& leinwand_;
};

/// Which buttons the menu bar shows for this canvas: `menue().drucktaster.ok` and so on.
class MenueProxy {
public:
    struct Taster {
        bool beimEinblendenAnzeigen() const;
        /// Counts if it is set in init(), before initBeendet().
        void setBeimEinblendenAnzeigen(bool anzeigen) const;

        Modul& leinwand;
        std::string_view kurzname;
    };

    explicit MenueProxy(Modul& leinwand)
        : drucktaster{{leinwand, "ns"}, {leinwand, "ok"}, {leinwand, "rl"}, {leinwand, "tn"}}
    {
    }

    struct {
        Taster nochmalSprechen;
        Taster ok;
        Taster reload;
        Taster ton;
    } drucktaster;
};

/// Sound in one of the groups of namespace `tongruppe`, under the sidebar's volume.
class TonProxy : public Object {
public:
    explicit TonProxy(Modul& leinwand) : leinwand_(leinwand) {}

    /// Plays the sounds one after another. Keep the handle to stop them.
    std::shared_ptr<SoundArrayChannel> abspielen(SoundList sound, std::string_view gruppe,
                                                 double lautstaerke = 1, double panorama = 0);
    /// The volume and pan for a sound that the canvas plays itself.
    double lautstaerke(double wert, std::string_view gruppe) const;
    double panorama(double wert, std::string_view gruppe) const;

private:
    Modul& leinwand_;
};

} // namespace tavin
