#pragma once

#include "engine/controls/drucktaster.h"
#include "engine/modul/modul_mit_ereignissen.h"

namespace tavin {

/// Base of the main menu's sidebar: announces the events of its five push-buttons.
class Sidebar : public ModulMitEreignissen {
public:
    Sidebar();
};

/// The design's sidebar.
class Tavin2SidebarKorvel : public Sidebar {
public:
    Tavin2SidebarKorvel();

    // Children of the same names, from top to bottom.
    std::shared_ptr<Drucktaster> drucktasterLautstaerke;
    std::shared_ptr<Drucktaster> drucktasterOptionen;
    std::shared_ptr<Drucktaster> drucktasterSchuelerauswertung;
    std::shared_ptr<Drucktaster> drucktasterBenutzerwechsel;
    std::shared_ptr<Drucktaster> drucktasterBeenden;
};

} // namespace tavin
