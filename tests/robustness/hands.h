#pragma once

#include "support/program.h"

#include <optional>
#include <set>

namespace tavin::test {

/// A mouse or a finger, and a keyboard, that send only what real ones can: a second press follows a
/// release, and the window is active again before it gets either.
class Hands {
public:
    Hands(Program& program, bool finger) : program_(program), finger_(finger) {}

    bool isFinger() const { return finger_; }

    /// A finger that is not down moves unseen.
    void moveTo(QPointF position);
    void press(QPointF position);
    void release();
    void click(QPointF position);

    /// A key that is held already repeats.
    void holdKey(Qt::Key key);
    void releaseKey(Qt::Key key);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);

    void letGo();
    /// What is held now is released in the other program.
    void turnAway();
    void turnBack();

private:
    Program& program_;
    bool finger_;
    bool away_ = false;
    std::optional<QPointF> pressedAt_;
    std::set<Qt::Key> heldKeys_;
};

} // namespace tavin::test
