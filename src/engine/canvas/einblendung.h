#pragma once

#include "runtime/events/event_dispatcher.h"

#include <optional>

namespace tavin {

class Leinwand;
class LeinwandManager;
class UiModul;

/// One run of the show sequence. The canvas manager holds it while it runs, and drops it, with
/// everything it waits for, by letting go.
class Einblendung : public Object {
public:
    Einblendung(LeinwandManager& manager, UiModul& ui) : manager_(manager), ui_(ui) {}

    /// The first step.
    void abdecken();
    bool hatLeinwandEingesetzt() const { return eingesetzt_; }

private:
    enum class Fehler { NichtInstalliert, Abgestuerzt };
    using Schritt = void (Einblendung::*)();

    // The steps, in their order.
    void leinwandBeschaffen();
    void aufLeinwandWarten();
    void leinwandEinsetzen();
    void initUeberwachen();
    void menueEinrichten();
    void aufdecken();
    void vorErklaerung();
    void erklaeren();
    void starten();

    // What takes their place when the canvas fails.
    void scheitern(const QString& grund);
    void entschuldigen();
    void aufgeben();

    void weiterBei(EventDispatcher& quelle, std::string_view ereignis, Schritt schritt);
    void ausfuehren(Schritt schritt);
    bool istAktuell() const;
    std::shared_ptr<Leinwand> leinwand() const;

    LeinwandManager& manager_;
    UiModul& ui_;
    bool eingesetzt_ = false;
    bool initBeendet_ = false;
    std::optional<Fehler> fehler_;
};

} // namespace tavin
