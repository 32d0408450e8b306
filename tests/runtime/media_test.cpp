/*
 * Checks sounds and videos from the file to the output device, including broken files. Sound that
 * really leaves the program is caught by SDL's disk driver, which writes it to a file. That device
 * runs in real time, so those tests poll with eventually(), while the others move the test clock
 * with wait(). The driver is chosen through environment variables, which have to be set before a
 * test first uses a sound.
 */
#include "runtime/core/files.h"
#include "runtime/media/video_player.h"
#include "support/files.h"
#include "support/stage_test.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QThread>

namespace tavin {
namespace {

using testing::ElementsAre;

const QString chime = u"app:/mp3/effekte/Tavin2ModulUiAuswertungSymbolTonRichtig_snd.mp3"_s;
const QString intro = u"app:/flv/silben.flv"_s;

/// A stereo WAV file of a tenth of a second in which every sample has the same value.
QByteArray constantWav(qint16 value)
{
    constexpr quint32 rate = 44100;
    // 4410 frames of two 16-bit samples, 4 bytes a frame, make 17640 bytes.
    constexpr quint32 bytes = rate / 10 * 4;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    out << bytes + 36;
    out.writeRawData("WAVEfmt ", 8);
    // Size of the format chunk, PCM, two channels, frames a second, bytes a second, bytes a frame,
    // bits a sample.
    out << quint32{16} << quint16{1} << quint16{2} << rate << rate * 4 << quint16{4} << quint16{16};
    out.writeRawData("data", 4);
    out << bytes;
    for (quint32 i = 0; i < bytes / 2; ++i)
        out << value;
    return file;
}

/// The device has a thread and a time of its own, which no test can move.
bool eventually(const std::function<bool()>& condition)
{
    // Looks every 10 ms of real time and gives up after 60 s, so a pass is quick and only a
    // failure takes long.
    for (const QDeadlineTimer limit(60s); !limit.hasExpired(); QThread::msleep(10)) {
        if (condition())
            return true;
    }
    return false;
}

class MediaTest : public test::StageTest {
protected:
    // The variable belongs to the whole process, so a driver set by one test would otherwise stay
    // for the next.
    ~MediaTest() override { qputenv("SDL_AUDIODRIVER", "dummy"); }

    /// The file missing, empty, cut short, and of another kind.
    QStringList damagedForms(const QString& url)
    {
        const QByteArray whole = *files::read(url);
        return {temporaryPath(u"missing"_s), test::writeFile(temporaryPath(u"empty"_s), {}),
                test::writeFile(temporaryPath(u"half"_s), whole.first(whole.size() / 2)),
                files::localPath(u"app:/art/tavin.svg"_s)};
    }

    Sound tone{test::writeFile(temporaryPath(u"tone.wav"_s), constantWav(16000))};
    test::EventLog events;
};

TEST_F(MediaTest, APlayedSoundReachesTheDeviceWithItsVolumeAndPan)
{
    const QString output = temporaryPath(u"device.raw"_s);
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    ASSERT_TRUE(tone.play({.volume = 0.5, .pan = -1}));

    // Half the volume turns 16000 into 8000, and a pan of -1 silences the right channel.
    const std::array<qint16, 2> leftOnly{8000, 0};
    // The whole tenth of a second in one piece. A gap or a wrong sample inside it breaks the
    // match, while silence before and after does not matter.
    const QByteArray expected =
        QByteArray(reinterpret_cast<const char*>(leftOnly.data()), sizeof leftOnly).repeated(4410);
    EXPECT_TRUE(eventually([&] { return files::read(output).value_or(QByteArray()).contains(expected); }));
}

TEST_F(MediaTest, TheDeviceSleepsThroughSilenceAndWakesForTheNextSound)
{
    const QString output = temporaryPath(u"device.raw"_s);
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    const auto written = [&] { return files::read(output).value_or(QByteArray()); };
    // Asleep means that the file has content and does not grow for 300 ms. Without the first
    // condition a device that had not started would pass.
    const auto fallsAsleep = [&] {
        return eventually([&] {
            const qsizetype before = written().size();
            QThread::msleep(300);
            return before > 0 && written().size() == before;
        });
    };
    ASSERT_EQ(tone.length(), 100ms);
    ASSERT_TRUE(fallsAsleep());

    ASSERT_TRUE(tone.play());
    // True as soon as one byte is not zero, which silence alone cannot give.
    EXPECT_TRUE(eventually([&] { return written().count('\0') < written().size(); }));
    wait(1s);
    // And the test's end must not hang on the sleeping device.
    EXPECT_TRUE(fallsAsleep());
}

TEST_F(MediaTest, WithoutASoundCardSoundsEndOnTime)
{
    // No driver has this name, so no device opens and the sounds must run on the test clock.
    qputenv("SDL_AUDIODRIVER", "no such card");
    // One repeat of the 100 ms tone makes 200 ms, hence nothing at 199 ms and the end one
    // millisecond later.
    const auto twice = tone.play({}, 1);
    const auto stopped = tone.play();
    ASSERT_TRUE(twice && stopped);
    events.listen(*twice, {event::soundComplete});
    events.listen(*stopped, {event::soundComplete}, "stopped ");
    // A stopped sound must not report an end. The prefix would show whose event it was.
    stopped->stop();

    wait(199ms);
    EXPECT_THAT(events.take(), ElementsAre());
    wait(1ms);
    EXPECT_THAT(events.take(), ElementsAre("soundComplete"));

    const auto last = Sound(chime).play();
    ASSERT_TRUE(last);
    stopAllSounds();
    EXPECT_FALSE(last->isPlaying());
    EXPECT_EQ(theClock().timeUntilNextJob(), std::nullopt);
}

TEST_F(MediaTest, DamagedSoundsAreReported)
{
    // An MP3 and a WAV file, each in its four damaged forms.
    for (const QString& whole : {chime, tone.url()}) {
        for (const QString& url : damagedForms(whole)) {
            Sound sound(url);
            events.listen(sound, {event::complete, event::failed});
            sound.load();
            wait(1ms);
            EXPECT_THAT(events.take(), ElementsAre("failed")) << url.toStdString();
            EXPECT_FALSE(sound.play()) << url.toStdString();
        }
    }
}

bool ffmpegIsLoaded()
{
    // Linux lists here the files mapped into the process, loaded libraries among them. If the list
    // cannot be opened, the answer is false.
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libavcodec.so");
}

TEST_F(MediaTest, AVideoPlaysWithItsSoundToTheEndAndLetsFFmpegGo)
{
    const auto video = stage().add<VideoPlayer>("video", stageArea.size());
    events.listen(*video, {event::playing, event::complete, event::failed});
    video->play(intro);

    // Two pictures 2 s apart must differ, which shows that frames advance, and "playing" must have
    // come just once.
    wait(500ms);
    const QImage early = picture();
    wait(2s);
    EXPECT_FALSE(picture() == early);
    EXPECT_THAT(events.take(), ElementsAre("playing"));
    EXPECT_THAT(playedNames(), ElementsAre(u"silben"_s));
    EXPECT_TRUE(ffmpegIsLoaded());
    wait(3s);
    EXPECT_THAT(events.take(), ElementsAre("complete"));
    // The library has to be out of the process again once the video is over.
    EXPECT_FALSE(ffmpegIsLoaded());
}

TEST_F(MediaTest, DamagedVideosAreReportedAtOnce)
{
    VideoPlayer video(stageArea.size());
    events.listen(video, {event::playing, event::complete, event::failed});
    // The sound file is whole but is no video, so it must fail like the damaged ones. One player
    // takes all the files in turn, so a failure must not spoil the next attempt.
    for (const QString& url : damagedForms(intro) + QStringList{chime}) {
        video.play(url);
        wait(100ms);
        EXPECT_THAT(events.take(), ElementsAre("failed")) << url.toStdString();
    }
}

} // namespace
} // namespace tavin
