/*
 * Turns gestures into calls to the program and remembers the pressed position, the held keys and
 * whether the window was left, so that presses and keys first turn back and a new press first ends
 * the last one.
 */
#include "robustness/hands.h"

namespace tavin::test {

void Hands::moveTo(QPointF position)
{
    if (!finger_)
        program_.moveTo(position);
    else if (pressedAt_)
        program_.slide(position);
    // The release goes to the last position, so a drag ends where the pointer was moved to.
    if (pressedAt_)
        pressedAt_ = position;
}

void Hands::press(QPointF position)
{
    turnBack();
    release();
    pressedAt_ = position;
    finger_ ? program_.touch(position) : program_.press(position);
}

void Hands::release()
{
    if (const auto position = std::exchange(pressedAt_, std::nullopt))
        finger_ ? program_.lift(*position) : program_.release(*position);
}

void Hands::click(QPointF position)
{
    press(position);
    release();
}

void Hands::holdKey(Qt::Key key)
{
    turnBack();
    heldKeys_.insert(key);
    program_.holdKey(key);
}

void Hands::releaseKey(Qt::Key key)
{
    if (heldKeys_.erase(key) > 0)
        program_.releaseKey(key);
}

void Hands::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    turnBack();
    releaseKey(key);
    program_.pressKey(key, modifiers);
}

void Hands::type(const QString& text)
{
    turnBack();
    program_.type(text);
}

void Hands::letGo()
{
    release();
    // releaseKey erases the key from the set, so the first one is fetched anew each time.
    while (!heldKeys_.empty())
        releaseKey(*heldKeys_.begin());
}

void Hands::turnAway()
{
    away_ = true;
    program_.deactivate();
    heldKeys_.clear();
    // The window that a press began in still gets its end.
    release();
}

void Hands::turnBack()
{
    if (std::exchange(away_, false))
        program_.activate();
}

} // namespace tavin::test
