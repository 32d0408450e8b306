#pragma once

#include "starter/desktop_zoom.h"
#include "starter/sidebar_gestures.h"
#include "starter/tavin2_starter_korvel.h"

namespace tavin {

/// The starter of the installed application: with the SQLite storage, the editions on offer, and the
/// display set up for the desktop or the tablet.
class Tavin2StarterKorvel_App final : public Tavin2StarterKorvel {
public:
    /// The display is set up after the current event, so that the tablet loader can first hand over
    /// its values and place the starter on the stage.
    Tavin2StarterKorvel_App();

private:
    void setUpDisplay();

    std::optional<DesktopZoom> zoom_;
    std::optional<SidebarGestures> gestures_;
};

} // namespace tavin
