/*
 * Tests how the program hosts the teacher tools: loading them, leaving them, and passing keys and
 * the chosen pupil between the two sides. The tests open the tools through the sidebar, act in
 * them through `teacher`, and then look at the menu bar, the options or the stage. Several of them
 * switch the program away and back, which closes the tools without a press on their close button.
 */
#include "classroom/classroom_test.h"
#include "session/teacher_tools.h"

#include <QFile>

namespace tavin::test {
namespace {

class HostTest : public ClassroomTest {
protected:
    const TeacherTools& tools() const { return find<TeacherTools>("application"); }
};

TEST_F(HostTest, HoweverTheUserManagementLeavesTheNewPupilIsLoaded)
{
    startAtStartPage({.programtype = 2});
    // Kind 1 gets the older edition. Kind 2 is switched to it too, and then back.
    chooseOptions({"foerderAnSf"});
    openUsers();
    teacher.click(u"row1"_s);
    teacher.click(u"closeButton"_s);
    EXPECT_TRUE(options().foerder) << "a new pupil takes the options in force";
    chooseOptions({"foerderAusSf"});

    // Four ways to leave the user management: its close button, the options, the pupils' results,
    // and switching away from the program. None of them may lose the row chosen just before.
    const std::function<void()> waysOut[] = {
        [&] { teacher.click(u"closeButton"_s); },
        [&] { chooseOptions({}); },
        [&] {
            openResults();
            // This is turn 2 of the loop, which chose row 0, so the results must already belong to
            // Kind 1.
            EXPECT_EQ(tools().username, u"Kind 1"_s);
            EXPECT_EQ(tools().allGamesName, u"allGames_nofoerder"_s);
            teacher.click(u"back"_s);
        },
        [&] {
            deactivate();
            activate();
        },
    };
    for (int turn = 0; const auto& leave : waysOut) {
        SCOPED_TRACE(turn);
        // Rows alternate 0, 1, 0, 1. Kind 2 is in force before the loop, so each way out has a
        // real change of pupil to carry over.
        const int row = turn++ % 2;
        openUsers();
        teacher.click(u"row%1"_s.arg(row));
        leave();
        EXPECT_FALSE(isShown("application"));
        EXPECT_EQ(nameInMenuBar(), u"Kind %1"_s.arg(row + 1));
        EXPECT_EQ(options().foerder, row == 0);
    }
}

TEST_F(HostTest, TheConfigurationDecidesWhoIsListedAndRenamed)
{
    startAtStartPage({.programtype = 1});
    openUsers();
    // Rows count from 0, so row2 without row3 means three pupils.
    EXPECT_TRUE(teacher.sees(u"row2"_s));
    EXPECT_FALSE(teacher.sees(u"row3"_s));
    EXPECT_TRUE(teacher.sees(u"editplayers"_s));
    savePicture(u"classroom_three_pupils"_s);

    startAtStartPage({.programtype = 3, .lehrertool = true});
    openUsers();
    EXPECT_TRUE(teacher.sees(u"row29"_s));
    EXPECT_FALSE(teacher.sees(u"editplayers"_s));
}

TEST_F(HostTest, TheModuleFileIsNeededOnlyAtTheFirstUseAndMayBeMissing)
{
    // The module is taken away before the start, yet nothing may be reported until a sidebar
    // button needs it. Both buttons are then tried, and the program must still open a page
    // afterwards.
    ASSERT_TRUE(QFile::remove(installed(u"modul/aui/BrisolantumToolModule.so"_s)));
    startAtStartPage({.programtype = 2});
    EXPECT_FALSE(traced(u"BrisolantumToolModule"_s));

    useSidebar("drucktasterSchuelerauswertung");
    wait(1s);
    useSidebar("drucktasterBenutzerwechsel");
    wait(1s);
    EXPECT_TRUE(traced(u"BrisolantumToolModule"_s));
    moveTo({400, 580});
    wait(1s);
    openPage(1);
    EXPECT_TRUE(onPageMenu());
}

TEST_F(HostTest, ASecondPressWhileItLoadsChoosesTheView)
{
    startAtStartPage({.programtype = 2});
    useSidebar("drucktasterSchuelerauswertung");
    // There is no wait between the two presses, so the second arrives while the first is still
    // being served. The view asked for last has to win.
    click("hm/drucktasterBenutzerwechsel");
    EXPECT_TRUE(waitUntil([&] { return teacher.sees(u"benutzerverwaltung"_s); }));
}

TEST_F(HostTest, KeysTypedIntoANameReachNothingBehindTheToolsNorTheToolsOnceTheyAreGone)
{
    startAtStartPage({.programtype = 2});
    openPage(3);
    openUsers();
    teacher.click(u"editplayers"_s);
    teacher.typeName(0, u"Mia"_s);
    // Return confirms the name in the tools. If it also reached the stage, the page menu behind
    // might start something.
    pressKey(Qt::Key_Return);
    wait(2s);
    EXPECT_TRUE(onPageMenu());

    deactivate();
    activate();
    // The tools went away with the switch, so these letters must end up nowhere. The name is still
    // Mia when the tools have been opened and closed again.
    type(u"xyz"_s);
    openUsers();
    teacher.click(u"closeButton"_s);
    teacher.click(u"closeButton"_s);
    EXPECT_EQ(nameInMenuBar(), u"Mia"_s);
}

TEST_F(HostTest, ALongNameInTheMenuBarGetsSmallerAndThenEndsInAnEllipsis)
{
    startAtStartPage({.programtype = 2});
    const auto rename = [&](const QString& name) {
        openUsers();
        teacher.click(u"editplayers"_s);
        teacher.typeName(0, name);
        // The first press leads from the names back to the list, the second leaves the tools.
        teacher.click(u"closeButton"_s);
        teacher.click(u"closeButton"_s);
        wait(1s);
        return find<TextField>("benutzername/tf").defaultFormat().size;
    };
    const auto& field = find<TextField>("benutzername/tf");
    EXPECT_EQ(rename(u"Mia"_s), 14);

    const QString longer = u"Jörg „Jo“ O'Brien-Ek"_s;
    EXPECT_LT(rename(longer), 14);
    EXPECT_EQ(nameInMenuBar(), longer);
    EXPECT_TRUE(field.textFits());

    const QString tooLong = u"Maximiliane Schneider-Wohlgemuth von Hohenstein"_s;
    // The size stops at 10, and a name that is still too wide is cut. What stands before the
    // ellipsis must be the unchanged beginning of the name.
    EXPECT_EQ(rename(tooLong), 10);
    EXPECT_TRUE(field.textFits());
    EXPECT_TRUE(nameInMenuBar().endsWith(u"…"_s));
    EXPECT_TRUE(tooLong.startsWith(nameInMenuBar().chopped(1))) << nameInMenuBar().toStdString();
}

TEST_F(HostTest, OnATabletANameIsTypedOnTheScreen)
{
    startAtStartPage({.tablet = true, .programtype = 2});
    openUsers();
    tap(teacher.centreOf(u"editplayers"_s));
    tap(teacher.centreOf(u"userName0"_s));
    wait(1s);
    // Six presses remove "Kind 1", which has six characters.
    for (int letter = 0; letter < 6; ++letter)
        tap("key_del");
    // Shift holds for one letter: the Ö comes out large, the z small, which gives "Öz".
    for (const auto key : {"key_shift", "key_Ö", "key_z"}) {
        tap(key);
        wait(1ms);
    }
    savePicture(u"classroom_tablet"_s);

    deactivate();
    activate();
    wait(1s);
    EXPECT_FALSE(isShown("keyboard")) << "it leaves with the tools";
    openUsers();
    tap(teacher.centreOf(u"closeButton"_s));
    tap(teacher.centreOf(u"closeButton"_s));
    EXPECT_EQ(nameInMenuBar(), u"Öz"_s);
}

} // namespace
} // namespace tavin::test
