/*
 * Works the list of pupils with clicks, strokes and keys, and compares what the view shows with
 * what the storage holds. Outside editing, a click on a row makes that pupil active, which BLID()
 * reports, and closeButton closes the view. While names are being edited, closeButton saves them
 * and returns to the list, and cancel drops them. Most checks therefore depend on which of the two
 * modes the clicks before them have left.
 */
#include "keyboard/virtual_keyboard.h"
#include "teacher/tools_test.h"
#include "teacher/users/benutzerverwaltung.h"

#include <QScrollBar>

namespace tavin::test {
namespace {

using testing::ElementsAre;

class UserViewTest : public ToolsTest {
protected:
    const Benutzerverwaltung& view() const { return *tools->benutzerverwaltung(); }
    // Asks the storage anew each time, so it tells what was really written, whatever the view
    // shows.
    QString storedName(int row) const { return storage->getUsers().at(row).name; }

    void edit()
    {
        openUsers();
        teacher.click(u"editplayers"_s);
    }

    void tapKey(std::string_view name)
    {
        tap(name);
        wait(1ms);
    }
};

TEST_F(UserViewTest, AClickAnywhereOnARowSwitchesThePupilAndADragDoesNot)
{
    openUsers();
    const std::vector<UserRow> users = storage->getUsers();
    // The three places lie near the left end, further in and near the right end of a row. Rows
    // count from 0, so row1 is users[1], the second pupil.
    for (const auto& [row, x] : {std::pair{1, 26}, {2, 100}, {3, 490}}) {
        click(teacher.onStage(teacher.widget(u"row%1"_s.arg(row)), {x, 25}));
        EXPECT_EQ(storage->BLID(), users[row].userId);
        EXPECT_EQ(view().users(), storage->getUsers());
    }
    for (int x = 180; x < 250; ++x)
        ASSERT_EQ(pixel(QPointF(x, 481)), theme::sky.rgb() & 0xFFFFFF) << "a name runs out of the list";
    savePicture(u"teacher_users"_s);

    // Four strokes of 310 pixels bring row29 into reach. They start on the list, so the later
    // check that users[3] is still active covers them as well.
    for (int stroke = 0; stroke < 4; ++stroke)
        swipe({400, 440}, {400, 130});
    stage().enableSwipes();
    swipe({195, 230}, {145, 232});
    EXPECT_EQ(storage->BLID(), users[3].userId) << "nor does the stroke that closes the sidebar";
    tap(teacher.centreOf(u"row29"_s));
    EXPECT_EQ(storage->BLID(), users[29].userId);

    teacher.click(u"closeButton"_s);
    EXPECT_THAT(closings.take(), ElementsAre("closeBW"));
}

TEST_F(UserViewTest, FollowsTheHostsSettings)
{
    tools->showItems = 3;
    tools->usersRenamable = false;
    openUsers();
    EXPECT_EQ(view().users().size(), 3U);
    EXPECT_FALSE(teacher.sees(u"editplayers"_s));
    const int active = storage->BLID();
    click(QPointF(400, 400));
    EXPECT_EQ(storage->BLID(), active) << "below the last row";
}

TEST_F(UserViewTest, StoresNamesAsTheyAreTypedAndCancelDropsThem)
{
    edit();
    type(u"x"_s);
    // Typing before any field was clicked must change nothing.
    EXPECT_EQ(teacher.nameField(0).text(), u"Kind 1"_s) << "no name has the focus yet";
    // Quotes, angle brackets and an apostrophe would be damaged if the name were pasted into SQL
    // or shown as rich text.
    teacher.typeName(1, u"Jürgen \"<b>\" O'Neill"_s);
    // Differs from "Kind 1" in row 0 only by its capital, so names that differ in case are no
    // duplicates.
    teacher.typeName(2, u"kind 1"_s);
    teacher.click(u"closeButton"_s);
    EXPECT_EQ(storedName(1), u"Jürgen \"<b>\" O'Neill"_s);
    EXPECT_EQ(storedName(2), u"kind 1"_s);
    // Closing while editing only leaves the editing, so no closeBW is sent.
    EXPECT_THAT(closings.take(), testing::IsEmpty());

    teacher.click(u"editplayers"_s);
    teacher.typeName(1, u"Emil"_s);
    teacher.click(u"cancel"_s);
    EXPECT_EQ(view().users().at(1).name, u"Jürgen \"<b>\" O'Neill"_s);
}

TEST_F(UserViewTest, HoldsTheFocusOnADuplicateUntilItIsMended)
{
    edit();
    teacher.typeName(0, u"Mia"_s);
    teacher.typeName(2, u"Mia"_s);
    teacher.click(u"userName4"_s);
    wait(1ms);
    type(u"x"_s);
    // The click on row 4 could not take the focus away: the "x" landed in row 2 after "Mia".
    // Backspace then restores the duplicate.
    EXPECT_EQ(teacher.nameField(2).text(), u"Miax"_s);
    pressKey(Qt::Key_Backspace);
    EXPECT_TRUE(teacher.sees(u"error2"_s));
    savePicture(u"teacher_duplicate"_s);
    teacher.click(u"closeButton"_s);
    EXPECT_TRUE(view().isEditing());
    // Nothing is saved while a duplicate stands, not even the new name in row 0, which came first.
    EXPECT_EQ(storedName(0), u"Kind 1"_s);

    // The focus is still at the end of row 2, so this makes "Mia B." without another click.
    type(u" B."_s);
    teacher.click(u"closeButton"_s);
    EXPECT_EQ(storedName(2), u"Mia B."_s);
    EXPECT_EQ(storedName(4), u"Kind 5"_s);
}

TEST_F(UserViewTest, CancelForgetsADuplicateAndSavingFindsOneThatWasNeverTouched)
{
    edit();
    teacher.typeName(1, u"Kind 1"_s);
    teacher.click(u"cancel"_s);
    teacher.click(u"editplayers"_s);
    // This saves and leaves the editing only if the cancelled duplicate was forgotten along with
    // its text.
    teacher.click(u"closeButton"_s);
    EXPECT_FALSE(view().isEditing());

    // Written past the view: row 25 gets the name of row 19, "Kind 20", though no field was
    // edited. Only a check of all names on saving can find this pair.
    ASSERT_TRUE(storage->saveUsers({{storage->getUsers().at(25).userId, u"Kind 20"_s}}));
    tools->benutzerverwaltung()->refresh();
    teacher.click(u"editplayers"_s);
    teacher.click(u"closeButton"_s);
    EXPECT_TRUE(view().isEditing());
    // A non-empty visible region shows that the mark is not clipped away, so the list must have
    // scrolled to row 19.
    EXPECT_FALSE(teacher.widget(u"error19"_s).visibleRegion().isEmpty());
}

TEST_F(UserViewTest, TypesWithTheOnScreenKeyboard)
{
    VirtualKeyBoard::registerClass();
    tools->useSoftKeyboard = true;
    edit();
    wait(1s);
    EXPECT_FALSE(isShown("keyboard")) << "it waits for a tap on a name";
    tap(teacher.onStage(teacher.nameField(6), {15, 20}));
    wait(1s);
    // The tap lands near the left edge, yet the cursor goes behind all six characters of "Kind 7".
    // Delete then takes the "7", and "ö" follows.
    EXPECT_EQ(teacher.nameField(6).cursorPosition(), 6);
    tapKey("key_del");
    tapKey("key_ö");
    EXPECT_EQ(teacher.nameField(6).text(), u"Kind ö"_s);
    // The field's centre must lie more than 25 pixels above the keyboard, or the keys would cover
    // the name being typed.
    EXPECT_LT(teacher.centreOf(u"userName6"_s).y(), find("keyboard").y() - 25);
    savePicture(u"teacher_keyboard"_s);

    tapKey("key_close");
    wait(1s);
    tap(teacher.onStage(teacher.nameField(6), {15, 20}));
    wait(1s);
    EXPECT_FALSE(isShown("keyboard")) << "a tap into the field that it left calls no keyboard back";
    EXPECT_EQ(teacher.nameField(6).cursorPosition(), 6);
    // Unlike the field that was just left, another field brings the keyboard back.
    tap(teacher.centreOf(u"userName5"_s));
    wait(1s);
    tapKey("key_l");
    tapKey("key_close");
    wait(1s);
    tap(teacher.centreOf(u"closeButton"_s));
    EXPECT_EQ(storedName(6), u"Kind ö"_s);
    EXPECT_TRUE(storedName(5).endsWith(u'l')) << storedName(5).toStdString();
}

TEST_F(UserViewTest, ARefusedWriteIsNotShownAsDone)
{
    openUsers();
    // SQLite now refuses writes but still answers reads, so the view can be compared with the
    // unchanged storage.
    storage->dbconnection().execute("PRAGMA query_only = ON");
    teacher.click(u"row1"_s);
    EXPECT_EQ(view().users(), storage->getUsers());
    // The click throws if no alert is shown, so it also proves that the failure was reported.
    teacher.click(u"alertOk"_s);

    teacher.click(u"editplayers"_s);
    teacher.typeName(1, u"Emil"_s);
    teacher.click(u"closeButton"_s);
    teacher.click(u"alertOk"_s);
    // The typed name stays in its field after the failed save, so it is not lost.
    EXPECT_EQ(teacher.nameField(1).text(), u"Emil"_s);
}

} // namespace
} // namespace tavin::test
