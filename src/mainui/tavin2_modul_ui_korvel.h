#pragma once

#include "engine/ui/ui_design.h"
#include "mainui/impressum.h"
#include "mainui/lehrertool_host.h"
#include "mainui/navigation.h"
#include "mainui/settings/benutzereinstellungen.h"
#include "mainui/speicherwarnung.h"
#include "session/configuration.h"

namespace tavin {

class Optionsfenster;

/// The main object of the module "modul/aui/korvel". Once the active pupil's records are loaded it wires
/// the sidebar and the menu bar, applies the settings and shows the start page.
class Tavin2ModulUiKorvel final : public UiDesign {
public:
    Tavin2ModulUiKorvel();

    /// The one made last; null if there is none.
    static Tavin2ModulUiKorvel* instance();

    const Configuration& konfiguration() const { return konfiguration_; }
    const Benutzereinstellungen& einstellungen() const { return einstellungen_; }
    bool zeigtUebung() const { return navigation_.zeigtUebung(); }
    /// The canvas on screen, through which windows are shown.
    Leinwand& aktuelleLeinwand() const;

    /// Shows the name in the menu bar.
    void setBenutzername(const QString& name);
    /// Puts the active pupil's settings in force.
    void loadParameter();
    void optionsmenueAnzeigen();

private:
    void start() override;
    void startAsync();
    void sidebarEinrichten();
    void menueleisteEinrichten();
    void konfigurationAnwenden();
    void optionenUebernehmen();

    Configuration konfiguration_{.programtype = 1};
    Benutzereinstellungen einstellungen_;
    Navigation navigation_{*this, einstellungen_};
    Impressum impressum_{*this};
    LehrertoolHost lehrertools_{*this};
    std::shared_ptr<Optionsfenster> optionsfenster_;
    std::optional<Speicherwarnung> speicherwarnung_;
};

} // namespace tavin
