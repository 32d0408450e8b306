/*
 * Follows a canvas from its launch through loading, init, explanation and start to its end, along
 * with failures and interruptions on the way. launch() sets the manager up and begins the showing,
 * the tests let time pass, and probe() tells which steps the probe canvas has reached. The pixel
 * at aufLeinwand shows whether the black cover still lies over the canvas.
 */
#include "engine/frames/menue.h"
#include "engine_test.h"
#include "runtime/window/stage_window.h"

namespace tavin {
namespace {

using testing::ElementsAre;

constexpr QPointF aufLeinwand{60, 30};

class ShowSequenceTest : public test::EngineTest {
protected:
    void launch(std::string name, LaunchParameters parameter = {}, bool erklaerung = false)
    {
        // Clears what an earlier launch left behind, so it has to come before the new settings.
        // einblenden() comes last because it works with them.
        manager.zuruecksetzen();
        manager.name = std::move(name);
        manager.initParameter = std::move(parameter);
        manager.dialog.erklaerung.beimEinblendenAnzeigen = erklaerung;
        manager.setEnde([this] { ++ended; });
        manager.einblenden();
    }

    /// What the probe canvas has reported since the last call.
    QStringList probe()
    {
        // Empties the whole trace, including entries that are not from the probe. Some tests call
        // it just to forget what happened so far.
        return std::exchange(traceEntries, {}).filter(u"probe: "_s).replaceInStrings(u"probe: "_s, QString());
    }

    int ended = 0;
};

TEST_F(ShowSequenceTest, AModuleIsLoadedExplainedStartedAndEnded)
{
    launch("probe_leinwand", {{"seiten", 3}}, true);
    // The module is made early, but init() runs only at 600 ms. Until then the cover is black.
    wait(599ms);
    EXPECT_EQ(pixel(aufLeinwand), 0x000000U);
    EXPECT_THAT(probe(), ElementsAre(u"gemacht"_s));
    wait(1ms);
    EXPECT_THAT(probe(), ElementsAre(u"init"_s));

    ASSERT_TRUE(engine.waitForDialog());
    EXPECT_EQ(pixel(aufLeinwand), 0x00AA00U);
    EXPECT_THAT(playedNames(), ElementsAre(u"spielAbgestuerzt"_s));
    // Neither the click nor the key may get through to the canvas while the dialog is up. The same
    // click counts once the dialog has gone and start() has run.
    click(aufLeinwand);
    pressKey(Qt::Key_Return);
    EXPECT_THAT(probe(), ElementsAre());
    wait(500ms);
    click(aufLeinwand);
    EXPECT_THAT(probe(), ElementsAre(u"start"_s, u"klick"_s));

    EXPECT_EQ(find<Seitenzaehler>("mn/seitenzaehler").von(), 3);
    EXPECT_FALSE(isShown("mn/drucktasterTon"));
    click("mn/drucktasterOk");
    EXPECT_EQ(ended, 1);

    launch("probe_leinwand");
    wait(2s);
    // No "gemacht" this time: the second launch takes the canvas that is already there, and
    // without an explanation it starts by itself.
    EXPECT_THAT(probe(), ElementsAre(u"init"_s, u"start"_s));

    wait(5s);
    const int paintings = window().paintCount();
    wait(10s);
    // A canvas at rest must cause no painting and leave no job on the clock.
    EXPECT_EQ(window().paintCount(), paintings);
    EXPECT_EQ(theClock().timeUntilNextJob(), std::nullopt);
}

TEST_F(ShowSequenceTest, ACanvasThatFailsIsExcusedByBenAndTriedAgainLater)
{
    const QString geht = u"Dieses Spiel geht leider gerade nicht."_s;
    const std::tuple<const char*, QString, QString> cases[] = {
        {"UE_fehlt", {}, u"Dieses Spiel ist nicht installiert."_s},
        {"probe_leinwand", u"init"_s, geht},
        {"probe_leinwand", u"zahl"_s, geht},
        {"probe_leinwand", u"spaeter"_s, geht},
        {"probe_leinwand", u"start"_s, geht},
    };
    for (const auto& [name, wirft, text] : cases) {
        // The count would otherwise run on through the five cases.
        ended = 0;
        launch(name, {{"wirft", wirft}});
        ASSERT_TRUE(engine.waitForDialog());
        EXPECT_EQ(dialogText(), text);
        EXPECT_TRUE(ui.dialogManager().instanz->sprecher()->hakenRechts);
        EXPECT_NE(pixel(aufLeinwand), 0x000000U);
        answerDialog();
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(ui.ebenen().menue->istAktiv());
    }
    // Only "spaeter" ends up here, since it throws from a timer. What the hooks throw is caught on
    // the way. The exchange also empties the list.
    EXPECT_THAT(std::exchange(uncaughtErrors(), {}), ElementsAre(u"probe broke"_s));

    probe();
    launch("probe_leinwand");
    wait(2s);
    // After a failure the canvas is made anew, hence "gemacht" again.
    EXPECT_THAT(probe(), ElementsAre(u"gemacht"_s, u"init"_s, u"start"_s));
}

TEST_F(ShowSequenceTest, ANewShowingDropsTheRunningOneAtAnyStep)
{
    // Interrupts at 0, 130 and so on up to 1300 ms, 11 points that fall before, during and after
    // the probe's init().
    for (Duration after = 0ms; after < 1400ms; after += 130ms) {
        launch("probe_leinwand");
        wait(after);
        const auto zweite = std::make_shared<Leinwand>();
        events.listen(*zweite, {ereignis::initBeendet});
        // The probe may have started by now, which is fine. Only a start after the change would be
        // wrong.
        probe();

        engine.show(zweite);
        wait(2s);
        EXPECT_THAT(probe(), testing::Not(testing::Contains(u"start"_s))) << after.count();
        EXPECT_THAT(events.take(), ElementsAre("initBeendet")) << after.count();
        EXPECT_TRUE(zweite->isShown() && ui.ebenen().menue->istAktiv()) << after.count();
    }
}

TEST_F(ShowSequenceTest, TheCanvasThatIsLeftCannotLiftTheCover)
{
    const auto alte = std::make_shared<Leinwand>();
    engine.show(alte);
    launch("probe_leinwand");
    wait(200ms);
    alte->aktivieren();
    // 200 + 350 = 550 ms is still short of the 600 ms at which init() runs, so the cover has to be
    // there.
    wait(350ms);
    EXPECT_EQ(pixel(aufLeinwand), 0x000000U);
}

TEST_F(ShowSequenceTest, ZoomedOutTheCoverStaysWithinTheArea)
{
    resizeWindow({1920, 1080});
    stage().setScaleMode(Stage::ScaleMode::NoScale);
    ui.starter().setScale(0.5);
    launch("probe_leinwand");
    wait(550ms);
    // At half size, 800 by 600 becomes 400 by 300. This point is just inside the corner, the next
    // one far outside.
    EXPECT_EQ(pixel({390, 290}), 0x000000U);
    EXPECT_NE(pixel({900, 290}), 0x000000U);
}

TEST_F(ShowSequenceTest, TheHookRunsBeforeTheExplanation)
{
    const auto leinwand = std::make_shared<Leinwand>();
    // The hook clears itself, so an empty preerklfunc shows that it ran. The explanation then
    // waits for preerklfuncBeendet, however long that takes.
    leinwand->preerklfunc = [&] { leinwand->preerklfunc = nullptr; };
    manager.instanz = leinwand;
    manager.einblenden();
    wait(5s);
    EXPECT_FALSE(leinwand->preerklfunc);
    EXPECT_FALSE(ui.dialogManager().istOffen());

    leinwand->dispatch(ereignis::preerklfuncBeendet);
    EXPECT_EQ(dialogText(), u"Leinwand.dialog.erklaerung.text.inhalt:String"_s);
    answerDialog();
    EXPECT_FALSE(manager.blendetEin());
}

TEST_F(ShowSequenceTest, AskingForHelpTwiceLeavesTheCanvasItsKeys)
{
    launch("probe_leinwand");
    wait(2s);
    // The second click comes while the first dialog is still open. One answer must be enough to
    // give the keys back to the canvas.
    for (int i = 0; i < 2; ++i) {
        click("mn/schaltflaecheHilfe");
        ASSERT_TRUE(engine.waitForDialog());
    }
    answerDialog();
    probe();
    pressKey(Qt::Key_Space);
    EXPECT_THAT(probe(), ElementsAre(u"taste"_s));
}

} // namespace
} // namespace tavin
