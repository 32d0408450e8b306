/*
 * Slides the stage's children up by a common amount and back again. lift() records the resting
 * place of each child it meets for the first time, and moveTo() animates all recorded objects from
 * where they stand now. The records last until a move back to 0 has finished.
 */
#include "keyboard/stage_lift.h"

#include "runtime/display/stage.h"
#include "text/literals.h"

#include <algorithm>
#include <cmath>

namespace tavin {

double StageLift::liftOf(const DisplayObject& object) const
{
    for (const Lifted& lifted : lifted_) {
        if (lifted.object && object.isWithin(*lifted.object))
            return lifted.restingY - lifted.object->y();
    }
    return 0;
}

void StageLift::lift(int amount, const std::vector<const DisplayObject*>& staying,
                     std::function<void()> onStep)
{
    for (const auto& child : stage().children()) {
        const auto isChild = [&](const Lifted& lifted) { return lifted.object.get() == child.get(); };
        // A child already recorded may be in mid-move, and its present y must not replace its
        // resting place.
        if (std::ranges::count(staying, child.get()) == 0 && std::ranges::none_of(lifted_, isChild))
            lifted_.push_back({.object = child.get(), .restingY = child->y()});
    }
    moveTo(amount, std::move(onStep));
}

void StageLift::lower()
{
    if (amount_ != 0)
        moveTo(0, [] {});
}

void StageLift::moveTo(int amount, std::function<void()> onStep)
{
    amount_ = amount;
    for (Lifted& lifted : lifted_) {
        if (lifted.object)
            lifted.startY = lifted.object->y();
    }
    const auto step = [this, onStep = std::move(onStep)](double share) {
        for (const Lifted& lifted : lifted_) {
            // An object resting at 300 with an amount of 120 ends at 180; one that no longer
            // exists is skipped.
            if (lifted.object)
                lifted.object->setY(std::lerp(lifted.startY, lifted.restingY - amount_, share));
        }
        onStep();
    };
    motion_.start({.duration = 800ms, .easing = Easing::QuartOut}, step, [this] {
        if (amount_ == 0)
            lifted_.clear();
    });
}

} // namespace tavin
