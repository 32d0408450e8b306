// Makes the seed database: make_seed <file>

#include "seed/configurations.h"
#include "session/game_names.h"
#include "storage/sqlite.h"
#include "text/literals.h"

#include <QFile>

#include <iostream>
#include <stdexcept>

namespace tavin::seed {
namespace {

// The scripts are Qt resources built into the program, so it does not depend on the folder it is
// started from.
void runScript(sqlite::Connection& database, const QString& name)
{
    QFile script(u":/tools/seed/"_s + name);
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    database.executeScript(script.readAll());
}

/// A game or a double page that the seed does not know breaks a constraint, and so the build.
void add(sqlite::Connection& database, const GameConfiguration& configuration)
{
    // The new row's id is needed for the link to the double page, whose number serves as the id of
    // the game group.
    const int id =
        database.insert("INSERT INTO gameconfiguration (name, flashname, article_id, game_id) "
                        "VALUES (?1, ?2, 1, (SELECT id FROM game WHERE name = ?3))",
                        u"%1, Doppelseite %2"_s.arg(configuration.game).arg(configuration.doppelseite),
                        configuration.flashname, configuration.game);
    database.execute("INSERT INTO gameconfiguration_gamegroup VALUES (?1, ?2)", id,
                     configuration.doppelseite);
}

void make(const QString& file)
{
    // Starts from nothing, so rows of an earlier run can neither remain nor collide with the new
    // ones.
    QFile::remove(file);
    sqlite::Connection database(file, sqlite::Connection::IfMissing::Create);
    database.execute("PRAGMA foreign_keys = ON");
    sqlite::Transaction transaction(database);
    // The schema comes first, since the rows need its tables.
    runScript(database, u"schema.sql"_s);
    runScript(database, u"fixed_rows.sql"_s);
    // Games go in before configurations, because add looks up their ids by name.
    for (const QStringView game : game_name::all)
        database.execute("INSERT INTO game (name) VALUES (?1)", game);
    for (const GameConfiguration& configuration : gameConfigurations())
        add(database, configuration);
    // Reached only if each step succeeded; an exception skips it.
    transaction.commit();
}

} // namespace
} // namespace tavin::seed

// Returns 2 for a wrong call and 1 for a failure, so a build stops on either.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: make_seed <file>\n";
        return 2;
    }
    try {
        tavin::seed::make(QFile::decodeName(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << "make_seed: " << error.what() << '\n';
        return 1;
    }
}
