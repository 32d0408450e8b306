#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace tavin::test {

/// Another program. It ends with this object, and with this process if that is killed.
class Process {
public:
    /// Throws if the program cannot be started.
    Process(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Process();

    pid_t id() const { return static_cast<pid_t>(process_.processId()); }
    /// What it has written so far to its standard output, and to its standard error.
    QString output() const;
    QString log() const;
    /// One of its files in /proc, such as "maps".
    QString procFile(const QString& name) const;

    /// Waits in real time, with patience enough for a very busy machine. Throws, with the end of the log,
    /// if the program ends first or the condition never holds.
    void await(const std::function<bool()>& condition, const QString& what);
    /// Waits for its end, and throws unless that comes with exit code 0.
    void awaitSuccess();

private:
    [[noreturn]] void fail(const QString& reason) const;

    QTemporaryDir folder_;
    QProcess process_;
};

} // namespace tavin::test
