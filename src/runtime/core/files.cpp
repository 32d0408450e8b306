/*
 * Maps the program's addresses to local paths and reads files through them. The two base
 * directories and the installed flag live in one class-wide record, which the setters change for
 * all later calls.
 */
#include "runtime/core/files.h"

#include "runtime/core/class_wide.h"
#include "text/literals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace tavin::files {
namespace {

struct Places {
    // Worked out when the record is first used. If no application object exists by then, "." stays
    // until it is set otherwise.
    QString application = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : u"."_s;
    QString storage = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/tavin"_s;
    bool installed = true;
};

} // namespace

QString applicationDirectory()
{
    return classWide<Places>().application;
}

QString storageDirectory()
{
    return classWide<Places>().storage;
}

void setApplicationDirectory(const QString& path)
{
    classWide<Places>().application = path;
}

void setStorageDirectory(const QString& path)
{
    classWide<Places>().storage = path;
}

bool isInstalledApplication()
{
    return classWide<Places>().installed;
}

void setInstalledApplication(bool installed)
{
    classWide<Places>().installed = installed;
}

QString localPath(const QString& url)
{
    constexpr QStringView application = u"app:";
    constexpr QStringView storage = u"app-storage:";
    // The slash after the colon is kept and joins the parts: "app:/mp3/a.mp3" gives the directory
    // followed by "/mp3/a.mp3". Addresses with "app-storage:" do not match here, as their fourth
    // character is a hyphen.
    if (url.startsWith(application))
        return applicationDirectory() + url.mid(application.size());
    if (url.startsWith(storage))
        return storageDirectory() + url.mid(storage.size());
    if (url.startsWith(u"file:"))
        return QUrl(url).toLocalFile();
    return QDir::isAbsolutePath(url) ? url : applicationDirectory() + u'/' + url;
}

bool exists(const QString& url)
{
    return QFile::exists(localPath(url));
}

std::optional<QByteArray> read(const QString& url)
{
    QFile file(localPath(url));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // A failure during reading gives no value, whereas an empty file gives an empty array.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace tavin::files
