#pragma once

#include "engine/frames/dialog.h"

namespace tavin {

/// The design's dialog: a speech bubble in one of three sizes, with the eye, the thumb and the red figure.
class Tavin2ModulDialogStandardPomu : public StandardDialog {
public:
    Tavin2ModulDialogStandardPomu();

    /// The last digit chooses the bubble: 1 and 2 the large, 3 and 4 the middle, 5 and 6 the small one, any
    /// other none. The text is 16 points for 1, 3 and 5, else 24; above 10, the digits before the last give
    /// its size instead, so 141 is the large bubble with 14-point text.
    void setGroesse(int code) final;
};

} // namespace tavin
