#pragma once

#include "tablet/service/archive.h"
#include "tablet/service/expansion_ini.h"

namespace tavin {

/// The folder in which the tablet keeps its main expansion file, and that file's unpacked copy.
/// It uses nothing but the disk, so a copy of it may work on another thread.
class ExpansionStore {
public:
    ExpansionStore(QString folder, ExpansionIni expected);

    const ExpansionIni& expected() const { return expected_; }
    /// Where a download collects its bytes. One that was begun for another file has another name.
    QString partialFile() const;
    QString unpackedFolder() const;

    /// Whether the unpacked copy can be used. One that is missing or damaged is made anew from the archive
    /// or a finished download, if its hash is the expected one. False means there is neither.
    ///
    /// Takes long. Throws ExpansionError if unpacking fails, and after discarding a wrong archive.
    bool makeReady(const ProgressCallback& onProgress) const;

private:
    QString archiveFile() const;
    QString inventoryFile() const;
    void adoptFinishedDownload() const;
    void unpackArchive(const ProgressCallback& onProgress) const;
    void removeAllButTheArchive() const;

    QString folder_;
    ExpansionIni expected_;
};

} // namespace tavin
