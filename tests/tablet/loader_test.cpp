/*
 * Drives the tablet loader from its start to the hand-over against an HTTP server whose answers,
 * connection and archive a test can change. A typical test arranges a fault, calls start() or
 * startUp(), lets outcome() run to a hand-over or a failure, and compares the texts on the screen,
 * the files on disk and server.requests. An entry in server.requests is the byte from which a
 * download was asked for, so 0 means the whole archive and 30'000 the rest of it. What lies on
 * disk outlasts a restart within a test, and the tests of resuming, healing and replacing rely on
 * that.
 */
#include "runtime/core/files.h"
#include "session/starter_basis.h"
#include "session/tavin_session.h"
#include "tablet/loader_fixture.h"
#include "tablet/real_time.h"
#include "tablet/service/download.h"
#include "tablet/service/expansion_error.h"
#include "tablet/service/expansion_store.h"
#include "tablet/service/progress_meter.h"

#include <QDateTime>
#include <QDir>

#include <atomic>
#include <csignal>
#include <future>
#include <span>

#include <sys/resource.h>

namespace tavin::test {
namespace {

using testing::ElementsAre;

const QString started = u"started"_s;
const QString checking = u"Programmdaten prüfen | Daten suchen"_s;
const QString connecting = u"Programmdaten herunterladen | Verbindung aufbauen"_s;
// The lower line is empty, but the separator stays.
const QString starting = u"Anwendung starten | "_s;
const QString offline =
    u"Programmdaten konnten nicht heruntergeladen werden | Keine Internetverbindung verfügbar. | retry"_s;
const QString failed =
    u"Programmdaten konnten nicht heruntergeladen werden | Fehler beim Herunterladen | retry"_s;
// The number is also the main version that queryStatus() receives, so both must agree.
const QString archiveName = u"main.1000028.tavin.zip"_s;

/// While it lives, the system refuses to let any file grow beyond `room`.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. While the signal
    // is ignored, the write fails with an error instead, as it would on a full disk.
    explicit FullDisk(rlim_t room) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit goes down. A process without privileges could not raise the hard
        // limit again in the destructor.
        const rlimit limit{room, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        // The limit goes first, so that no write can meet it while the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

class Loader : public LoaderTest {
protected:
    QString startUp()
    {
        start();
        return outcome();
    }

    // Waits for exactly this many bytes, so the server must have been told to stop there. A failed
    // ASSERT leaves only this helper, and the test itself goes on.
    void cutOnceThereAre(qint64 bytes)
    {
        ASSERT_TRUE(workUntil([&] { return partialSize() == bytes; }));
        server.cutConnection();
    }

    // Puts the archive where a finished download would leave it, so that makeReady() can run
    // without loader or network.
    ExpansionStore storeWithArchive()
    {
        writeFile(stored(archiveName), server.file);
        return {stored({}), ExpansionIni::parse(QString::fromUtf8(contentOf(u"expansion.ini"_s))).value()};
    }

    void expectAllMedia()
    {
        // Compared inside EXPECT_TRUE, so that a failure prints the path and not the bytes of both
        // files.
        for (const auto& [path, content] : media)
            EXPECT_TRUE(contentOf(TavinSession::getAppRootObb(path)) == content) << path.toStdString();
    }
};

TEST_F(Loader, DownloadsOnceAndHandsOver)
{
    ASSERT_EQ(startUp(), started);
    // How many progress texts lie in between depends on the timing, so only both ends are compared
    // exactly.
    EXPECT_THAT(screens.first(2), ElementsAre(checking, connecting));
    EXPECT_FALSE(screens.filter(u"% geschätzte Restdauer: "_s).isEmpty());
    EXPECT_THAT(screens.last(3),
                ElementsAre(u"Programmdaten herunterladen | Daten gefunden"_s, starting, started));
    expectAllMedia();
    EXPECT_EQ(loader->childCount(), 1);
    EXPECT_TRUE(StarterBasis::useSoftKeyboard());
    const QString path = u"assets/noise.mp3"_s;
    EXPECT_EQ(loader->getFileUrl(path, "any"), loader->getFileUrl(path));
    EXPECT_FALSE(files::exists(loader->getFileUrl(path, "patch")));

    // A later start does not read the archive again, or it would find this.
    writeFile(stored(archiveName), "not an archive");
    ASSERT_EQ(startUp(), started);
    EXPECT_THAT(screens,
                ElementsAre(checking, u"Programmdaten prüfen | Daten gefunden"_s, starting, started));
    // Both starts together have made one request.
    EXPECT_THAT(server.requests, ElementsAre(0));
}

TEST_F(Loader, ResumesACutConnectionByItself)
{
    // The second answer adds 40'000 bytes to the first 30'000, so the third request begins at
    // 70'000. With the list used up, the server sends all the rest.
    server.answers = {{.stopsAfter = 30'000}, {.stopsAfter = 40'000}};
    start();
    cutOnceThereAre(30'000);
    cutOnceThereAre(70'000);
    ASSERT_EQ(outcome(), started);
    EXPECT_THAT(server.requests, ElementsAre(0, 30'000, 70'000));
    expectAllMedia();
}

TEST_F(Loader, ResumesAfterASilentConnectionAndAfterARestart)
{
    server.answers = {{.stopsAfter = 30'000}, {.stopsAfter = 10'000}};
    start();
    ASSERT_TRUE(workUntil([this] { return partialSize() == 30'000; }));
    // The connection stays open but silent. Only the moved clock makes the download give it up and
    // ask again from byte 30'000.
    wait(Download::stallLimit);
    ASSERT_TRUE(workUntil([this] { return partialSize() == 40'000; }));

    // Ends the program in the middle of the second answer. The new one can go on at 40'000 only if
    // those bytes were already on disk.
    ASSERT_EQ(startUp(), started);
    EXPECT_THAT(server.requests, ElementsAre(0, 30'000, 40'000));
    expectAllMedia();
}

TEST_F(Loader, GivesUpOnAServerThatNeverGetsFurther)
{
    // A server that does not know ranges begins at the first byte again, so the second attempt
    // leaves 20'000 bytes, fewer than the 30'000 before it. The loader then stops trying by
    // itself, and the retry gets the whole file from the third answer.
    server.answers = {
        {.stopsAfter = 30'000}, {.knowsRanges = false, .stopsAfter = 20'000}, {.knowsRanges = false}};
    start();
    cutOnceThereAre(30'000);
    cutOnceThereAre(20'000);
    ASSERT_EQ(outcome(), failed);
    ASSERT_EQ(retry(), started);
    expectAllMedia();
}

TEST_F(Loader, OffersARetryWhenTheConnectionIsRefused)
{
    server.goOffline();
    ASSERT_EQ(startUp(), offline);
    savePicture(u"tablet_offline"_s);
    ASSERT_EQ(retry(), offline);

    server.goOnline();
    screens.clear();
    tap("retryButton");
    wait(1ms);
    ASSERT_EQ(retry(), started);
    // The button stays on show while the connection is being made. The progress texts may differ,
    // so only these two are required.
    EXPECT_THAT(screens, testing::IsSupersetOf({connecting + u" | retry"_s, starting}));
    // Two retries in quick succession lead to one download, and the attempts while offline never
    // reached the server.
    EXPECT_THAT(server.requests, ElementsAre(0));
}

TEST_F(Loader, KeepsWhatItHasWhenTheServerSendsSomethingElse)
{
    server.answers = {{.stopsAfter = 30'000},
                      {.status = 404, .page = "Not found"},
                      {.status = 503, .page = ""},
                      {.page = "Please log in"},
                      {.page = "<html>Please log in"}};
    start();
    cutOnceThereAre(30'000);
    // After the cut the loader asks again by itself and meets the 404, so the first failure needs
    // no retry. The next three retries take one page each, and the last finds the list used up and
    // gets the rest of the archive. No page may be added to the 30'000 bytes or replace them.
    ASSERT_EQ(outcome(), failed);
    ASSERT_EQ(retry(), failed);
    ASSERT_EQ(retry(), failed);
    ASSERT_EQ(retry(), failed);
    ASSERT_EQ(retry(), started);
    // Each retry asks only for the rest. Under load Qt may send one of them twice by itself.
    ASSERT_GE(server.requests.size(), 6U);
    EXPECT_EQ(server.requests.front(), 0);
    EXPECT_THAT(std::span(server.requests).subspan(1), testing::Each(30'000));
}

TEST_F(Loader, DiscardsAFileWithAChangedByte)
{
    // In a date of the archive, where only the hash can notice it.
    const QByteArray sound = server.file;
    // The inverted byte surely differs, while the size stays the same.
    server.file[10] = static_cast<char>(~server.file[10]);
    ASSERT_EQ(startUp(), failed);
    // A spoilt archive that stayed would be found again by the next attempt.
    EXPECT_TRUE(QDir(stored({})).isEmpty());

    // An archive that is already in place has to pass the same check as a downloaded one.
    writeFile(stored(archiveName), server.file);
    ASSERT_EQ(retry(), failed);
    EXPECT_TRUE(QDir(stored({})).isEmpty());

    writeFile(stored(archiveName), sound);
    ASSERT_EQ(retry(), started);
    // Both retries worked with the archive in the folder and asked for nothing.
    EXPECT_THAT(server.requests, ElementsAre(0));
}

TEST_F(Loader, GoesOnOnceAFullDiskHasRoom)
{
    {
        // The file stops growing at 50'000 bytes, and the later request goes on from there.
        const FullDisk duringTheDownload(50'000);
        ASSERT_EQ(startUp(), failed);
    }
    {
        // This is enough for the archive, but not for all that the unpacking writes. Only the
        // archive may stay behind, and because it does, the later retries need no request.
        const FullDisk duringTheUnpacking(200'000);
        ASSERT_EQ(retry(), failed);
        EXPECT_THAT(QDir(stored({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                    ElementsAre(archiveName));
        ASSERT_EQ(retry(), failed);
    }
    ASSERT_EQ(retry(), started);
    EXPECT_THAT(server.requests, ElementsAre(0, 50'000));
    expectAllMedia();
}

TEST_F(Loader, LetsNoEntryOutOfItsFolder)
{
    const QString outside = temporaryPath(u"data/escaped"_s);
    // Entries are unpacked below main in the store's folder. The first name climbs two folders up
    // from there, the second does so after a detour through assets, and the third is an absolute
    // path.
    for (const QString& name : {u"../../escaped"_s, u"assets/../../../escaped"_s, outside}) {
        publish({{u"assets/a.mp3"_s, "a"}, {name, "out"}});
        // Without this, the archive of the previous round could be taken for the new one.
        QFile::remove(stored(archiveName));
        EXPECT_EQ(startUp(), failed);
        EXPECT_TRUE(traced(name + u"\" would lead out"_s));
        EXPECT_FALSE(QFile::exists(outside));
    }
}

TEST_F(Loader, HealsTheUnpackedCopy)
{
    const QString file = stored(u"main/assets/noise.mp3"_s);
    // Each mishap must be noticed at the next start and mended from the archive on disk. The
    // fourth also cuts the inventory to 65 bytes, so the missing file has to be noticed without
    // the rest of the list.
    const std::function<void()> mishaps[] = {
        [&] { QFile::remove(file); },
        [&] { QFile::resize(file, 10); },
        [&] {
            QFile changed(file);
            // Unbuffered, so that the bytes reach the file before its time is set. A later flush
            // would set the time anew.
            ASSERT_TRUE(changed.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
            changed.write("same size");
            changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFile::FileModificationTime);
        },
        [&] { QFile::resize(stored(u"main.inventory"_s), 65) && QFile::remove(file); },
        [&] { QDir(stored(u"main"_s)).removeRecursively(); },
    };
    ASSERT_EQ(startUp(), started);
    for (const auto& mishap : mishaps) {
        mishap();
        ASSERT_EQ(startUp(), started);
        expectAllMedia();
    }
    EXPECT_THAT(server.requests, ElementsAre(0));

    // Now there is no archive to mend from either, so this start has to download again. It
    // therefore comes after the check of the requests.
    QFile::remove(file);
    QFile::remove(stored(archiveName));
    ASSERT_EQ(startUp(), started);
    expectAllMedia();
}

TEST_F(Loader, ASecondProgramWaitsForTheUnpackingOfTheFirst)
{
    const ExpansionStore store = storeWithArchive();

    // Declared before `second`, whose destructor waits for the thread, so that the thread cannot
    // write to a variable that is gone.
    std::atomic<bool> secondWorked = false;
    std::future<bool> second;
    EXPECT_TRUE(store.makeReady([&](qint64, qint64) {
        // The first report starts the second call, and later reports must not start another. The
        // timeout shows that the second is still waiting while the first unpacks.
        if (second.valid())
            return;
        second = std::async(std::launch::async,
                            [&] { return store.makeReady([&](qint64, qint64) { secondWorked = true; }); });
        EXPECT_EQ(second.wait_for(100ms), std::future_status::timeout);
    }));
    EXPECT_TRUE(second.get());
    // The second call found everything done, so it had no progress to report.
    EXPECT_FALSE(secondWorked);
}

TEST_F(Loader, FilesThatVanishWhileItUnpacksDoNotCountAsPresent)
{
    const ExpansionStore store = storeWithArchive();
    // Each report removes the file again, so makeReady() must look at the disk at the end and
    // throw, not trust what it has written.
    EXPECT_THROW(store.makeReady([&](qint64, qint64) { QFile::remove(stored(u"main/assets/noise.mp3"_s)); }),
                 ExpansionError);
    ASSERT_EQ(startUp(), started);
    expectAllMedia();
}

TEST_F(Loader, ReplacesTheFileOfAnEarlierInstallation)
{
    ASSERT_EQ(startUp(), started);
    publish({{u"assets/new.mp3"_s, "new"}});
    ASSERT_EQ(startUp(), started);
    // The copy is replaced as a whole: files that only the old archive had must be gone.
    EXPECT_EQ(contentOf(loader->getFileUrl(u"assets/new.mp3"_s)), "new");
    EXPECT_FALSE(files::exists(loader->getFileUrl(u"assets/noise.mp3"_s)));
}

TEST_F(Loader, ReportsABrokenInstallation)
{
    const QString starter = u"Tavin2StarterKorvel_App.so"_s;
    QFile::remove(files::localPath(starter));
    // Two faults at once: the first attempt fails on expansion.ini, which has only an address, and
    // once publish() has mended that, the next fails on the missing starter.
    writeFile(files::localPath(u"expansion.ini"_s), "url=" + server.url().toUtf8());
    ASSERT_EQ(startUp(), failed);

    publish(media);
    ASSERT_EQ(
        retry(),
        u"Anwendung konnte nicht gestartet werden | Eine Programmdatei fehlt oder ist beschädigt. | retry"_s);
    savePicture(u"tablet_no_starter"_s);
    linkIntoInstallation(starter);
    EXPECT_EQ(retry(), started);
}

/// A store's service that is not there.
struct DeadService : ExpansionFiles {
    bool isSupported() const override { return false; }
    void queryStatus(int mainVersion, int) override
    {
        // Noted before the throw, so that failed queries count as well.
        versions.push_back(mainVersion);
        throw std::runtime_error("no store");
    }
    void startDownload() override {}
    void resumeDownload() override {}
    QString fileUrl(const QString& path, File) const override { return path; }

    std::vector<int> versions;
};

TEST_F(Loader, OffersARetryWhenTheServiceDoesNotAnswer)
{
    auto owned = std::make_unique<DeadService>();
    // The loader takes over the ownership, but the object stays where it is, so the reference
    // still reaches it after the move.
    DeadService& service = *owned;
    start(std::move(owned));
    wait(Main_android::patience - 1s);
    // Any sign of life starts the wait anew. Otherwise the message would show before the second
    // wait is over.
    service.dispatch(ExpansionFiles::Progress());
    wait(Main_android::patience - 1s);
    EXPECT_EQ(screen(), checking);
    wait(1s);
    EXPECT_EQ(screen(), u"Programmdaten konnten nicht geladen werden | Keine Antwort erhalten. | retry"_s);
    savePicture(u"tablet_no_answer"_s);

    tap("retryButton");
    EXPECT_THAT(service.versions, ElementsAre(1000028, 1000028));
    // The start and the retry have each thrown once. The exchange empties the list, so that these
    // expected errors are not met again later.
    EXPECT_THAT(std::exchange(uncaughtErrors(), {}), testing::SizeIs(2));

    ExpansionFiles::Status present;
    present.mainFilePresent = true;
    service.dispatch(present);
    ASSERT_EQ(outcome(), started);
    // A status that comes after the hand-over must not start the application a second time.
    service.dispatch(present);
    wait(1s);
    EXPECT_EQ(StarterBasis::instance(), loader->children().front().get());
}

TEST_F(Loader, EstimatesTheTimeFromThisAttemptsSpeed)
{
    // The 4'000'000 bytes of earlier attempts count for the percentage, but not for the speed.
    ProgressMeter meter(4'000'000);
    EXPECT_EQ(meter.report(4'000'100, 10'000'000).value().timeRemaining, u"wird berechnet"_s);
    // No time has passed since the last report, so there is nothing new to show.
    EXPECT_FALSE(meter.report(4'000'200, 10'000'000));
    wait(4s);
    // 1'000'000 new bytes in 4 s make 250 kB/s, and the missing 5'000'000 bytes take 20 s at that
    // speed.
    const auto progress = meter.report(5'000'000, 10'000'000).value();
    EXPECT_THAT((QStringList{progress.percentage, progress.progress, progress.timeRemaining, progress.speed}),
                ElementsAre(u"50 %"_s, u"5,0 MB von 10,0 MB"_s, u"20 Sekunden"_s, u"250,0 kB/s"_s));
    wait(30s);
    // The speed is the average of the whole attempt: 1'000'000 bytes in 34 s leave about 170 s to
    // go, shown as 3 minutes.
    EXPECT_EQ(meter.report(5'000'000, 10'000'000).value().timeRemaining, u"3 Minuten"_s);
}

} // namespace
} // namespace tavin::test
