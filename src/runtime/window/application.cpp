#include "runtime/window/application.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/errors.h"
#include "runtime/core/files.h"
#include "runtime/display/artwork.h"
#include "runtime/time/timer.h"
#include "runtime/window/stage_window.h"

#include <QApplication>
#include <QIcon>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

namespace tavin {

int runApplication(int argc, char** argv, const std::function<void()>& start)
{
    // Pictures and sounds come and go by the hundred kilobytes. Left to itself, glibc raises the size
    // from which a block is mapped on its own each time such a block is freed, and then keeps them all in
    // the heap, where what they leave free is rarely given back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The threads that draw pictures share the event thread's heap rather than each keeping one, and stay,
    // so that no new thread sets up its stack and its own state again.
    mallopt(M_ARENA_MAX, 1);
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"tavin"_s);
    QApplication::setApplicationDisplayName(u"Tavin"_s);
    QApplication::setDesktopFileName(u"tavin"_s);
    QApplication::setWindowIcon(QIcon(files::localPath(Artwork::urlOf(u"tavin"_s))));
    QThreadPool::globalInstance()->setExpiryTimeout(-1);

    // One timer wakes the program for the clock's next job, so at rest nothing runs at all.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&alarm, &QTimer::timeout, [] { theClock().runDueJobs(); });
    const QScopeGuard cleanUp(resetClassWideState);
    theClock().followRealTime([&alarm](Duration wait) { alarm.start(wait); });

    StageWindow window(stage());
    stage().on(event::quit, &stage(), [] { QApplication::exit(); });
    guarded(start);
    // After the jobs that `start` has left, so that a full-screen program never flashes up as a window.
    after(0ms, &stage(), [&window] { window.show(); });
    return QApplication::exec();
}

} // namespace tavin
