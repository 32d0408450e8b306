#pragma once

#include "runtime/time/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace tavin::test {

/// The network and the worker take real time, however the clock is moved. This waits for them, and moves
/// the clock only as far as its shortest delays need. False if the condition does not come to hold.
[[nodiscard]] inline bool workUntil(const std::function<bool()>& condition)
{
    QTimer wakeUp;
    wakeUp.start(10ms);
    for (const QDeadlineTimer deadline(60s); !condition() && !deadline.hasExpired();) {
        theClock().advance(1ms);
        if (!condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return condition();
}

} // namespace tavin::test
