#include "tablet/service/expansion_store.h"

#include "tablet/service/expansion_error.h"
#include "tablet/service/inventory.h"
#include "text/literals.h"

#include <QDir>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tavin {
namespace {

/// Lets one step of a longer piece of work report the stretch between two of its hundredths.
ProgressCallback stretch(const ProgressCallback& whole, qint64 size, int from, int to)
{
    return [=](qint64 done, qint64 total) {
        const double percent = from + (to - from) * static_cast<double>(done) / static_cast<double>(total);
        whole(qRound64(static_cast<double>(size) * percent / 100), size);
    };
}

/// Waits until no other program works in the folder, and keeps them out until the guard goes.
/// Not QLockFile, which needs room on the disk. A folder that is not there has nothing to guard.
auto lockFolder(const QString& folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0)
        ::flock(handle, LOCK_EX);
    return qScopeGuard([handle] {
        if (handle >= 0)
            ::close(handle);
    });
}

} // namespace

ExpansionStore::ExpansionStore(QString folder, ExpansionIni expected)
    : folder_(std::move(folder)), expected_(std::move(expected))
{
}

QString ExpansionStore::partialFile() const
{
    return folder_ + u'/' + expected_.sha256 + u".part"_s;
}

QString ExpansionStore::unpackedFolder() const
{
    return folder_ + u"/main"_s;
}

QString ExpansionStore::archiveFile() const
{
    return folder_ + u'/' + expected_.archiveName();
}

QString ExpansionStore::inventoryFile() const
{
    return folder_ + u"/main.inventory"_s;
}

bool ExpansionStore::makeReady(const ProgressCallback& onProgress) const
{
    // A double tap on the icon starts two programs, and each would clear away the other's half-made copy.
    const auto lock = lockFolder(folder_);
    const Inventory inventory = Inventory::read(inventoryFile());
    if (inventory.origin() == expected_.sha256 && inventory.matches(unpackedFolder()))
        return true;

    adoptFinishedDownload();
    if (!QFile::exists(archiveFile()))
        return false;

    constexpr int hashingShare = 25;
    const QString sha256 = sha256Of(archiveFile(), stretch(onProgress, expected_.size, 0, hashingShare));
    if (sha256 != expected_.sha256) {
        QFile::remove(archiveFile());
        // The file of the installation before this one is no fault, only out of date.
        if (sha256 == inventory.origin())
            return false;
        throw ExpansionError(u"Discarded %1: its SHA-256 is %2"_s.arg(archiveFile(), sha256));
    }
    unpackArchive(stretch(onProgress, expected_.size, hashingShare, 100));
    return true;
}

void ExpansionStore::adoptFinishedDownload() const
{
    if (QFileInfo(partialFile()).size() < expected_.size)
        return;
    QFile::remove(archiveFile());
    if (!QFile::rename(partialFile(), archiveFile()))
        throw ExpansionError(u"Cannot rename "_s + partialFile());
}

/// The inventory goes first and comes last, so a copy that was interrupted never counts.
void ExpansionStore::unpackArchive(const ProgressCallback& onProgress) const
{
    QFile::remove(inventoryFile());
    removeAllButTheArchive();
    // Half a copy is of no use, and on a full disk it takes the room that the pupils' results need.
    QScopeGuard undo([this] { QDir(unpackedFolder()).removeRecursively(); });
    const QStringList paths = unpack(archiveFile(), unpackedFolder(), onProgress);
    const Inventory inventory = Inventory::take(expected_.sha256, unpackedFolder(), paths);
    if (!inventory.isComplete())
        throw ExpansionError(u"Files have gone from "_s + unpackedFolder());
    inventory.write(inventoryFile());
    undo.dismiss();
}

void ExpansionStore::removeAllButTheArchive() const
{
    QDir(unpackedFolder()).removeRecursively();
    QDir folder(folder_);
    for (const QString& name : folder.entryList({u"*.part"_s, u"main.*.tavin.zip"_s}, QDir::Files)) {
        if (name != expected_.archiveName())
            folder.remove(name);
    }
}

} // namespace tavin
