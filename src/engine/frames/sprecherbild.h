#pragma once

#include "runtime/display/clip.h"

namespace tavin {

/// The figure who speaks a dialog, in stage coordinates. A new one is blank.
class Sprecherbild : public Clip {
public:
    /// The figure stands on the right, so the bubble's tail points there.
    bool hakenRechts = false;
};

} // namespace tavin
