/*
 * Runs the packing tool as a process of its own on an installation, and checks when it packs again
 * and that a loader can start from its result alone. The tool prints how many files it packed, or
 * nothing if there was no change.
 */
#include "runtime/core/files.h"
#include "session/tavin_session.h"
#include "tablet/loader_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>

namespace tavin::test {
namespace {

class Packing : public LoaderTest {
protected:
    /// Gives what the tool says.
    QByteArray pack()
    {
        QProcess tool;
        tool.start(QStringLiteral(PACK_EXPANSION),
                   {files::applicationDirectory(), temporaryPath(u"ledger"_s)});
        EXPECT_TRUE(tool.waitForFinished());
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return tool.readAllStandardOutput().trimmed();
    }
};

TEST_F(Packing, PacksOnlyAfterAChangeAndAlwaysAlike)
{
    // One of the four does not belong in the archive, so three are packed.
    for (const QString& path :
         {u"assets/a/ä.mp3"_s, u"flv/b.flv"_s, u"modul/leinwand/c.so"_s, u"modul/aui/d.so"_s})
        writeFile(files::localPath(path), path.toUtf8());
    EXPECT_EQ(pack(), "Packed 3 files");
    const QByteArray ini = contentOf(u"expansion.ini"_s);
    EXPECT_EQ(pack(), "");

    QFile touched(files::localPath(u"flv/b.flv"_s));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // A new time and new permissions make the tool pack again, but they must not show in the
    // result: expansion.ini stays the same.
    touched.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);
    touched.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(pack(), "Packed 3 files");
    EXPECT_EQ(contentOf(u"expansion.ini"_s), ini);

    touched.remove();
    EXPECT_EQ(pack(), "Packed 2 files");
    // A missing result counts as a change too.
    QDir(files::localPath(u"expansion"_s)).removeRecursively();
    EXPECT_EQ(pack(), "Packed 2 files");
}

TEST_F(Packing, AMovedInstallationNeedsNoServer)
{
    const QByteArray film(3'000'000, 'f');
    writeFile(files::localPath(u"flv/film.flv"_s), film);
    pack();
    // The space and the # would break a path that is treated as a URL somewhere.
    const QString elsewhere = temporaryPath(u"Klasse 1b #2"_s);
    ASSERT_TRUE(QDir().rename(files::applicationDirectory(), elsewhere));
    files::setApplicationDirectory(elsewhere);
    // From here on the film exists only in the packed archive.
    QFile::remove(files::localPath(u"flv/film.flv"_s));

    start();
    ASSERT_EQ(outcome(), u"started"_s);
    EXPECT_TRUE(contentOf(TavinSession::getAppRootObb(u"flv/film.flv"_s)) == film);
}

} // namespace
} // namespace tavin::test
