/*
 * Moves a number along an easing curve with two timers: one applies the value of each frame, the
 * other ends the motion on time with the exact target. Both are started and stopped together, and
 * the end timer alone tells whether the tween runs.
 */
#include "runtime/time/tween.h"

#include <algorithm>
#include <cmath>

namespace tavin {
namespace {

double easeIn(double time, int power)
{
    return std::pow(time, power);
}

double easeOut(double time, int power)
{
    // The mirror image of easeIn(): at time 0.5 with power 2 it gives 1 - 0.25 = 0.75.
    return 1 - easeIn(1 - time, power);
}

double easeInOut(double time, int power)
{
    // Each half of the time covers half of the distance. With power 2, time 0.25 gives 0.25 / 2 =
    // 0.125 and time 0.75 gives 0.5 + 0.75 / 2 = 0.875.
    return time < 0.5 ? easeIn(2 * time, power) / 2 : 0.5 + easeOut(2 * time - 1, power) / 2;
}

} // namespace

double ease(Easing easing, double time)
{
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::QuadIn:
        return easeIn(time, 2);
    case Easing::QuadOut:
        return easeOut(time, 2);
    case Easing::QuadInOut:
        return easeInOut(time, 2);
    case Easing::QuartOut:
        return easeOut(time, 4);
    case Easing::QuartInOut:
        return easeInOut(time, 4);
    }
    return time;
}

void Tween::start(Motion motion, std::function<void(double)> apply, std::function<void()> onDone)
{
    auto finish = [this, apply, onDone = std::move(onDone), to = motion.to] {
        // Comes before the callbacks, so that either of them may start the tween again without
        // having the new motion stopped here.
        stop();
        apply(to);
        if (onDone)
            onDone();
    };
    // Also keeps a duration of zero out of the division below. finish() stops an earlier motion on
    // this path too.
    if (motion.duration <= 0ms) {
        finish();
        return;
    }

    // Started before the frames: jobs due together run in starting order, so the end comes first
    // and cancels a frame due at the same moment.
    end_.start(motion.duration, std::move(finish));
    frames_.startEveryFrame([motion, apply = std::move(apply), begin = theClock().now()] {
        const double time = std::chrono::duration<double>(theClock().now() - begin) / motion.duration;
        apply(std::lerp(motion.from, motion.to, ease(motion.easing, std::min(time, 1.0))));
    });
}

void Tween::stop()
{
    frames_.stop();
    end_.stop();
}

} // namespace tavin
