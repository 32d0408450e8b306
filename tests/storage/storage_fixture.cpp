/*
 * Gives a storage test an installation of its own in a temporary folder, with ways to run, feed
 * and inspect a StorageSQLite there. The constructor copies the seed and the configuration,
 * start() opens the storage and hands it to TavinSession, and play() and save() write through it,
 * so they need a start() first. ask() reads the files back over a separate connection.
 * runUntilKilled() and FullDisk stage a sudden death and a lack of space.
 */
#include "storage/storage_fixture.h"

#include "runtime/core/class_wide.h"
#include "session/tavin_session.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavin::test {
namespace {

void setModified(const QString& path, const QDateTime& time)
{
    // Append keeps the content, which WriteOnly alone would cut off.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append) && file.setFileTime(time, QFileDevice::FileModificationTime));
}

std::uint64_t limitFileSize(std::uint64_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, because a process without privileges may raise that one again,
    // up to the hard limit.
    const std::uint64_t before = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return before;
}

} // namespace

StorageFixture::StorageFixture()
{
    const StorageFiles built(QDir(QString::fromUtf8(TAVIN_APP_DIR)), folder.path());
    // QFile::copy() makes no folders of its own.
    QDir(folder.path()).mkpath(u"app/DB"_s);
    QFile::copy(built.seed, files.seed);
    QFile::copy(built.installedConfig, files.installedConfig);
}

StorageFixture::~StorageFixture()
{
    end();
}

StorageSQLite& StorageFixture::start()
{
    end();
    storage_ = std::make_shared<StorageSQLite>(files);
    TavinSession::storageInstance(storage_);
    TavinSession::refreshKonstanten();
    TavinSession::refreshVariablen();
    return *storage_;
}

void StorageFixture::end()
{
    storage_.reset();
    resetClassWideState();
}

void StorageFixture::installAgain(qint64 milliseconds)
{
    setModified(files.installedConfig,
                QFileInfo(files.installedConfig).lastModified().addMSecs(milliseconds));
}

// Each list becomes an exercise and each answer an attempt: {{}, {"Haus", ""}} gives two
// exercises, the first without attempts, the second with two.
DatenbankWriteResult StorageFixture::play(const QString& key, const std::vector<QStringList>& mistakes,
                                          const QString& startedAt)
{
    DatenbankVariablenSaveGameresult result(
        static_cast<int>(mistakes.size()),
        TavinSession::konstanten()->getGameconfigurationByFlashname(key).gameconfigurationId);
    result.startedAt = startedAt;
    result.durationSec = 10;
    for (const QStringList& answers : mistakes) {
        result.gameexercises.push_back({u"a<b>c<d>e"_s, u"Sil & Ben"_s, 3, 4});
        for (const QString& answer : answers)
            result.gameexercises.back().attempts.push_back({answer});
    }
    return storage_->setdynamicdataresult(result);
}

DatenbankWriteResult StorageFixture::save(const QString& name, const QString& value)
{
    return storage_->setdynamicdataresult({{name, value}});
}

QString StorageFixture::ask(const QString& file, std::string_view sql)
{
    // A separate connection sees committed rows only. Two rows "4/0" come back as "4/0,4/0", and
    // no rows as an empty string.
    const sqlite::Connection database(file);
    QStringList values;
    for (auto rows = database.executeQuery(sql); rows.next();)
        values << rows.text(0);
    return values.join(u',');
}

QByteArray StorageFixture::contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void StorageFixture::overwrite(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList StorageFixture::storageFolder() const
{
    return QDir(files.folder).entryList(QDir::Files, QDir::Name);
}

void StorageFixture::runUntilKilled(const std::function<void()>& work)
{
    // A connection must not be carried into another process.
    end();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        // _exit() runs no destructors, so the child does not remove the temporary folder that the
        // parent still uses. If `work` returns, this normal end fails the check below.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

void StorageFixture::dieNow()
{
    std::raise(SIGKILL);
}

FullDisk::FullDisk(qint64 bytes) : before_(limitFileSize(static_cast<std::uint64_t>(bytes)))
{
    // By default this signal ends the process. Ignored, it leaves the write to fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk()
{
    limitFileSize(before_);
}

} // namespace tavin::test
