/*
 * Follows a gap text from the pupil's mistakes to what the teacher reads about them, once with the
 * mouse and once on a tablet. One page is filled wrongly twice and the next one correctly, then
 * the result is looked up in the tools. After that the second pupil is renamed and chosen, must
 * have no results, and a switch back must bring the first pupil's again. What was dragged is
 * remembered as text and compared with the details shown.
 */
#include "classroom/classroom_test.h"
#include "exercise/fibelseiten/luecken/luecken_wort.h"

namespace tavin::test {
namespace {

constexpr int gapTextTile = 1;

class LessonTest : public ClassroomTest, public testing::WithParamInterface<bool> {
protected:
    bool onTablet() const { return GetParam(); }

    /// The gap marks of the page on screen that have a card, in reading order.
    std::vector<std::string> gaps() const
    {
        std::vector<std::string> marks;
        // The returned names, such as "l2", fit both the card "wort_l2" and its gap
        // "platzhalter_l2". Marks whose card is not shown are left out.
        for (char mark = '1'; mark <= '9'; ++mark) {
            if (isShown(std::string("wort_l") + mark))
                marks.push_back(std::string("l") + mark);
        }
        return marks;
    }

    /// Fills the gaps with the first three cards shifted round by `shift` places, has them checked,
    /// and tells what stood in the gaps.
    QString fillGaps(int shift)
    {
        const std::vector<std::string> marks = gaps();
        std::vector<std::string> cards = marks;
        // With shift 1 the cards l1 l2 l3 l4 l5 become l2 l3 l1 l4 l5, with shift 2 they become l3
        // l1 l2 l4 l5. The first three gaps are thus wrong in both cases, and differently. Shift 0
        // rotates an empty range and leaves the right order. At least three cards are needed for
        // the other shifts.
        std::rotate(cards.begin(), cards.begin() + shift, cards.begin() + (shift ? 3 : 0));
        QStringList words;
        for (std::size_t gap = 0; gap < marks.size(); ++gap) {
            const auto& card = find<LueckenWort>("wort_" + cards[gap]);
            // Cards that are already right are not dragged again; after the first mistake these
            // are the ones behind the first three. Their words still belong in the returned text.
            if (!card.istRichtig())
                drag(card.stageBounds().center(), centreOf("platzhalter_" + marks[gap]));
            words << card.getSolutionText();
        }
        use("mn/drucktasterOk");
        return words.join(u", ");
    }

    // With a mouse the name is typed directly, on a tablet it is tapped key by key. `keys` is used
    // only there and has to spell the same name, with "shift" before a capital.
    void rename(int row, const QString& name, std::initializer_list<std::string_view> keys)
    {
        if (!onTablet())
            return teacher.typeName(row, name);
        tap(teacher.centreOf(teacher.nameField(row).objectName()));
        wait(1s);
        // The length is read once, before the first deletion, because the field gets shorter with
        // every tap.
        for (auto letters = teacher.nameField(row).text().size(); letters > 0; --letters)
            tap("key_del");
        for (const std::string_view key : keys) {
            tap("key_" + std::string(key));
            wait(1ms);
        }
        wait(1s);
    }

    void switchTo(int row)
    {
        openUsers();
        teacher.click(u"row%1"_s.arg(row));
        teacher.click(u"closeButton"_s);
    }
};

TEST_P(LessonTest, TheTeacherFindsAPupilsMistakesUnderThatPupilOnly)
{
    startAtStartPage({.tablet = onTablet(), .programtype = 2});
    openPage(23);
    launch("icUeFibelseiten");
    // Read before a card is moved, in the order of the gaps, so this is the text the teacher
    // should see as the solution.
    QStringList solution;
    for (const std::string& mark : gaps())
        solution << find<LueckenWort>("wort_" + mark).getSolutionText();
    ASSERT_GE(solution.size(), 3);

    // The first mistake brings a dialog and the same page is tried again. After the second one the
    // exercise goes on to the next page by itself.
    const QString firstMistake = fillGaps(1);
    ASSERT_TRUE(waitUntil([&] { return hasDialog(); }));
    closeDialog();
    wait(5s);
    const QString secondMistake = fillGaps(2);
    wait(10s);
    // The second page goes well.
    fillGaps(0);
    ASSERT_TRUE(waitUntil([&] { return hasDialog(); }));
    closeDialog("drucktasterSchliessen");

    const auto expectTheMistakes = [&] {
        openResults();
        savePicture(u"lesson_tiles"_s);
        teacher.clickTile(gapTextTile);
        EXPECT_EQ(teacher.gridColumn(1), QStringList({u"Kapitel"_s, u"Doppelseite 23"_s}));
        // Row 0 of the column is its title. The run had one page right at once, none right at the
        // second try and one wrong twice, hence 1 · 0 · 1.
        EXPECT_EQ(teacher.gridColumn(3).at(1), u"1 · 0 · 1"_s);
        teacher.clickResult(0);
        EXPECT_EQ(teacher.detailLines().mid(7),
                  QStringList({u"Lösung:"_s, solution.join(u", "), u"1. Fehler:"_s, firstMistake,
                               u"2. Fehler:"_s, secondMistake}));
        savePicture(u"lesson_details"_s);
    };
    expectTheMistakes();

    // From the details straight to the names.
    // The on-screen keyboard offers letters only.
    const QString name = onTablet() ? u"Ömer Süß"_s : u"Ömer \"<b>\" O'Neill"_s;
    openUsers();
    teacher.click(u"editplayers"_s);
    rename(1, name, {"shift", "Ö", "m", "e", "r", "space", "shift", "S", "ü", "ß", "enter"});
    teacher.click(u"closeButton"_s);
    wait(1s);
    teacher.click(u"row1"_s);

    // The user management is not closed first: opening the results must be enough to make the
    // chosen pupil the current one.
    openResults();
    EXPECT_EQ(nameInMenuBar(), name);
    teacher.clickTile(gapTextTile);
    EXPECT_EQ(teacher.gridColumn(0).size(), 1) << "a title and no row";
    savePicture(u"lesson_second_pupil"_s);

    switchTo(0);
    // The same checks as before, to show that neither the renaming nor the other pupil's visit
    // changed this result.
    expectTheMistakes();
}

INSTANTIATE_TEST_SUITE_P(Devices, LessonTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "tablet" : "desktop"; });

} // namespace
} // namespace tavin::test
