#pragma once

#include "text/sound_list.h"

namespace tavin {

/// What a chapter canvas keeps from one reading to the next.
struct Lesestand {
    /// For each page that has been built, the recordings of its covers.
    std::vector<SoundList> seitensounds;
    /// The voice reads along.
    bool soundon = true;
    /// The developers' page skip is switched on.
    bool cheatingOn = false;
};

} // namespace tavin
