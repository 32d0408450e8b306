/*
 * Checks what greets the user at a start and what the start page offers afterwards. Explanations
 * and the tablet's welcome come once and are remembered across starts, so two of the tests start
 * the program again on the same storage. What the sidebar offers depends on the kind of host.
 */
#include "mainui/main_ui_test.h"
#include "runtime/core/files.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace tavin::test {
namespace {

using Start = MainUiTest;
using testing::Contains;

TEST_F(Start, SilExplainsTheStartPageOnceAndThenTheScreenRests)
{
    start();
    EXPECT_TRUE(dialogText().endsWith(u"Viel Spaß"));
    EXPECT_THAT(playedNames(), Contains(u"Tavin2ModulUiKorvel_sound1003bClass"_s));
    savePicture(u"erklaerung_startseite"_s);
    closeDialog();
    EXPECT_EQ(find<TextField>("benutzername/tf").text(), u"Kind 1"_s);
    EXPECT_FALSE(isShown("mn/drucktasterSchliessen"));
    wait(10s);
    // No pending job at all means that no animation or timer keeps waking an idle start page.
    EXPECT_EQ(theClock().timeUntilNextJob(), std::nullopt);

    start();
    EXPECT_FALSE(hasDialog());
    use("schaltflaecheHilfe");
    settle();
    EXPECT_TRUE(dialogText().endsWith(u"Viel Spaß"));
}

TEST_F(Start, ATabletsFirstStartWelcomesTheParentsAndAsksForTheEdition)
{
    start({.tablet = true});
    EXPECT_TRUE(dialogText().startsWith(u"Herzlich willkommen!"));
    savePicture(u"willkommen"_s);
    closeDialog();
    use("foerderAnSf");
    use("dialogAusSf");
    use("optionsfenster/drucktasterOk");
    settle();

    // That it is due was decided before the window opened.
    EXPECT_TRUE(dialogText().endsWith(u"Viel Spaß"));
    EXPECT_THAT(playedNames(), Contains(u"Tavin2ModulUiKorvel_sound1003bClass_touch"_s));
    savePicture(u"erklaerung_tablet"_s);
    closeDialog();
    EXPECT_TRUE(isShown("standard_dsmenu"));
    EXPECT_FALSE(isShown("drucktasterBeenden"));

    // With the menu set to come first, page 1 opens without its primer text, so one close leads
    // back to the start page.
    chooseOptions({"menueAnSf"});
    openPage(1);
    closeCanvas();
    EXPECT_FALSE(hasDialog() || isShown("optionsfenster"));
    start({.tablet = true});
    EXPECT_FALSE(hasDialog() || isShown("optionsfenster"));
}

TEST_F(Start, TheSidebarQuitsTheDesktopProgram)
{
    EventLog log;
    // Listening begins before the start, so a quit sent too early would be logged as well and
    // break the match.
    log.listen(stage(), {event::quit});
    startAtStartPage(quiet);
    useSidebar("drucktasterBeenden");
    EXPECT_THAT(log.take(), testing::ElementsAre(event::quit));
}

TEST_F(Start, AnotherHostOffersNeitherQuitNorUserSwitch)
{
    files::setInstalledApplication(false);
    startAtStartPage(quiet);
    EXPECT_TRUE(isShown("drucktasterOptionen"));
    EXPECT_FALSE(isShown("drucktasterBeenden") || isShown("drucktasterBenutzerwechsel"));
}

TEST_F(Start, OnlyTheImprintsOwnHelpButtonLeadsToThePictureCredits)
{
    startAtStartPage(quiet);
    use("schaltflaecheLogo");
    settle();
    EXPECT_TRUE(dialogText().startsWith(u"Impressum"));
    savePicture(u"impressum"_s);
    closeDialog("drucktasterHilfe");
    ASSERT_TRUE(waitUntil([&] { return hasDialog(); }, 2s));
    EXPECT_TRUE(dialogText().startsWith(u"Bildnachweis"));
    savePicture(u"bildnachweis"_s);
    closeDialog();

    use("schaltflaecheLogo");
    settle();
    pressKey(Qt::Key_Return);
    settle();
    // The imprint was closed by key, so its lead to the credits must be gone; another dialog's
    // help button shows that none is left over. The wait below is longer than the 2 s allowed
    // above, or a late dialog could slip by.
    ui().dialogManager().einblenden({.drucktaster = {.hilfe = true}});
    settle();
    closeDialog("drucktasterHilfe");
    EXPECT_FALSE(waitUntil([&] { return hasDialog(); }, 3s));
}

} // namespace
} // namespace tavin::test
