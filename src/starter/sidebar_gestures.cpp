/*
 * Turns taps and swipes on the stage into requests to show or hide the sidebar. The constructor
 * subscribes to the stage; the handlers judge by the distance from the left edge and dispatch on
 * the starter, without tracking whether the sidebar is out.
 */
#include "starter/sidebar_gestures.h"

#include "runtime/display/stage.h"
#include "session/starter_basis.h"

namespace tavin {
namespace {

// How far each reaches from the stage's left edge.
constexpr double closedSidebar = 20;
constexpr double openSidebar = 110;
constexpr double closingSwipe = 200;

} // namespace

SidebarGestures::SidebarGestures(EventDispatcher& starter) : starter_(starter)
{
    stage().on(event::click, this, &SidebarGestures::handleClick);
    stage().on(event::swipe, this, &SidebarGestures::handleSwipe);
}

void SidebarGestures::handleClick(const PointerEvent& click)
{
    // Between 20 and 110 a tap sends nothing: at 60 it may be meant for the open sidebar.
    const double x = click.stagePosition.x();
    if (x > openSidebar)
        starter_.dispatch(StarterBasis::hidesidebar);
    else if (x < closedSidebar)
        starter_.dispatch(StarterBasis::showsidebar);
}

void SidebarGestures::handleSwipe(const SwipeEvent& swipe)
{
    const double x = swipe.stagePosition.x();
    if (swipe.offsetX > 0 && x < closedSidebar)
        starter_.dispatch(StarterBasis::showsidebar);
    else if (swipe.offsetX < 0 && x < closingSwipe)
        starter_.dispatch(StarterBasis::hidesidebar);
}

} // namespace tavin
