#pragma once

#include "engine/controls/drucktaster.h"
#include "engine/modul/modul_mit_ereignissen.h"

namespace tavin {

/// A module whose push-buttons are shown and hidden by name: "Ok" is the child "drucktasterOk".
class ModulMitDrucktastern : public ModulMitEreignissen {
public:
    /// Null if there is none. With `eltern` the button is looked for in the child of that name.
    std::shared_ptr<Drucktaster> drucktaster(std::string_view name, std::string_view eltern = {}) const;

    /// These do nothing if there is no such button.
    void drucktasterEinblenden(std::string_view name, std::string_view eltern = {});
    void drucktasterAusblenden(std::string_view name, std::string_view eltern = {});
    void drucktasterAnzeigen(std::string_view name, bool anzeigen, std::string_view eltern = {});

protected:
    /// Runs after a button was shown or hidden by name, also if that changed nothing.
    virtual void drucktasterAnordnen() {}
};

} // namespace tavin
