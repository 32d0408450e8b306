/*
 * Checks how the starter fits itself to the screen and reacts to keys and touch. On the desktop a
 * zoom works by keys about the middle of the stage, and leaving full screen resets it. As a tablet
 * module, the starter comes through ModuleLoader, goes on the stage when loading completes, and
 * then reports taps and swipes as sidebar events.
 */
#include "runtime/modules/module_loader.h"
#include "session/tavin_session.h"
#include "starter/tavin2_starter_korvel_app.h"
#include "support/stage_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using Display = test::StageTest;

TEST_F(Display, DesktopZoomsAboutTheMiddleWithinItsLimits)
{
    const auto starter = stage().add<Container>("stt");
    const DesktopZoom zoom(*starter, {1920, 1080});
    // The start scale is 1.8, as 1080 / 600 is smaller than 1920 / 800. Keeping the middle (400,
    // 300) in place then needs 400 - 1.8 * 400 = -320 and 300 - 1.8 * 300 = -240.
    EXPECT_EQ(starter->position(), QPointF(-320, -240));

    // Each call goes on from the scale the last one left, so the order of the expectations below
    // matters.
    const auto scaleAfter = [&](Qt::Key key, int times,
                                Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        for (int i = 0; i < times; ++i)
            pressKey(key, modifiers);
        EXPECT_EQ(starter->localToStage({400, 300}), QPointF(400, 300));
        return starter->scaleX();
    };
    EXPECT_DOUBLE_EQ(scaleAfter(Qt::Key_Plus, 1, Qt::NoModifier), 1.8);
    EXPECT_DOUBLE_EQ(scaleAfter(Qt::Key_Plus, 1), 1.9);
    // Three steps of 0.1 from 1.9 would reach 2.2, but the limit is 2. Likewise twenty steps down
    // from 1.8 end at 0.3.
    EXPECT_DOUBLE_EQ(scaleAfter(Qt::Key_Plus, 3), 2);
    EXPECT_DOUBLE_EQ(scaleAfter(Qt::Key_0, 1), 1.8);
    EXPECT_DOUBLE_EQ(scaleAfter(Qt::Key_Minus, 20), 0.3);
    EXPECT_DOUBLE_EQ(scaleAfter(Qt::Key_Space, 1), 1.8);
}

TEST_F(Display, DesktopStartsInFullScreenAndFitsTheWindowAfterLeavingIt)
{
    const auto starter = stage().add<Tavin2StarterKorvel_App>("stt");
    wait(1ms);
    EXPECT_TRUE(stage().isFullScreen());
    EXPECT_EQ(stage().scaleMode(), Stage::ScaleMode::NoScale);
    EXPECT_EQ(StarterBasis::getAllGamesNameSchuelerauswertung(false), "allGames_2015_nofoerder");
    starter->setScale(1.5);

    stage().setFullScreen(false);
    wait(1ms);
    EXPECT_EQ(stage().scaleMode(), Stage::ScaleMode::ShowAll);
    EXPECT_EQ(starter->scaleX(), 1);
    EXPECT_EQ(starter->position(), QPointF());
}

TEST_F(Display, LoadedAsAModuleOnATabletItSlidesTheSidebarByTapsAndSwipes)
{
    ModuleLoader loader;
    loader.on(event::complete, this, [&loader] {
        // The flag is set before the object goes on the stage. With it, full screen uses ShowAll,
        // where the desktop starter uses NoScale.
        dynamic_cast<StarterBasis&>(*loader.content()).setUseSoftKeyboard(true);
        stage().addChild(loader.content());
    });
    stage().enableSwipes();
    loader.load(TavinSession::appRoot(), "Tavin2StarterKorvel_App");
    ASSERT_TRUE(waitUntil([] { return stage().isFullScreen(); }, 1s));
    EXPECT_EQ(stage().scaleMode(), Stage::ScaleMode::ShowAll);

    test::EventLog log;
    log.listen(*StarterBasis::instance(), {StarterBasis::showsidebar, StarterBasis::hidesidebar});
    for (const double x : {15, 60, 300})
        tap(QPointF(x, 300));
    EXPECT_THAT(log.take(), ElementsAre("showsidebar", "hidesidebar"));

    swipe({10, 300}, {100, 300});
    // One swipe may announce the sidebar more than once. Each() alone would also accept an empty
    // log, hence Contains().
    EXPECT_THAT(log.take(), testing::AllOf(testing::Contains("showsidebar"), testing::Each("showsidebar")));
    swipe({250, 300}, {60, 300});
    EXPECT_THAT(log.take(), ElementsAre());
    swipe({150, 300}, {40, 300});
    EXPECT_THAT(log.take(), ElementsAre("hidesidebar"));
}

} // namespace
} // namespace tavin
