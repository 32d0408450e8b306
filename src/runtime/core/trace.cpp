/*
 * Passes entries to Qt's logging at info level, which lies below the category's QtWarningMsg
 * threshold.
 */
#include "runtime/core/trace.h"

#include <QLoggingCategory>

namespace tavin {

void trace(const QString& entry)
{
    static const QLoggingCategory category("tavin", QtWarningMsg);
    qCInfo(category).noquote() << entry;
}

} // namespace tavin
