#pragma once

#include "text/literals.h"

#include <QDir>

namespace tavin {

/// Where the files of the SQLite storage lie.
struct StorageFiles {
    StorageFiles(const QDir& installation, const QDir& storage)
        : seed(installation.filePath(u"DB/tavinApp.sqlite"_s)),
          installedConfig(installation.filePath(u"config.ini"_s)), folder(storage.path()),
          database(storage.filePath(u"tavinApp.sqlite"_s)),
          backup(storage.filePath(u"tavinApp_bak.sqlite"_s)), userConfig(storage.filePath(u"config.ini"_s))
    {
    }

    QString seed;
    QString installedConfig;

    QString folder;
    QString database;
    /// The database as it was before the seed last replaced it.
    QString backup;
    /// Only its modification time matters: it tells which installation the database belongs to.
    QString userConfig;
};

} // namespace tavin
