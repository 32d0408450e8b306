/*
 * Turns delayed, repeating and per-frame calls into jobs on the shared clock. A Timer holds its
 * one job and the clock does not own it, so replacing or dropping the job cancels the call.
 * after() gives its job to the clock instead and checks the owner when the time comes.
 */
#include "runtime/time/timer.h"

namespace tavin {

void Timer::start(Duration delay, std::function<void()> onTimeout)
{
    schedule(delay, 0ms, [this, onTimeout = std::move(onTimeout)] {
        // Stopped first, so that isRunning() is false inside `onTimeout` and a restart made there
        // is not undone.
        stop();
        onTimeout();
    });
}

void Timer::startRepeating(Duration interval, std::function<void()> onTick)
{
    // An interval of 0 would mark a job that does not repeat, hence at least 1 ms.
    schedule(interval, std::max(interval, 1ms), std::move(onTick));
}

void Timer::startEveryFrame(std::function<void()> onFrame)
{
    // Waits for the next multiple of the frame period, which keeps all animations in step: at 20
    // ms the delay is 12, so the first call comes at 32.
    schedule(framePeriod - theClock().now() % framePeriod, framePeriod, std::move(onFrame));
}

void Timer::schedule(Duration delay, Duration interval, std::function<void()> run)
{
    job_ = std::make_shared<Clock::Job>(Clock::Job{std::move(run), interval});
    theClock().schedule(job_, delay);
}

void after(Duration delay, Object* owner, std::function<void()> work)
{
    auto run = [owner = Watch<Object>(owner), work = std::move(work)] {
        if (!owner)
            return;
        // Holds the owner until `work` returns, even if `work` drops the last other reference to
        // it.
        const auto keptAlive = owner->weak_from_this().lock();
        work();
    };
    theClock().adopt(std::make_shared<Clock::Job>(Clock::Job{std::move(run)}), delay);
}

} // namespace tavin
