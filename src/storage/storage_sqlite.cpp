/*
 * Keeps pupils, their parameters and game results in one SQLite file and publishes them to the
 * session. Queries reach the file through dbconnection(), which seeds and opens it on first use,
 * and a pupil's data is found by the id that BLID() looks up once and keeps in blid_. Writes run
 * in transact(), which turns a StorageError into false and a writeRefused event, while a read
 * called directly lets the error through.
 */
#include "storage/storage_sqlite.h"

#include "runtime/core/files.h"
#include "runtime/core/trace.h"
#include "session/game_result.h"
#include "storage/result_queries.h"
#include "storage/seeding.h"

#include <QFile>

#include <utility>

namespace tavin {

StorageSQLite::StorageSQLite()
    : StorageSQLite(StorageFiles(files::applicationDirectory(), files::storageDirectory()))
{
}

StorageSQLite::StorageSQLite(StorageFiles files) : files_(std::move(files))
{
    trace(u"StorageSQLite instanciated"_s);
}

sqlite::Connection& StorageSQLite::dbconnection()
{
    if (!connection_) {
        trace(u"dbconnection"_s);
        // Seeding may replace the file, so it has to come before the file is opened. If opening
        // throws, connection_ stays empty and the next call goes through both steps again.
        seedIfDue();
        connection_.emplace(files_.database);
    }
    return *connection_;
}

void StorageSQLite::seedIfDue()
{
    if (!Seeding::isDue(files_))
        return;
    std::optional<Seeding> seeding;
    try {
        seeding.emplace(files_);
        // Another instance may have done it while we waited for our turn.
        if (Seeding::isDue(files_)) {
            seeding->run();
            initial_ = true;
        }
    } catch (const StorageError& error) {
        // A failed seeding can be borne while the former database is still in place: the error is
        // traced and dbconnection() opens that one.
        trace(QString::fromUtf8(error.what()));
        // With no database to go on with, the file that stopped the seeding is the one to name.
        if (!QFile::exists(files_.database) || (seeding && seeding->hasReplacedDatabase()))
            throw;
    }
}

bool StorageSQLite::isInitial()
{
    // The exchange runs first and clears the flag, so one seeding is reported once; a missing file
    // gives true each time.
    return std::exchange(initial_, false) || !QFile::exists(files_.database);
}

int StorageSQLite::BLID()
{
    if (blid_ == 0)
        updateBLID();
    return blid_;
}

// The comparison in ORDER BY gives 1 for the stored pupil and 0 for the others, and DESC puts the
// 1 first. With ids 1, 2 and 3, a stored 3 yields 3, while a stored 9 matches nobody and the
// second sort key yields 1.
void StorageSQLite::updateBLID()
{
    sqlite::Connection& database = dbconnection();
    if (!database.executeQuery("SELECT 1 FROM localsession WHERE key = 'activeUserlicenseId'").next())
        database.execute("INSERT INTO localsession (key, value) VALUES ('activeUserlicenseId', 1)");

    // The stored pupil, or the first one if the stored id is nobody's.
    auto pupil = database.executeQuery(R"(
        SELECT id FROM userlicense
        ORDER BY id = (SELECT CAST(value AS INTEGER) FROM localsession WHERE key = 'activeUserlicenseId') DESC, id
        LIMIT 1)");
    if (!pupil.next())
        throw StorageError(files_.database, u"holds no pupil"_s);
    blid_ = pupil.integer(0);
    trace(u"BLID: %1"_s.arg(blid_));
}

// The inner joins lead from the pupil to the article, so a link missing anywhere in that chain
// leaves no row and ends in the error. A failure in either query publishes nothing.
void StorageSQLite::getstaticdata()
{
    DatenbankKonstanten konstanten;
    int article = 0;
    if (auto pupil = dbconnection().executeQuery(R"(
            SELECT user.screenname, user.age, article.bonus_factor, article.id
            FROM userlicense
            JOIN user ON user.id = userlicense.user_id
            JOIN license ON license.id = userlicense.license_id
            JOIN charge ON charge.id = license.charge_id
            JOIN article ON article.id = charge.article_id
            WHERE userlicense.id = ?1)",
                                                 BLID());
        pupil.next()) {
        konstanten = {.screenname = pupil.text(0), .age = pupil.integer(1), .bonusFactor = pupil.integer(2)};
        article = pupil.integer(3);
    } else {
        throw StorageError(files_.database, u"holds no product for pupil %1"_s.arg(BLID()));
    }
    for (auto rows = dbconnection().executeQuery(
             "SELECT id, name, degree_of_difficulty, flashname FROM gameconfiguration WHERE article_id = ?1",
             article);
         rows.next();)
        konstanten.gameconfigurations.push_back(
            {rows.integer(0), rows.text(1), rows.integer(2), rows.text(3)});
    trace(u"BLID: %1"_s.arg(BLID()));
    publish(std::move(konstanten));
}

void StorageSQLite::getdynamicdata()
{
    DatenbankVariablen variablen;
    // Ordered by id so that of two rows with the same name the later one wins, as its assignment
    // replaces the earlier.
    for (auto rows = dbconnection().executeQuery(
             "SELECT name, value FROM parameter WHERE userlicense_id = ?1 ORDER BY id", BLID());
         rows.next();)
        variablen.paramArray[rows.text(0)] = rows.text(1);
    if (auto row = dbconnection().executeQuery(
            "SELECT bonus_value, resultpoints FROM userlicense WHERE id = ?1", BLID());
        row.next()) {
        variablen.bonusValue = row.integer(0);
        variablen.resultpoints = row.integer(1);
    }
    publish(std::move(variablen));
}

// Parameters and result go into separate transactions, so a failure of one does not undo the
// other. A null pointer means nothing to write and never counts as refused: with parameters saved
// and no result, refused stays false.
DatenbankWriteResult StorageSQLite::write(const Parameters* parameters, const GameResult* result)
{
    DatenbankWriteResult written;
    if (parameters && transact([&] { writeParameters(*parameters); })) {
        written.saveupdate_parameters = true;
        try {
            getdynamicdata();
        } catch (const StorageError& error) {
            // They are saved all the same, and the result below must still get its chance.
            trace(QString::fromUtf8(error.what()));
        }
    }
    written.save_gameresult = result && transact([&] { writeResult(*result); });
    written.refused = (parameters && !written.saveupdate_parameters) || (result && !written.save_gameresult);
    return written;
}

void StorageSQLite::writeParameters(const Parameters& parameters)
{
    sqlite::Connection& database = dbconnection();
    for (const auto& parameter : parameters) {
        // SQLite counts a row that the UPDATE finds even if its value stays the same, so 0 means
        // that this pupil has no such parameter yet.
        if (database.execute("UPDATE parameter SET value = ?3 WHERE userlicense_id = ?1 AND name = ?2",
                             BLID(), parameter.name, parameter.value) == 0)
            database.execute("INSERT INTO parameter (userlicense_id, name, value) VALUES (?1, ?2, ?3)",
                             BLID(), parameter.name, parameter.value);
    }
}

void StorageSQLite::writeResult(const GameResult& result)
{
    sqlite::Connection& database = dbconnection();
    // strftime turns the start time into a Julian day number with its fraction, so six hours later
    // is 0.25 more. Parents are inserted first because exercises need the result's id, and
    // attempts the exercise's.
    const int resultId = database.insert(
        "INSERT INTO gameresult (userlicense_id, gameconfiguration_id, started_at, duration_sec, "
        "exercise_count, maxattempt) VALUES (?1, ?2, strftime('%J', ?3), ?4, ?5, ?6)",
        BLID(), result.gameconfigurationId, result.startedAt, result.durationSec, result.exerciseCount,
        result.maxattempt);
    for (const auto& exercise : result.gameexercises) {
        const int exerciseId =
            database.insert("INSERT INTO gameexercise (gameresult_id, exercise_text, solution_text, set_nr, "
                            "type_nr) VALUES (?1, ?2, ?3, ?4, 0)",
                            resultId, exercise.exerciseText, exercise.solutionText, exercise.setNr);
        for (const auto& attempt : exercise.attempts)
            database.execute("INSERT INTO attempt (gameexercise_id, result_text) VALUES (?1, ?2)", exerciseId,
                             attempt.resultText);
    }
}

// Opening the database lies inside the try as well, so a failure there is refused like a failed
// write. The transaction is destroyed, and its work undone, before the handler runs; writeRefused
// is therefore sent after the rollback. Exceptions of other types pass on to the caller.
bool StorageSQLite::transact(const std::function<void()>& work)
{
    try {
        sqlite::Transaction transaction(dbconnection());
        work();
        transaction.commit();
        return true;
    } catch (const StorageError& error) {
        trace(QString::fromUtf8(error.what()));
    }
    dispatch(writeRefused);
    return false;
}

std::vector<UserRow> StorageSQLite::getUsers()
{
    const int active = BLID();
    std::vector<UserRow> users;
    for (auto rows = dbconnection().executeQuery("SELECT id, username FROM user WHERE is_active = 1");
         rows.next();)
        users.push_back({rows.integer(0), rows.text(1), rows.integer(0) == active});
    return users;
}

bool StorageSQLite::setUserActive(int userId)
{
    const int before = blid_;
    const bool switched = transact([&] {
        dbconnection().execute("UPDATE localsession SET value = ?1 WHERE key = 'activeUserlicenseId'",
                               userId);
        updateBLID();
    });
    // updateBLID() sets blid_ before the commit. If the commit then fails, the rollback restores
    // the table but not this field.
    if (!switched)
        blid_ = before;
    return switched;
}

bool StorageSQLite::saveUsers(const std::vector<UserRow>& users)
{
    // One transaction holds the whole list, so if one user fails, none is renamed. An id that is
    // not in the table changes no row and raises no error.
    return transact([&] {
        for (const UserRow& user : users)
            dbconnection().execute("UPDATE user SET username = ?2, screenname = ?2 WHERE id = ?1",
                                   user.userId, user.name);
        updateBLID();
    });
}

void StorageSQLite::getTotalResults(ResultsView& app)
{
    app.updateTotalResults(result_queries::totalResults(dbconnection(), BLID()));
}

void StorageSQLite::getGameResults(ResultsView& app, const QString& gameName)
{
    app.updateGameResults(result_queries::gameResults(dbconnection(), BLID(), gameName));
}

void StorageSQLite::getGameDetails(ResultsView& app, int gameResultId)
{
    app.updateGameDetails(result_queries::gameDetails(dbconnection(), BLID(), gameResultId));
}

} // namespace tavin
