#pragma once

#include "session/game_result.h"
#include "storage/storage_sqlite.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tavin::test {

/// A copy of the real seed and "config.ini" as the installation, and no pupils' data yet.
class StorageFixture : public testing::Test {
protected:
    StorageFixture();
    ~StorageFixture() override;

    /// Ends the run, if there is one, and begins another with both records loaded.
    StorageSQLite& start();
    void end();
    StorageSQLite& storage() const { return *storage_; }

    /// Makes the installed "config.ini" newer than before.
    void installAgain(qint64 milliseconds = 1);

    /// Plays the configuration `key` with one exercise for each list of wrong answers.
    DatenbankWriteResult play(const QString& key, const std::vector<QStringList>& mistakes,
                              const QString& startedAt = u"2016-01-01 12:00:00"_s);
    DatenbankWriteResult save(const QString& name, const QString& value);

    /// The first column of a query's rows, joined by commas, read over a connection of its own.
    static QString ask(const QString& file, std::string_view sql);
    QString ask(std::string_view sql) const { return ask(files.database, sql); }

    static QByteArray contentOf(const QString& file);
    static void overwrite(const QString& file, const QByteArray& content);
    QStringList storageFolder() const;

    /// Runs `work` in a process of its own, and expects it to end by dieNow().
    void runUntilKilled(const std::function<void()>& work);
    static void dieNow();

    QTemporaryDir folder;
    const StorageFiles files{folder.filePath(u"app"_s), folder.filePath(u"daten/tavin"_s)};

private:
    std::shared_ptr<StorageSQLite> storage_;
};

/// While it lives, no file of this process can grow beyond a size.
class FullDisk {
public:
    explicit FullDisk(qint64 bytes);
    ~FullDisk();

private:
    std::uint64_t before_;
};

} // namespace tavin::test
