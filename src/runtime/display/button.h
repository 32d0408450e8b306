#pragma once

#include "runtime/display/container.h"

namespace tavin {

/// Shows one of three pictures as the pointer rests on it or presses it. Listen for event::click.
class Button : public Container {
public:
    struct States {
        std::shared_ptr<DisplayObject> up;
        std::shared_ptr<DisplayObject> over; ///< `up` if null.
        std::shared_ptr<DisplayObject> down; ///< `over` if null.
        std::shared_ptr<DisplayObject> hit;  ///< Never shown: the area that reacts. `up` if null.
    };

    Button();
    explicit Button(States states);

    const States& states() const { return states_; }
    void setStates(States states);

protected:
    DisplayObject* hitTest(QPointF point) override;

private:
    void showState();

    States states_;
    bool hovered_ = false;
    bool pressed_ = false;
};

} // namespace tavin
