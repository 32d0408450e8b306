#include "storage/seeding.h"

#include "runtime/core/trace.h"
#include "session/storage_error.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace tavin {
namespace {

/// The name of a copy until it is put in place.
QString prepared(const QString& file)
{
    return file + u".new"_s;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw StorageError(path, file.errorString());
    return content;
}

/// Writes through to the disk. The copy is writable even if the installation is not.
void copyFile(const QString& from, const QString& to, const QDateTime& modified)
{
    const QByteArray content = contentOf(from);
    QFile file(to);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
                         file.flush() && file.setFileTime(modified, QFileDevice::FileModificationTime) &&
                         ::fsync(file.handle()) == 0;
    if (!written)
        throw StorageError(to, file.errorString());
}

/// Renames the prepared copy over `file`, and makes sure that the disk knows before the next step.
void putInPlace(const QString& file)
{
    const std::filesystem::path target = QFile(file).filesystemFileName();
    std::error_code error;
    std::filesystem::rename(QFile(prepared(file)).filesystemFileName(), target, error);
    if (error)
        throw StorageError(file, QString::fromStdString(error.message()));
    if (const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

/// SQLite would play a journal back into whatever file next has the database's name.
void removeJournals(const QString& database)
{
    for (const QString& suffix : {u"-journal"_s, u"-wal"_s, u"-shm"_s}) {
        QFile journal(database + suffix);
        if (journal.exists() && !journal.remove())
            throw StorageError(journal.fileName(), journal.errorString());
    }
}

bool hasTables(const sqlite::Connection& database)
{
    return database.executeQuery("SELECT 1 FROM sqlite_master LIMIT 1").next();
}

bool haveSamePages(const QString& database, const QString& other)
{
    // The header holds counters that a copy does not keep.
    constexpr qsizetype header = 100;
    return QFileInfo(database).size() == QFileInfo(other).size() &&
           contentOf(database).mid(header) == contentOf(other).mid(header);
}

} // namespace

const std::array<Seeding::Step, 6> Seeding::steps = {
    &Seeding::prepareDatabase, &Seeding::prepareConfig, &Seeding::prepareBackup,
    &Seeding::placeBackup,     &Seeding::placeDatabase, &Seeding::placeConfig,
};

bool Seeding::isDue(const StorageFiles& files)
{
    const QFileInfo user(files.userConfig);
    const QFileInfo installed(files.installedConfig);
    if (!user.exists())
        return true;
    if (!installed.exists()) {
        trace(files.installedConfig + u" is missing"_s);
        return false;
    }
    return user.lastModified().toMSecsSinceEpoch() < installed.lastModified().toMSecsSinceEpoch() ||
           !QFile::exists(files.database);
}

Seeding::Seeding(const StorageFiles& files) : files_(files), lock_(files.database + u".lock"_s)
{
    constexpr auto patience = 500ms;
    if (!QDir().mkpath(files_.folder) || !lock_.tryLock(patience))
        throw StorageError(lock_.fileName(), u"cannot be taken"_s);
    removePreparedCopies();
}

Seeding::~Seeding()
{
    removePreparedCopies();
}

void Seeding::run()
{
    for (const Step step : steps)
        (this->*step)();
}

void Seeding::prepareDatabase()
{
    copyFile(files_.seed, prepared(files_.database), QDateTime::currentDateTime());
    const sqlite::Connection copy(prepared(files_.database));
    sqlite::Rows check = copy.executeQuery("PRAGMA quick_check(1)");
    if (!check.next() || check.text(0) != u"ok" || !hasTables(copy))
        throw StorageError(files_.seed, u"is damaged"_s);
}

void Seeding::prepareConfig()
{
    const QString copy = prepared(files_.userConfig);
    const QDateTime installed = QFileInfo(files_.installedConfig).lastModified();
    copyFile(files_.installedConfig, copy, installed);
    // FAT and some network drives round the time down, by up to two seconds. Left so, the copy would
    // count as outdated, and every start would seed.
    if (QFileInfo(copy).lastModified() < installed)
        copyFile(files_.installedConfig, copy, installed.addSecs(2));
}

void Seeding::prepareBackup()
{
    if (!QFile::exists(files_.database))
        return;
    // Taking the lock also rolls back a write that was cut off. This locking mode keeps it afterwards.
    old_.emplace(files_.database);
    old_->executeScript("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; ROLLBACK");
    if (!hasTables(*old_))
        return;
    sqlite::Connection copy(prepared(files_.backup), sqlite::Connection::IfMissing::Create);
    old_->copyTo(copy);
    hasBackup_ = !haveSamePages(copy.file(), files_.seed);
}

void Seeding::placeBackup()
{
    if (!hasBackup_)
        return;
    removeJournals(files_.backup);
    putInPlace(files_.backup);
}

void Seeding::placeDatabase()
{
    removeJournals(files_.database);
    putInPlace(files_.database);
    hasReplacedDatabase_ = true;
    old_.reset();
}

void Seeding::placeConfig()
{
    putInPlace(files_.userConfig);
}

void Seeding::removePreparedCopies()
{
    for (const QString& file : {files_.database, files_.backup, files_.userConfig}) {
        QFile::remove(prepared(file));
        QFile::remove(prepared(file) + u"-journal"_s);
    }
}

} // namespace tavin
