#include "support/process.h"

#include "runtime/core/files.h"
#include "text/literals.h"

#include <QDeadlineTimer>

#include <csignal>

#include <sys/prctl.h>

namespace tavin::test {
namespace {

constexpr int patienceMs = 180'000;

QString textOf(const QString& path)
{
    return QString::fromUtf8(files::read(path).value_or(QByteArray()));
}

} // namespace

Process::Process(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    // Files, because a pipe that nobody empties would stop the program.
    process_.setStandardOutputFile(folder_.filePath(u"output"_s));
    process_.setStandardErrorFile(folder_.filePath(u"log"_s));
    process_.setWorkingDirectory(folder_.path());
    process_.setProcessEnvironment(environment);
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(program, arguments);
    if (!process_.waitForStarted(patienceMs))
        fail(process_.errorString());
}

Process::~Process()
{
    // Asked politely, an X server takes its socket with it. QProcess kills what is still there.
    process_.terminate();
    process_.waitForFinished();
}

QString Process::output() const
{
    return textOf(folder_.filePath(u"output"_s));
}

QString Process::log() const
{
    return textOf(folder_.filePath(u"log"_s));
}

QString Process::procFile(const QString& name) const
{
    return textOf(u"/proc/%1/%2"_s.arg(id()).arg(name));
}

void Process::await(const std::function<bool()>& condition, const QString& what)
{
    const QDeadlineTimer limit(patienceMs);
    for (const QDeadlineTimer young(1000); !condition();) {
        if (process_.state() == QProcess::NotRunning || limit.hasExpired())
            fail(u"waited in vain for "_s + what);
        // A short wait is told to the millisecond, and a long one costs little.
        process_.waitForFinished(young.hasExpired() ? 20 : 1);
    }
}

void Process::awaitSuccess()
{
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(patienceMs))
        fail(u"does not end"_s);
    if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0)
        fail(u"ended with code or signal %1"_s.arg(process_.exitCode()));
}

void Process::fail(const QString& reason) const
{
    throw std::runtime_error(
        u"%1: %2\n%3"_s.arg(process_.program(), reason, log().right(8000)).toStdString());
}

} // namespace tavin::test
