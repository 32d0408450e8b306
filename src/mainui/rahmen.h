#pragma once

#include "engine/frames/hauptmenue.h"
#include "engine/frames/menue.h"
#include "engine/ui/ui_modul.h"

// The two frames of the design that the main UI works with. They exist from the UI module's start() on.

namespace tavin {

inline Tavin2SidebarKorvel& sidebarVon(const UiModul& ui)
{
    return dynamic_cast<Tavin2ModulHauptmenueStandardPomuKorvel&>(*ui.hauptmenueManager().instanz).sidebar();
}

inline Tavin2ModulMenueStandardKorvel& menueleisteVon(const UiModul& ui)
{
    return dynamic_cast<Tavin2ModulMenueStandardKorvel&>(*ui.menueManager().instanz);
}

} // namespace tavin
