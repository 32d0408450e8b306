#pragma once

#include "runtime/display/display_object.h"

#include <QSize>

namespace tavin {

/// Scales the starter to the screen, at most to double size, and lets Ctrl with "+", "-", and "0" or
/// space change that. Once full screen is left, the stage fits the program into the window instead.
class DesktopZoom : public Object {
public:
    /// The starter must outlive it.
    DesktopZoom(DisplayObject& starter, QSize screen);

private:
    void zoomTo(double scale);
    void handleKey(const KeyEvent& released);
    void followFullScreen();

    DisplayObject& starter_;
    double fitting_;
};

} // namespace tavin
