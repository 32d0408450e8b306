/*
 * Exercises the teacher tools before any storage callback is connected, when they can show only
 * their own sample games and pupils, and then the film player inside them. The first tests click
 * buttons by name and compare single pixels of the stage before and after. The PlayerTest cases
 * start with a film that is already loaded, and judge it by waiting multiples of framePeriod and
 * reading the frame number. Waiting is what moves the film on, so the order of waits and clicks
 * decides the expected numbers.
 */
#include "teacher/look/custom_application_skin.h"
#include "teacher/players/movieplayer.h"
#include "teacher/results/schuelerauswertung.h"
#include "teacher/tools_test.h"
#include "teacher/users/benutzerverwaltung.h"

#include <QSlider>

namespace tavin::test {
namespace {

TEST_F(StandAloneTest, ShowsAllGamesAndWaitsForResultsThatNeverCome)
{
    savePicture(u"teacher_bar"_s);
    teacher.click(u"btn_auswertung"_s);
    EXPECT_EQ(tools->schuelerauswertung()->games().at(2).name, u"Lesetext_foerder"_s);
    savePicture(u"teacher_all_games"_s);
    teacher.clickTile(1);
    // No getGameResults callback is set in this fixture, so the view stays in its loading state
    // and the grid must not appear.
    EXPECT_TRUE(teacher.sees(u"loading"_s));
    EXPECT_FALSE(teacher.sees(u"grid"_s));
}

TEST_F(StandAloneTest, ListsThreeSamplePupilsWhoCannotBeRenamed)
{
    teacher.click(u"btn_benutzer"_s);
    EXPECT_EQ(tools->benutzerverwaltung()->users().size(), 3U);
    EXPECT_FALSE(teacher.sees(u"editplayers"_s));
}

TEST_F(StandAloneTest, AButtonChangesOnlyWhilePressedOrDisabled)
{
    resizeWindow({1366, 768});
    QWidget& button = teacher.widget(u"btn_benutzer"_s);
    // The point is worked out once and reused for every reading, so a changed colour can only come
    // from the button's state.
    const QPointF plate = teacher.onStage(button, {100, 6});
    const std::uint32_t up = pixel(plate);
    moveTo(plate);
    // Merely pointing at the button must leave its colour alone.
    EXPECT_EQ(pixel(plate), up);
    press(plate);
    EXPECT_NE(pixel(plate), up);
    release({5, 5});
    EXPECT_EQ(pixel(plate), up);

    button.setEnabled(false);
    wait(1ms);
    // A disabled button is expected to look half transparent: its red is the mean of its normal
    // red and the sky's. With 200 over 100, that would be 150, give or take 2 for rounding.
    EXPECT_NEAR(qRed(pixel(plate)), (qRed(up) + theme::sky.red()) / 2, 2);
}

TEST_F(StandAloneTest, TheSkinKeepsOneControlBarInItsBackgroundColour)
{
    CustomApplicationSkin& skin = tools->skin();
    skin.setControlBarShown(true);
    const QWidget* bar = skin.controlBarGroup();
    skin.setControlBarShown(false);
    skin.setControlBarShown(true);
    skin.setBackgroundColor(QColor(0x123456));
    wait(1ms);
    // Hiding and showing again must bring back the same group, hence the comparison of pointers.
    EXPECT_EQ(skin.controlBarGroup(), bar);
    EXPECT_EQ(pixel({400, 10}), 0x123456U);
}

class PlayerTest : public StandAloneTest {
protected:
    // The film arrives some time after the click. The wait keeps frame() and slider() from reading
    // a film that is still null, and if it fails, googletest skips the test body.
    void SetUp() override
    {
        teacher.click(u"btn_movieplayer"_s);
        ASSERT_TRUE(waitUntil([&] { return player().movie() != nullptr; }));
    }

    Movieplayer& player() const { return *tools->player(); }
    int frame() const { return player().movie()->currentFrame(); }
    int slider() const { return teacher.widget<QSlider>(u"timeBar"_s).value(); }
    // A sound from outside the film. The tests start it to find out whether the player silences it
    // or lets it run.
    static auto startSound() { return Sound(u"app:/mp3/effekte/Tavin2Drucktaster_snd.mp3"_s).play({}, 99); }
};

TEST_F(PlayerTest, PausesPlaysOnAndStops)
{
    wait(130 * framePeriod);
    savePicture(u"teacher_player"_s);
    auto sound = startSound();
    teacher.click(u"playBtn"_s);
    const int pausedAt = frame();
    wait(1s);
    // 130 periods have passed, so more than 120 frames allows for a slow start. The second of
    // waiting after the click would move a film that had not really paused.
    EXPECT_GT(pausedAt, 120);
    EXPECT_EQ(frame(), pausedAt);
    EXPECT_EQ(slider(), pausedAt);
    EXPECT_FALSE(sound->isPlaying());

    sound = startSound();
    teacher.click(u"playBtn"_s);
    wait(2 * framePeriod);
    // Playing goes on from the paused frame: if it stopped at 128, it stands at 130 two periods
    // later.
    EXPECT_EQ(frame(), pausedAt + 2);
    EXPECT_TRUE(sound->isPlaying());

    tools->stopMoviep();
    wait(framePeriod);
    // Frames count from 1, so a stopped film puts the slider at 1 and not at 0.
    EXPECT_EQ(slider(), 1);
    EXPECT_FALSE(player().showsPauseIcon());
    EXPECT_EQ(tools->player2015(), nullptr);
}

TEST_F(PlayerTest, TheSliderStartsItAndTheLastFrameEndsIt)
{
    teacher.click(u"stopBtn"_s);
    wait(framePeriod);
    const QWidget& bar = teacher.widget(u"timeBar"_s);
    drag(teacher.onStage(bar, {15, 24}), teacher.onStage(bar, {480, 24}));
    EXPECT_GT(frame(), 400);
    EXPECT_TRUE(player().showsPauseIcon());

    wait(2s);
    EXPECT_EQ(frame(), player().movie()->totalFrames());
    // This sound begins after the last frame has been reached, and it must be silenced all the
    // same.
    const auto sound = startSound();
    wait(framePeriod);
    EXPECT_FALSE(sound->isPlaying());

    teacher.click(u"playBtn"_s);
    wait(framePeriod);
    // At the end there is nothing left to resume, so the play button starts from the first frame.
    EXPECT_EQ(frame(), 1);
}

TEST_F(PlayerTest, RefreshingRestartsItOnceAndAnotherViewHidesIt)
{
    wait(1s);
    teacher.click(u"playBtn"_s);
    tools->refreshBW();
    EXPECT_FALSE(isShown("movie"));
    tools->refreshMoviep();
    wait(10 * framePeriod);
    EXPECT_TRUE(isShown("movie"));
    // The film had run for a second before its pause. A frame near 10 after ten periods shows that
    // it began again from the start and did not resume.
    EXPECT_NEAR(frame(), 10, 1);
}

} // namespace
} // namespace tavin::test
