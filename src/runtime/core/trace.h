#pragma once

#include <QString>

namespace tavin {

/// Writes one entry to the trace: the Qt logging category "tavin". It holds children's names
/// and answers, so it is off unless asked for with QT_LOGGING_RULES="tavin.info=true".
void trace(const QString& entry);

} // namespace tavin
