#pragma once

#include "runtime/core/object.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>

class QDateTime;

namespace tavin {

using Duration = std::chrono::milliseconds;

/// The time between two frames of an animation.
inline constexpr Duration framePeriod{16};

/// Fade and wait times are often given in seconds.
constexpr Duration fromSeconds(double seconds)
{
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

/// The one clock behind timers, tweens, frames and the ends of sounds.
/// It stands still until it is moved by hand or told to follow the real time.
class Clock {
public:
    /// Something to run at a time. The clock does not own it: dropping a job cancels it.
    struct Job {
        std::function<void()> run;
        Duration interval{0}; ///< Above zero for a job that repeats.
    };

    /// The time since the clock was made.
    Duration now() const;
    /// The local date and time, which moves with now().
    QDateTime dateTime() const;

    /// Moves the time on and runs what falls due. Jobs due together run in the order they were started.
    void advance(Duration time);

    /// From now on the clock follows the real time. It calls `wakeAfter` with the time after which
    /// the event loop is to call runDueJobs().
    void followRealTime(std::function<void(Duration)> wakeAfter);
    void runDueJobs();

    void schedule(const std::shared_ptr<Job>& job, Duration delay);
    /// Like schedule(), but the clock holds the job until it has run.
    void adopt(std::shared_ptr<Job> job, Duration delay);

    /// The time until the next job is due; nothing when the program is at rest.
    std::optional<Duration> timeUntilNextJob();

private:
    struct Entry {
        std::weak_ptr<Job> job;
        std::shared_ptr<Job> adopted;
    };
    using Turn = std::pair<Duration, std::uint64_t>;

    void enqueue(Entry entry, Duration delay);
    void runJobsUntil(Duration end);
    void requestWakeUp();

    std::map<Turn, Entry> queue_;
    std::uint64_t jobsStarted_ = 0;
    Duration time_{0};
    std::chrono::system_clock::time_point madeAt_ = std::chrono::system_clock::now();
    std::chrono::steady_clock::time_point origin_;
    std::function<void(Duration)> wakeAfter_;
};

Clock& theClock();

} // namespace tavin
