/*
 * Chooses one of three pictures from two flags that pointer events set, each event ending in
 * showState(). The pictures stay children throughout, so a change of state only switches their
 * visibility. The hit area is never made a child and serves hitTest() alone.
 */
#include "runtime/display/button.h"

namespace tavin {

Button::Button()
{
    setHandCursor(true);
    const auto follow = [this](std::string_view type, bool& flag, bool value) {
        on(type, this, [this, &flag, value] {
            flag = value;
            showState();
        });
    };
    follow(event::pointerEnter, hovered_, true);
    follow(event::pointerLeave, hovered_, false);
    follow(event::pointerDown, pressed_, true);
    follow(event::pointerUp, pressed_, false);
    follow(event::releaseOutside, pressed_, false);
}

Button::Button(States states) : Button()
{
    setStates(std::move(states));
}

void Button::setStates(States states)
{
    // One picture may stand for several states. Removing it a second time finds no such child and
    // does nothing.
    for (const auto& picture : {states_.up, states_.over, states_.down}) {
        if (picture)
            removeChild(*picture);
    }
    states_ = std::move(states);
    // `over` is filled in first, so that `down` can fall back through it to `up`.
    if (!states_.over)
        states_.over = states_.up;
    if (!states_.down)
        states_.down = states_.over;
    // Index 0 puts the pictures below other children. A picture that serves several states is
    // merely moved there again.
    for (const auto& picture : {states_.up, states_.over, states_.down}) {
        if (picture)
            addChildAt(picture, 0);
    }
    showState();
}

void Button::showState()
{
    // A press shows only while the pointer is over the button. If it is dragged off, `up` appears;
    // if it comes back still pressed, `down` returns.
    const auto& shown = !hovered_ ? states_.up : pressed_ ? states_.down : states_.over;
    for (const auto& picture : {states_.up, states_.over, states_.down}) {
        if (picture)
            picture->setVisible(picture == shown);
    }
}

DisplayObject* Button::hitTest(QPointF point)
{
    if (states_.hit)
        return states_.hit->pointerTargetAt(point) ? this : nullptr;
    // The bounds of `up` count in whatever state is shown, so the reacting area does not change
    // with the picture.
    return states_.up && states_.up->bounds().contains(point) ? this : nullptr;
}

} // namespace tavin
