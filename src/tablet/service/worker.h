#pragma once

#include <QObject>

#include <functional>
#include <thread>

namespace tavin {

/// Does one long piece of work at a time on a thread of its own, so that the screen stays alive.
/// Destroying it asks the work to stop, waits for that, and drops what was posted.
class Worker {
public:
    /// The work must not throw, and must leave the runtime and its class-wide state alone.
    void start(std::function<void(std::stop_token)> work);

    /// From the work: has `news` called on the event thread.
    void post(std::function<void()> news);

private:
    QObject eventThread_;
    std::jthread thread_;
};

} // namespace tavin
