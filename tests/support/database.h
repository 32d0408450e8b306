#pragma once

#include "runtime/core/files.h"
#include "storage/sqlite.h"
#include "text/literals.h"

#include <QStringList>

namespace tavin::test {

/// The first column of a query's rows in the pupils' database, read over a connection of its own.
/// Link tavin_storage.
inline QStringList askDatabase(std::string_view sql)
{
    const sqlite::Connection database(files::localPath(u"app-storage:/tavinApp.sqlite"_s));
    QStringList column;
    for (sqlite::Rows rows = database.executeQuery(sql); rows.next();)
        column.append(rows.text(0));
    return column;
}

} // namespace tavin::test
