/*
 * Plays a first start on a tablet, from the loader to the sound of a syllable. The installation
 * loses its media first, the loader then runs until the starter is there, and Program takes over
 * and goes on by taps.
 */
#include "runtime/core/files.h"
#include "runtime/media/video_player.h"
#include "support/program_test.h"
#include "tablet/main_android.h"
#include "tablet/real_time.h"
#include "tablet/service/http_expansion_files.h"

#include <QDir>

namespace tavin::test {
namespace {

using Tablet = ProgramTest;

TEST_F(Tablet, AFingerGetsFromTheFirstStartToASyllableOutOfTheExpansionFile)
{
    // Without these links and folders the media have to come from the expansion file.
    for (const QString& link : {u"content"_s, u"flv"_s})
        ASSERT_TRUE(QFile::remove(installed(link)));
    for (const QString& folder : {u"assets"_s, u"modul/leinwand"_s})
        ASSERT_TRUE(QDir(installed(folder)).removeRecursively());
    ASSERT_TRUE(QFile::copy(installationFolder() + u"/config.ini"_s, installed(u"config.ini"_s)));

    stage().add<Main_android>("loader", makeHttpExpansionFiles());
    ASSERT_TRUE(workUntil([this] { return isShown("stt"); }));
    // From here on the steps of Program, such as openPage(), work on the starter that the loader
    // made.
    adoptTabletStarter();
    wait(1s);
    ASSERT_TRUE(find<VideoPlayer>("video").isPlaying());
    tap("starter/drucktasterSchliessen");

    ASSERT_TRUE(waitUntil([this] { return hasDialog(); }));
    EXPECT_TRUE(dialogText().startsWith(u"Herzlich willkommen!"));
    closeDialog();
    use("optionsfenster/drucktasterOk");
    settle();
    closeDialogs();

    openPage(3);
    closeDialogs();
    // Forgets the sounds so far, so that the checks below concern the tap.
    playedSounds.clear();
    tap(QPointF(400, 300));
    wait(500ms);
    savePicture(u"tablet_first_syllable"_s);

    ASSERT_FALSE(playedSounds.empty());
    // The folder shows that the sound was played from the expansion's storage.
    EXPECT_THAT(files::localPath(playedSounds.back().url).toStdString(),
                testing::StartsWith(temporaryPath(u"data/expansion/main/assets/korvel/"_s).toStdString()));
    EXPECT_THAT(playedSounds.back().url.toStdString(), testing::EndsWith("/0/1.mp3"));
}

} // namespace
} // namespace tavin::test
