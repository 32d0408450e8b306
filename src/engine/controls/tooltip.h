#pragma once

#include "engine/controls/textfeld.h"
#include "runtime/display/clip.h"

namespace tavin {

/// A text in the syllable colours that follows the pointer and keeps clear of the stage's right edge.
/// It is hidden at first and never takes the pointer.
class Tooltip : public Clip {
public:
    Tooltip();

    void einblenden(const Silbentext& text);
    void ausblenden();

private:
    QPointF zeiger() const;
    void folgen();

    Textfeld textfeld_;
    QPointF abstand_; ///< From the pointer.
};

} // namespace tavin
