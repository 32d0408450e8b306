#pragma once

#include "runtime/display/display_object.h"
#include "runtime/time/tween.h"

#include <vector>

namespace tavin {

/// Moves what stands on the stage up, out of the keyboard's way, and back.
/// It remembers where each object rests, so a move may be cut short by the next at any moment.
class StageLift {
public:
    /// How far the content is lifted, or will be when it has stopped moving.
    int amount() const { return amount_; }
    /// How far an object anywhere on the stage stands above its resting place at this moment.
    double liftOf(const DisplayObject& object) const;

    /// Lifts the stage's children, other than `staying`, to `amount` points above their resting places.
    /// `onStep` runs after each frame of the move.
    void lift(int amount, const std::vector<const DisplayObject*>& staying, std::function<void()> onStep);
    /// Brings back all that was lifted.
    void lower();

private:
    struct Lifted {
        Watch<DisplayObject> object;
        double restingY = 0;
        double startY = 0;
    };

    void moveTo(int amount, std::function<void()> onStep);

    int amount_ = 0;
    std::vector<Lifted> lifted_;
    Tween motion_;
};

} // namespace tavin
