#pragma once

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace tavin::test {

/// Makes the file's folders as needed, and gives its path back.
inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!QFileInfo(path).dir().mkpath(QStringLiteral(".")) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size())
        throw std::runtime_error("Cannot write " + path.toStdString());
    return path;
}

} // namespace tavin::test
