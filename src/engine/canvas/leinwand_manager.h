#pragma once

#include "engine/canvas/leinwand_einstellungen.h"
#include "engine/canvas/leinwand_funktionen.h"

namespace tavin {

class Einblendung;

/// Puts a canvas on the screen. Call zuruecksetzen(), set what differs, and call einblenden().
///
/// Besides its own events it is sent those of all layers, as "<layer>.<event>".
class LeinwandManager : public EventDispatcher, public LeinwandEinstellungen {
public:
    /// The canvas is at hand; after a load, ladenBeendet follows.
    static constexpr std::string_view aktualisierenBeendet = "aktualisierenBeendet";
    static constexpr std::string_view ladenBeendet = "ladenBeendet";
    /// The canvas has been started and takes clicks.
    static constexpr std::string_view einblendenBeendet = "eblEn";
    static constexpr std::string_view dialogAusblendenBeendet = "dl.ablEn";
    static constexpr std::string_view menueSchliessen = "mn.dt.sl";
    static constexpr std::string_view menueHilfe = "mn.sf.hi";

    explicit LeinwandManager(UiModul& ui);

    /// Returns the settings to `standard`. The end function, `auswertung` and `abbruch` stay.
    void zuruecksetzen();

    /// Runs the show sequence, and drops one that is still running. If the canvas cannot be loaded,
    /// or throws or gets stuck on its way in, Ben says so and then the end function runs.
    void einblenden();
    bool blendetEin() const { return einblendung_ != nullptr; }
    /// Whether the canvas that was put on the screen last has had its start().
    bool startWurdeAusgefuehrt() const { return startWurdeAusgefuehrt_; }

    /// Shows the explanation of `instanz`.
    void erklaerungEinblenden();

    /// Take away and lay the cover over the canvas and the menu bar, and tell the canvas.
    void aktivieren();
    void deaktivieren(double alpha = 0, std::uint32_t farbe = 0);

    /// What runs when a canvas ends itself.
    void setEnde(std::function<void()> ende) { ende_ = std::move(ende); }
    /// Empties the window layer and runs the end function.
    void beenden();

    LeinwandEinstellungen standard;
    AuswertungsEinstellungen auswertung;
    AbbruchFunktionen abbruch;

private:
    friend class Einblendung;

    void dialogWeiterleiten(std::string_view vomDialog, std::string_view anLeinwand);
    bool wechseltLeinwand() const;

    UiModul& ui_;
    LeinwandFunktionen funktionen_;
    std::function<void()> ende_;
    std::shared_ptr<Einblendung> einblendung_;
    bool startWurdeAusgefuehrt_ = false;
};

} // namespace tavin
