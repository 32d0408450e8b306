#pragma once

#include "runtime/modules/module_loader.h"

namespace tavin {

class Drucktaster;
class FensterProxy;
class Tavin2ModulUiKorvel;
class TeacherTools;
class TeacherToolsModule;

/// Loads the teacher tools when they are first asked for, and shows them in the window layer.
/// If their module file cannot be loaded, nothing shows.
class LehrertoolHost : public Object {
public:
    /// `ui` must outlive the host.
    explicit LehrertoolHost(Tavin2ModulUiKorvel& ui);

    void benutzerwechselFensterAnzeigen() { anzeigen(Ansicht::Benutzerverwaltung); }
    void schuelerauswertungFensterAnzeigen() { anzeigen(Ansicht::Schuelerauswertung); }

    /// Call before another window takes the tools' place.
    ///
    /// A click in the user management changes at once whom the storage writes for. So however that view
    /// leaves the screen, the records, the name and the settings are loaded for the pupil who is active now.
    void verlassen();

private:
    enum class Ansicht { Benutzerverwaltung, Schuelerauswertung };

    void anzeigen(Ansicht ansicht);
    void toolmoduleInstanciated();
    void toolmoduleApplicationComplete();
    void auswertungUebergeben();
    void schliessen(Drucktaster& taster);
    void benutzerNeuLaden();
    FensterProxy& fenster() const;

    Tavin2ModulUiKorvel& ui_;
    ModuleLoader toolmoduleLoader_;
    bool ladenBegonnen_ = false;
    std::shared_ptr<TeacherToolsModule> toolmodule_;
    /// Null until the tools are ready and set up.
    TeacherTools* application_ = nullptr;
    Ansicht toolmoduleToShow_ = Ansicht::Benutzerverwaltung;
    bool zeigtBenutzerverwaltung_ = false;
};

} // namespace tavin
