#pragma once

#include "engine/loading/modul_lader.h"

namespace tavin {

/// Loads the modules of one folder below "modul/" and keeps them, by name, for the rest of the run.
class GruppenLader : public EventDispatcher {
public:
    /// The events that answer laden().
    static std::string istGeladen(std::string_view name) { return std::string(name) + "IstGeladen"; }
    static std::string istGescheitert(std::string_view name) { return std::string(name) + "IstGescheitert"; }

    explicit GruppenLader(std::string_view gruppe, ModulLader::Typ typ = ModulLader::Typ::Modul);

    /// Answers before it returns if the module is loaded already. See ModulLader::laden().
    void laden(std::string_view name, std::string_view klassenName = {});
    bool istInstalliert(std::string_view name) const { return ModulLader::istInstalliert(ordner_, name); }

    /// A ContractError for a name that laden() was not asked for.
    const Ladeeintrag& eintrag(std::string_view name) const;
    /// The next laden() makes the module's main object anew.
    void entfernen(std::string_view name) { eintraege_.erase(std::string(name)); }

    ModulLader::Typ typ() const { return typ_; }

private:
    QString ordner_;
    ModulLader::Typ typ_;
    std::map<std::string, std::shared_ptr<Ladeeintrag>, std::less<>> eintraege_;
};

/// One loader for each layer that can load by name.
struct Ladergruppen {
    GruppenLader dialog{"dl"};
    GruppenLader fenster{"fenster"};
    GruppenLader hauptmenue{"hm"};
    GruppenLader hilfe{"hilfe"};
    GruppenLader leinwand{"lw"};
    GruppenLader menue{"mn"};
};

} // namespace tavin
