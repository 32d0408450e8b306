/*
 * Scales the starter about the centre of the stage area, first to fit the screen and then by key,
 * and leaves the scaling to the stage once full screen ends.
 */
#include "starter/desktop_zoom.h"

#include "runtime/display/stage.h"

#include <algorithm>

namespace tavin {
namespace {

constexpr double smallest = 0.3;
constexpr double largest = 2;
constexpr double step = 0.1;

} // namespace

// A 1920 x 1080 screen gives the ratios 2.4 and 1.8, so fitting_ becomes 1.8.
DesktopZoom::DesktopZoom(DisplayObject& starter, QSize screen)
    : starter_(starter),
      fitting_(std::min({screen.width() / stageArea.width(), screen.height() / stageArea.height(), largest}))
{
    zoomTo(fitting_);
    stage().setScaleMode(Stage::ScaleMode::NoScale);
    stage().on(event::fullScreen, this, &DesktopZoom::followFullScreen);
    stage().on(event::keyUp, this, &DesktopZoom::handleKey);
}

void DesktopZoom::zoomTo(double scale)
{
    starter_.setScale(scale);
    // Keeps the centre still: at scale 1.5 the position is (-200, -150), and -200 + 1.5 * 400 is
    // 400 again.
    starter_.setPosition(stageArea.center() * (1 - scale));
}

void DesktopZoom::handleKey(const KeyEvent& released)
{
    if (!released.ctrl)
        return;
    if (released.keyCode == key::plus)
        zoomTo(std::min(starter_.scaleX() + step, largest));
    else if (released.keyCode == key::minus)
        zoomTo(std::max(starter_.scaleX() - step, smallest));
    else if (released.keyCode == '0' || released.keyCode == key::space)
        zoomTo(fitting_);
}

void DesktopZoom::followFullScreen()
{
    if (stage().isFullScreen())
        return;
    // Back to plain size first, or the starter's own scale would multiply with the stage's.
    zoomTo(1);
    stage().setScaleMode(Stage::ScaleMode::ShowAll);
}

} // namespace tavin
