#pragma once

#include "runtime/time/timer.h"

namespace tavin {

enum class Easing { Linear, QuadIn, QuadOut, QuadInOut, QuartOut, QuartInOut };

/// The share of the distance that is covered when the share `time` (0 to 1) of the time has passed.
double ease(Easing easing, double time);

struct Motion {
    double from = 0;
    double to = 1;
    Duration duration{0};
    Easing easing = Easing::Linear;
};

/// Moves a number, frame by frame. Starting it again replaces the earlier motion where it stands,
/// without that one's `onDone`; destroying it stops it.
class Tween {
public:
    /// Calls `apply` once a frame and, exactly when the time is up, with `motion.to`; then `onDone`.
    /// With no duration both happen before start() returns.
    void start(Motion motion, std::function<void(double)> apply, std::function<void()> onDone = {});
    void stop();
    bool isRunning() const { return end_.isRunning(); }

private:
    Timer frames_;
    Timer end_;
};

} // namespace tavin
