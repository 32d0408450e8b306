#pragma once

#include "runtime/time/clock.h"

namespace tavin {

/// Calls a function later. Starting it again replaces the earlier call; destroying it cancels.
/// The function may stop, restart or destroy its own timer.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Never calls `onTimeout` before it returns, not even for a delay of zero.
    void start(Duration delay, std::function<void()> onTimeout);
    void startRepeating(Duration interval, std::function<void()> onTick);
    /// Calls `onFrame` once a frame, together with all other animation. Stop it when nothing moves.
    void startEveryFrame(std::function<void()> onFrame);

    void stop() { job_.reset(); }
    bool isRunning() const { return job_ != nullptr; }

private:
    void schedule(Duration delay, Duration interval, std::function<void()> run);

    std::shared_ptr<Clock::Job> job_;
};

/// Calls `work` once after `delay`, unless `owner` is gone by then.
void after(Duration delay, Object* owner, std::function<void()> work);

} // namespace tavin
