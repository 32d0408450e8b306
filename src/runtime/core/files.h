#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Where files lie. Whatever takes a `url` understands "app:/" and "app-storage:/" paths, "file:"
/// URLs, compiled-in ":/" paths, absolute paths, and paths relative to the installation.
namespace tavin::files {

/// The installation: the folder of the running program.
QString applicationDirectory();

/// The pupils' data: $XDG_DATA_HOME/tavin. Whoever writes there makes the folder.
QString storageDirectory();

void setApplicationDirectory(const QString& path);
void setStorageDirectory(const QString& path);

/// Whether the program runs as an installed application. It does unless a test says otherwise.
bool isInstalledApplication();
void setInstalledApplication(bool installed);

/// The path under which QFile opens `url`.
QString localPath(const QString& url);

bool exists(const QString& url);

/// The whole file, or nothing if it cannot be read.
std::optional<QByteArray> read(const QString& url);

} // namespace tavin::files
