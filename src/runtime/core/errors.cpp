/*
 * Catches what a piece of work throws, traces it and keeps its text in a class-wide list.
 */
#include "runtime/core/errors.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/trace.h"
#include "text/literals.h"

namespace tavin {
namespace {

struct UncaughtErrors {
    static constexpr qsizetype kept = 20;
    QStringList texts;
};

void report(const QString& text)
{
    trace(u"Uncaught error: "_s + text);
    QStringList& texts = uncaughtErrors();
    // The list holds at most 20 texts; the twenty-first pushes out the oldest.
    if (texts.size() == UncaughtErrors::kept)
        texts.removeFirst();
    texts.append(text);
}

} // namespace

QString currentErrorText()
{
    try {
        // Throws the current exception again to learn its type. Outside a catch block this would
        // end the program.
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"an exception of unknown kind"_s;
    }
}

void guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        report(currentErrorText());
    }
}

QStringList& uncaughtErrors()
{
    return classWide<UncaughtErrors>().texts;
}

} // namespace tavin
