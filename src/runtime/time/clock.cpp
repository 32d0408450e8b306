/*
 * Keeps jobs in a queue ordered by due time and runs those whose time has come. At first, time
 * stands still in time_ and moves by advance; after followRealTime it comes from the steady clock.
 * From then on, wakeAfter_ is told how long to wait for the next job, and runDueJobs is the call
 * to make after that wait.
 */
#include "runtime/time/clock.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/errors.h"

#include <QDateTime>

namespace tavin {

Duration Clock::now() const
{
    return wakeAfter_ ? std::chrono::floor<Duration>(std::chrono::steady_clock::now() - origin_) : time_;
}

QDateTime Clock::dateTime() const
{
    if (wakeAfter_)
        return QDateTime::currentDateTime();
    const Duration sinceEpoch = std::chrono::floor<Duration>(madeAt_.time_since_epoch()) + time_;
    return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count());
}

void Clock::advance(Duration time)
{
    const Duration end = time_ + time;
    runJobsUntil(end);
    time_ = end;
}

void Clock::followRealTime(std::function<void(Duration)> wakeAfter)
{
    // Set back by the time already passed, so that now() goes on from time_ without a jump.
    origin_ = std::chrono::steady_clock::now() - time_;
    wakeAfter_ = std::move(wakeAfter);
    requestWakeUp();
}

void Clock::runDueJobs()
{
    runJobsUntil(now());
    requestWakeUp();
}

// The queue holds the job weakly: once its owner lets go of it, it no longer runs.
void Clock::schedule(const std::shared_ptr<Job>& job, Duration delay)
{
    enqueue({job, nullptr}, delay);
}

void Clock::adopt(std::shared_ptr<Job> job, Duration delay)
{
    // Braces are evaluated from left to right, so the first member gets the job before the second
    // takes it over. The entry then keeps the job alive itself.
    enqueue({job, std::move(job)}, delay);
}

std::optional<Duration> Clock::timeUntilNextJob()
{
    // Dropped jobs are cleared from the front, so that they cause no wake-up.
    while (!queue_.empty() && queue_.begin()->second.job.expired())
        queue_.erase(queue_.begin());
    if (queue_.empty())
        return std::nullopt;
    return std::max(queue_.begin()->first.first - now(), 0ms);
}

// The running number in the key keeps jobs with the same due time in the order in which they were
// queued.
void Clock::enqueue(Entry entry, Duration delay)
{
    // With a millisecond at least, a job that starts itself again cannot starve the event loop.
    queue_.emplace(Turn{now() + std::max(delay, 1ms), jobsStarted_++}, std::move(entry));
    requestWakeUp();
}

void Clock::runJobsUntil(Duration end)
{
    while (!queue_.empty() && queue_.begin()->first.first <= end) {
        auto node = queue_.extract(queue_.begin());
        // Holds the job while it runs, even if its owner lets go of it meanwhile.
        const std::shared_ptr<Job> job = node.mapped().job.lock();
        if (!job)
            continue;

        Duration& due = node.key().first;
        // With time moved by hand, now() gives the job its own due time, and what it starts counts
        // from there.
        time_ = due;
        // With a due time of 100, an interval of 40 and the clock at 190, the next tick is 100 +
        // 40 * (2 + 1) = 220. The key can change because the node is out of the queue.
        if (job->interval > 0ms) {
            // Ticks that were missed are dropped, not made up for.
            due += job->interval * ((now() - due) / job->interval + 1);
            queue_.insert(std::move(node));
        }
        guarded(job->run);
    }
}

void Clock::requestWakeUp()
{
    if (!wakeAfter_)
        return;
    if (const auto wait = timeUntilNextJob())
        wakeAfter_(*wait);
}

Clock& theClock()
{
    return classWide<Clock>();
}

} // namespace tavin
