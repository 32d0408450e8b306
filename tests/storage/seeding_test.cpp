/*
 * Checks how a start puts the seed of a new installation in place of the stored database and keeps
 * the old data as the backup. Most tests repeat one round: work() leaves a mark, installAgain()
 * makes a seeding due, start() carries it out. The marks are then read from both files, where a
 * fresh database has none. Kills, full disks, locks and damaged files are put between these steps
 * to show that the mark survives.
 */
#include "storage/seeding.h"

#include "storage/storage_fixture.h"

namespace tavin {
namespace {

class SeedingTest : public test::StorageFixture {
protected:
    /// A run that leaves something behind.
    void work(const QString& mark)
    {
        start();
        save(u"marke"_s, mark);
        end();
    }

    static QString markIn(const QString& file)
    {
        // Checks the whole file before reading it, so a torn copy fails even if its mark can be
        // read. With no row the result equals an empty QString, the sign of a fresh database.
        EXPECT_EQ(ask(file, "PRAGMA integrity_check"), u"ok"_s);
        return ask(file, "SELECT value FROM parameter");
    }

    void dieInMidWrite()
    {
        runUntilKilled([this] {
            sqlite::Connection database(files.database);
            // With a cache of one page, SQLite has to write changed pages to the file before any
            // commit. The names grow to 400 characters so that many pages change. The kill then
            // leaves a half-changed database with the journal needed to undo it.
            database.executeScript("PRAGMA cache_size = 1; BEGIN; UPDATE parameter SET value = 'halb'; "
                                   "UPDATE gameconfiguration SET name = hex(zeroblob(200))");
            dieNow();
        });
        ASSERT_TRUE(QFile::exists(files.database + u"-journal"_s));
    }

    const QStringList withBackup = {u"config.ini"_s, u"tavinApp.sqlite"_s, u"tavinApp_bak.sqlite"_s};
};

TEST_F(SeedingTest, SeedsOnceForEachInstallationEvenOneDatedInTheFuture)
{
    EXPECT_TRUE(start().isInitial());
    EXPECT_FALSE(storage().isInitial());
    EXPECT_EQ(storageFolder(), withBackup.first(2));

    for (const QString& mark : {u"erste"_s, u"zweite"_s}) {
        work(mark);
        EXPECT_FALSE(start().isInitial());
        EXPECT_EQ(markIn(files.database), mark);

        // Dated a year ahead, the installation must still be seeded just once: the next pass
        // starts twice without a new seeding before it installs again.
        installAgain(std::chrono::milliseconds(std::chrono::years(1)).count());
        EXPECT_TRUE(start().isInitial());
        EXPECT_EQ(markIn(files.database), QString());
        EXPECT_EQ(markIn(files.backup), mark);
        EXPECT_EQ(storageFolder(), withBackup);
    }
}

TEST_F(SeedingTest, AnUnusedDatabaseNeverOverwritesTheBackup)
{
    work(u"Schuljahr"_s);
    installAgain();
    // Nothing is saved in this run, so the next seeding meets a database without user data and
    // must leave the backup alone. The empty file further down has to be treated the same way.
    start();
    installAgain();
    EXPECT_TRUE(start().isInitial());

    end();
    overwrite(files.database, {});
    installAgain();
    EXPECT_TRUE(start().isInitial());
    EXPECT_EQ(markIn(files.backup), u"Schuljahr"_s);
}

TEST_F(SeedingTest, KilledAfterAnyStepTheNextStartFinishesAndTheDataIsInTheBackup)
{
    // Runs from a kill before the first step to one after the last, hence the <=. Each pass has
    // its own mark, so a backup left by the pass before cannot pass for the new one.
    for (std::size_t steps = 0; steps <= Seeding::steps.size(); ++steps) {
        const QString mark = QString::number(steps);
        SCOPED_TRACE(steps);
        work(mark);
        installAgain();
        runUntilKilled([&] {
            Seeding seeding(files);
            for (std::size_t step = 0; step < steps; ++step)
                (seeding.*Seeding::steps.at(step))();
            dieNow();
        });

        start();
        EXPECT_EQ(markIn(files.database), QString());
        EXPECT_EQ(markIn(files.backup), mark);
        EXPECT_FALSE(Seeding::isDue(files));
    }
}

TEST_F(SeedingTest, AnOldJournalIsRolledIntoTheBackupAndNeverIntoTheNewDatabase)
{
    // The journal must be applied before the old database becomes the backup; otherwise the backup
    // would hold "halb" or a damaged file.
    work(u"ganz"_s);
    dieInMidWrite();
    installAgain();
    start();
    EXPECT_EQ(markIn(files.backup), u"ganz"_s);
    EXPECT_EQ(storageFolder(), withBackup);

    work(u"verwaist"_s);
    dieInMidWrite();
    // Now the journal has lost its database. SQLite finds a journal by the database's name and
    // could apply this one to the new file, so the result is compared with the seed byte by byte.
    QFile::remove(files.database);
    EXPECT_TRUE(start().isInitial());
    EXPECT_EQ(contentOf(files.database), contentOf(files.seed));
    EXPECT_EQ(storageFolder(), withBackup);
}

TEST_F(SeedingTest, ASeedingThatCannotBeMarkedAsDoneNeverCostsTheBackup)
{
    work(u"Schuljahr"_s);
    // No file can be renamed over a folder.
    ASSERT_TRUE(QFile::remove(files.userConfig) && QDir().mkdir(files.userConfig));
    installAgain(std::chrono::milliseconds(std::chrono::years(50)).count());

    EXPECT_THROW(work(u"danach"_s), StorageError);
    // The second try meets what the first left behind. If it took a newly seeded database for the
    // user's data, it would push "Schuljahr" out of the backup.
    EXPECT_THROW(work(u"danach"_s), StorageError);
    EXPECT_EQ(markIn(files.backup), u"Schuljahr"_s);

    ASSERT_TRUE(QDir().rmdir(files.userConfig));
    EXPECT_TRUE(start().isInitial());
    EXPECT_EQ(markIn(files.backup), u"Schuljahr"_s);
}

TEST_F(SeedingTest, ReplacesNothingIfACopyCannotBePrepared)
{
    work(u"alt"_s);
    installAgain();
    work(u"neu"_s);
    // Makes the database much larger than the seed, so that a disk with room for exactly the seed
    // has too little for the backup.
    start().dbconnection().execute("CREATE TABLE ballast AS SELECT zeroblob(100000)");
    end();
    installAgain();
    // The seeding must also remain due, so that a later start tries again. Every case below can
    // therefore begin from the same state.
    const auto expectNothingReplaced = [this] {
        EXPECT_FALSE(start().isInitial());
        EXPECT_EQ(markIn(files.database), u"neu"_s);
        EXPECT_EQ(markIn(files.backup), u"alt"_s);
        EXPECT_EQ(storageFolder(), withBackup);
        EXPECT_TRUE(Seeding::isDue(files));
    };
    const QByteArray seed = contentOf(files.seed);

    for (const qint64 room : {seed.size() / 2, seed.size()}) {
        SCOPED_TRACE("no room for the seed, then none for the backup");
        const test::FullDisk disk(room);
        expectNothingReplaced();
    }
    {
        SCOPED_TRACE("a second instance is writing");
        sqlite::Connection other(files.database);
        const sqlite::Transaction writing(other);
        expectNothingReplaced();
    }
    // The empty file is a case of its own, because SQLite opens it without complaint as a database
    // with no tables.
    for (const QByteArray& damaged : {seed.first(seed.size() / 2), QByteArray()}) {
        SCOPED_TRACE("a damaged seed");
        overwrite(files.seed, damaged);
        expectNothingReplaced();
    }
}

TEST_F(SeedingTest, WithoutASeedTheFirstStartNamesItAndMakesNoEmptyDatabase)
{
    QFile::remove(files.seed);
    EXPECT_THAT([this] { start(); },
                testing::Throws<StorageError>(testing::Property(&StorageError::file, files.seed)));
    // SQLite creates a missing file on opening by default, so the seed has to be missed before the
    // database is opened.
    EXPECT_EQ(storageFolder(), QStringList());
}

} // namespace
} // namespace tavin
