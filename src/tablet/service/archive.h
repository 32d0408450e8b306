#pragma once

#include <QStringList>

#include <functional>

namespace tavin {

/// Told after each piece of a long piece of work. It may throw to end that work.
using ProgressCallback = std::function<void(qint64 bytesDone, qint64 bytesTotal)>;

/// In lower-case hexadecimal. Throws ExpansionError if the file cannot be read.
QString sha256Of(const QString& file, const ProgressCallback& onProgress);

/// Writes the files of a zip archive below `folder`, all as plain files, and gives their relative paths.
/// Throws ExpansionError, also for an entry whose name would lead out of the folder.
QStringList unpack(const QString& archive, const QString& folder, const ProgressCallback& onProgress);

} // namespace tavin
