/*
 * Installs the built program under a prefix in the test desktop's home folder and drives it as a
 * real process. A first start earns a reading result, the installation is then deleted and
 * replaced, and a later start must still find that result, which shows that it is kept outside the
 * installation. On the way the log is searched for faults and the process's memory map for
 * libraries taken from the build folder.
 */
#include "runtime/core/files.h"
#include "session/teacher_tools.h"
#include "support/database.h"
#include "support/printers.h"
#include "support/real_program.h"
#include "teacher/teacher_hands.h"

#include <QDateTime>
#include <QDir>

#include <gmock/gmock.h>

namespace tavin::test {
namespace {

using testing::ElementsAre;

const QString buildFolder = QString::fromUtf8(TAVIN_BUILD_DIR);

class InstalledPrograms : public testing::Test {
protected:
    void install() const
    {
        // Naming the component keeps this out of the manifest of the user's own `cmake --install`.
        Process(QString::fromUtf8(TAVIN_CMAKE),
                {u"--install"_s, buildFolder, u"--component"_s, u"program"_s, u"--prefix"_s, prefix})
            .awaitSuccess();
    }

    /// The program that the desktop entry starts.
    QString desktopEntry() const
    {
        const QString entry =
            QString::fromUtf8(files::read(prefix + u"/share/applications/tavin.desktop"_s).value());
        // Takes the text between the quotes after `Exec=`. The leading line break keeps a key that
        // merely ends in `Exec`, such as `TryExec`, from matching.
        return entry.section(u"\nExec=\""_s, 1).section(u'"', 0, 0);
    }

    /// The very first start. The child reads the first chapter, which opens before its page's menu.
    void readAChapter(const QString& file) const
    {
        RealProgram program(desktop, file);
        ASSERT_TRUE(program.understudy().hasDialog()) << "no welcome";
        program.passWelcome();
        program.awaitSamePicture();
        program.openPage(1);
        program.closeDialogs();
        program.awaitSamePicture();

        Process& process = program.process();
        // Each failed check presses the space bar once more, until the insert in the log shows
        // that the chapter has led to a result.
        process.await(
            [&] {
                if (process.log().contains(u"INSERT INTO gameresult"))
                    return true;
                desktop.pressKey(u"space"_s);
                return false;
            },
            u"the result"_s);
        expectNoFaults(process);
        program.quit();
    }

    /// A later start. The teacher looks at the list of reading results.
    void findTheResult(const QString& file) const
    {
        RealProgram program(desktop, file);
        EXPECT_THAT(askDatabase("PRAGMA integrity_check"), ElementsAre(u"ok"_s));
        EXPECT_FALSE(program.understudy().hasDialog()) << "welcomed again";

        const TeacherHands teacher(program.understudy());
        // The two checks around the sidebar click show that the library is loaded by the click and
        // not at the start.
        EXPECT_FALSE(mapsTheTeacherTools(program.process())) << "loaded before the teacher asked for them";
        program.useSidebar("drucktasterSchuelerauswertung", u"getTotalResults"_s);
        EXPECT_TRUE(mapsTheTeacherTools(program.process()));
        program.click(teacher.centreOfItem(u"gameList"_s, 0));
        EXPECT_THAT(teacher.gridColumn(1), ElementsAre(u"Kapitel"_s, u"Doppelseite 1"_s));
        program.awaitSamePicture();
        expectNoFaults(program.process());
        program.quit();
    }

    static bool mapsTheTeacherTools(const Process& process)
    {
        // Passing the length means that the name needs no terminating null.
        const QString file =
            QString::fromUtf8(TeacherToolsModule::fileName.data(), TeacherToolsModule::fileName.size());
        return process.procFile(u"maps"_s).contains(u"/%1.so"_s.arg(file));
    }

    static void expectNoFaults(const Process& process)
    {
        const QStringList log = process.log().split(u'\n');
        EXPECT_EQ(log.filter(u"Cannot "_s) + log.filter(u"Uncaught"_s), QStringList());
        // The map lists resolved paths, hence the canonical form; the closing slash keeps a
        // neighbour such as `build2` from matching `build`.
        const QStringList mapped = process.procFile(u"maps"_s).split(u'\n');
        EXPECT_EQ(mapped.filter(QDir(buildFolder).canonicalPath() + u'/'), QStringList());
    }

    // Declared before `prefix`, whose initialiser asks it for the home folder. The blank in the
    // prefix puts the quoting of paths to the test.
    Desktop desktop{{800, 600}};
    const QString prefix = desktop.home() + u"/Meine Programme"_s;
};

TEST_F(InstalledPrograms, TavinKeepsAResultThroughARestartAndANewInstallation)
{
    install();
    EXPECT_TRUE(QFile::exists(prefix + u"/share/icons/hicolor/scalable/apps/tavin.svg"_s));
    EXPECT_FALSE(QFile::exists(prefix + u"/include"_s)) << "the SDK is a component of its own";
    // An ASSERT inside the helper ends just the helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(readAChapter(desktopEntry()));

    ASSERT_TRUE(QDir(prefix).removeRecursively());
    install();
    findTheResult(desktopEntry());
}

TEST_F(InstalledPrograms, TheTabletKeepsAResultThroughARestartFromACopyOfTheBuild)
{
    install();
    ASSERT_NO_FATAL_FAILURE(readAChapter(prefix + u"/bin/tavin-tablet"_s));

    // `cp` would copy into an existing folder; with the old one gone, the copy becomes `prefix`
    // itself.
    ASSERT_TRUE(QDir(prefix).removeRecursively());
    Process(u"cp"_s, {u"-a"_s, installationFolder(), prefix}).awaitSuccess();
    findTheResult(prefix + u"/tavin-tablet"_s);
}

} // namespace
} // namespace tavin::test
