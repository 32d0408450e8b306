/*
 * Checks what StorageSQLite keeps, reports and refuses, using real files and real SQLite locks. A
 * test usually starts the storage, writes through the fixture and compares the outcome with rows
 * that ask() reads over a second connection. A further start() stands for the next run of the
 * program and shows what outlasts the first. The later tests disturb the storage by a kill, a size
 * limit, a rival lock or a ruined file, and expect each write to be there as a whole or not at
 * all.
 */
#include "session/tavin_session.h"
#include "storage/storage_fixture.h"

#include <sqlite3.h>

namespace tavin {
namespace {

using testing::ElementsAre;

const QString puzzle = u"UE_silbenpuzzle_5"_s;

class Storage : public test::StorageFixture {
protected:
    // Needs a start() before it, and listens only to the storage which that start() made.
    void countRefusals()
    {
        storage().on(StorageConnector::writeRefused, &storage(), [this] { ++refusals; });
    }

    void expectWholeResults(const QString& count) const
    {
        EXPECT_EQ(ask("PRAGMA integrity_check"), u"ok"_s);
        EXPECT_EQ(ask("SELECT count(*) FROM gameresult"), count);
        // Each result states its number of exercises, so one that was written by half shows up as
        // a mismatch.
        EXPECT_EQ(ask("SELECT count(*) FROM gameresult r WHERE exercise_count != "
                      "(SELECT count(*) FROM gameexercise WHERE gameresult_id = r.id)"),
                  u"0"_s);
    }

    int refusals = 0;
};

TEST_F(Storage, SeedHoldsAClassAndEveryKeyOnceInOneChapter)
{
    const auto users = start().getUsers();
    ASSERT_EQ(users.size(), 30U);
    EXPECT_EQ(users.front(), (UserRow{1, u"Kind 1"_s, true}));
    EXPECT_EQ(users.back(), (UserRow{30, u"Kind 30"_s, false}));
    EXPECT_EQ(TavinSession::konstanten()->gameconfigurations.size(), 1359U);
    // The join gives a row for each pair of configuration and group. A key in a second group would
    // make this 1359/1360, and one without a group would lower both numbers.
    EXPECT_EQ(ask("SELECT count(DISTINCT flashname) || '/' || count(*) FROM gameconfiguration "
                  "JOIN gameconfiguration_gamegroup ON gameconfiguration_id = id"),
              u"1359/1359"_s);
    // A key's name does not tell its game: UE_silbenschule_1 belongs to "Silbenteppich", and
    // UE_silbenteppich_10 to "Silbenraster".
    EXPECT_EQ(ask("SELECT game.name FROM gameconfiguration JOIN game ON game.id = game_id WHERE flashname IN "
                  "('UE_fibelseiten_2015_2', 'UE_silbenschule_1', 'UE_silbenteppich_10') ORDER BY flashname"),
              u"Lesetext_2015,Silbenteppich,Silbenraster"_s);
}

TEST_F(Storage, KeepsOneValuePerPupilAndNameAndReloadsAfterEachWrite)
{
    int reloads = 0;
    start().on(StorageConnector::allLoaded, &storage(), [&] { ++reloads; });
    // Held across the writes to show that a reload puts a new record in place and leaves the old
    // one as it was.
    const auto before = TavinSession::variablen();
    const QString awkward = u"O'Neill \"Ü\"'); DROP TABLE parameter; --"_s;

    save(u"p"_s, u"1"_s);
    const auto written = save(u"p"_s, awkward);
    // Even a write without any parameters reloads, which makes the third.
    storage().setdynamicdataresult(StorageConnector::Parameters());
    EXPECT_TRUE(written.saveupdate_parameters && !written.save_gameresult && !written.refused);
    EXPECT_EQ(reloads, 3);
    EXPECT_EQ(TavinSession::variablen()->getParam(u"p"_s), awkward);
    EXPECT_TRUE(before->paramArray.empty());

    storage().setUserActive(2);
    save(u"p"_s, u"2"_s);
    EXPECT_EQ(ask("SELECT value FROM parameter ORDER BY userlicense_id"), awkward + u",2"_s);
}

TEST_F(Storage, WritesAResultWithItsExercisesAndAttemptsInOneCommit)
{
    int commits = 0;
    // SQLite calls the hook before each commit on this connection. It must return 0, as any other
    // value turns the commit into a rollback.
    sqlite3_commit_hook(
        start().dbconnection().handle(), [](void* count) { return ++*static_cast<int*>(count), 0; },
        &commits);

    const auto written = play(puzzle, {{}, {u"Haus"_s, u""_s}});
    EXPECT_TRUE(written.save_gameresult && !written.saveupdate_parameters && !written.refused);
    EXPECT_EQ(commits, 1);
    // Noon on 2016-01-01, the default start in play(), is exactly Julian day 2457389, so the
    // comparison yields 1 without rounding.
    EXPECT_EQ(ask("SELECT printf('%d %d %d %d %d', userlicense_id, started_at = 2457389, duration_sec, "
                  "exercise_count, maxattempt) FROM gameresult"),
              u"1 1 10 2 2"_s);
    EXPECT_EQ(ask("SELECT set_nr || '/' || type_nr FROM gameexercise"), u"4/0,4/0"_s);
    // quote() shows an empty answer as '' and would show a missing one as NULL.
    EXPECT_EQ(ask("SELECT gameexercise_id || quote(result_text) FROM attempt"), u"2'Haus',2''"_s);
}

TEST_F(Storage, SwitchesAndRenamesPupilsForGood)
{
    start().dbconnection().execute("UPDATE user SET is_active = id IN (2, 3)");
    const QString name = u"Zoë d'\"Arc\""_s;
    EXPECT_TRUE(storage().setUserActive(3));
    // No pupil has the number 99. The call still succeeds, and the list below shows that no row
    // was added.
    EXPECT_TRUE(storage().saveUsers({{3, name}, {99, u"Niemand"_s}}));
    EXPECT_EQ(storage().BLID(), 3);
    // The loaded record keeps the old name until the next start() reads it again.
    EXPECT_EQ(TavinSession::konstanten()->screenname, u"Kind 1"_s);

    EXPECT_THAT(start().getUsers(), ElementsAre(UserRow{2, u"Kind 2"_s, false}, UserRow{3, name, true}));
    EXPECT_EQ(TavinSession::konstanten()->screenname, name);
}

TEST_F(Storage, FallsBackToTheFirstPupil)
{
    start().setUserActive(77);
    EXPECT_EQ(start().BLID(), 1);

    // Without the row that names the active pupil, the next start has to choose one and write the
    // row anew.
    storage().dbconnection().execute("DELETE FROM localsession");
    EXPECT_EQ(start().BLID(), 1);
    EXPECT_EQ(ask("SELECT key || value FROM localsession"), u"activeUserlicenseId1"_s);
}

TEST_F(Storage, KilledInMidWriteKeepsWhatWasReportedAndNothingByHalf)
{
    runUntilKilled([this] {
        sqlite::Connection& database = start().dbconnection();
        play(puzzle, {{}, {u"Haus"_s}});
        // With so small a cache, half of the result reaches the file before the commit.
        database.execute("PRAGMA cache_size = 1");
        // Row numbers count up within a table, so 500 exercises with one attempt each pass 400
        // while the transaction is still open. The hook is set after the first result, which is
        // therefore already committed.
        const auto dieAtRow400 = [](void*, int, const char*, const char*, sqlite3_int64 row) {
            if (row == 400)
                dieNow();
        };
        sqlite3_update_hook(database.handle(), dieAtRow400, nullptr);
        play(puzzle, std::vector(500, QStringList{QString(500, u'x')}));
    });
    // Only a journal left behind proves that the kill struck inside a transaction. The next
    // connection rolls back from it.
    ASSERT_TRUE(QFile::exists(files.database + u"-journal"_s));

    start();
    expectWholeResults(u"1"_s);
    EXPECT_EQ(ask("SELECT result_text FROM attempt"), u"Haus"_s);
}

TEST_F(Storage, OnAFullDiskRefusesWholeWritesAndWorksAgainAfterwards)
{
    start();
    countRefusals();
    play(puzzle, {{}});
    const QString huge(100'000, u'x');
    {
        // The limit is the present size of the database, so a write fails as soon as it needs the
        // file to grow, as the huge text does.
        const test::FullDisk disk(QFileInfo(files.database).size());
        const auto written = play(puzzle, {{}, {huge}});
        EXPECT_TRUE(written.refused && !written.save_gameresult);
        EXPECT_TRUE(storage().setdynamicdataresult({{u"a"_s, u"1"_s}, {u"b"_s, huge}}).refused);
        EXPECT_FALSE(storage().saveUsers({{1, u"Mia"_s}, {2, huge}}));
    }
    EXPECT_EQ(refusals, 3);
    EXPECT_FALSE(play(puzzle, {{}}).refused);
    expectWholeResults(u"2"_s);
    // The small halves of the refused writes must be gone too: a kept "a" or "Mia" would appear
    // here.
    EXPECT_EQ(ask("SELECT name FROM parameter UNION ALL SELECT username FROM user WHERE id = 1"),
              u"Kind 1"_s);
}

TEST_F(Storage, RefusesWritesWhileASecondInstanceHoldsTheLock)
{
    start();
    countRefusals();
    sqlite::Connection other(files.database);
    {
        // A reader lets a write get as far as its commit.
        auto reading = other.executeQuery("SELECT id FROM user");
        reading.next();
        EXPECT_FALSE(storage().setUserActive(2));
        EXPECT_EQ(storage().BLID(), 1);
    }
    // An exclusive lock keeps out readers as well, so getUsers() throws. That is no refused write,
    // and the count below stays at two.
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_TRUE(play(puzzle, {{}}).refused);
    EXPECT_THROW(storage().getUsers(), StorageError);
    other.execute("COMMIT");

    EXPECT_EQ(refusals, 2);
    EXPECT_FALSE(play(puzzle, {{}}).refused);
    expectWholeResults(u"1"_s);
}

TEST_F(Storage, NamesAFileThatIsNoDatabaseAndLeavesItAlone)
{
    start();
    end();
    const QByteArray letter(5000, 'x');
    overwrite(files.database, letter);
    overwrite(files.backup, "the last good one");

    const auto namesIt =
        testing::Throws<StorageError>(testing::Property(&StorageError::file, files.database));
    EXPECT_THAT([this] { start(); }, namesIt);
    // A newer installed configuration is a reason to replace the database, yet an unreadable one
    // must still be named and kept.
    installAgain();
    EXPECT_THAT([this] { start(); }, namesIt);
    EXPECT_EQ(contentOf(files.database), letter);
    EXPECT_EQ(contentOf(files.backup), "the last good one");
}

} // namespace
} // namespace tavin
