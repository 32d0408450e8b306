/*
 * Solves gap texts with the mouse. Marked words are blanked and wait as cards in a tray on the
 * left, from where the tests drag or click them into gaps. fill() places cards and check() has
 * them judged; other helpers read a card's place, its link to a gap and the colour of its outline.
 * A page allows two attempts and is then corrected before the next one follows. The final dialog
 * and the stored rows show how the attempts were counted.
 */
#include "engine/canvas/auswertungsymbol.h"
#include "exercise/fibelseiten/luecken/luecken_dummy_aufgabe.h"
#include "fibelseiten/fibel_fixture.h"

namespace tavin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t magenta = 0xFF00FF, yellow = 0xFFFF00, grey = 0xDDDDDD, black = 0x000000;
constexpr QPointF nowhere{750, 300};

/// Cards and gaps are named by the number of their mark.
class Luecken : public FibelTest {
protected:
    void showGaps(std::vector<TestKapitel::Seite> seiten, LaunchParameters parameter = {})
    {
        parameter.set("gametype", u"UE_lueckentexte"_s);
        show(std::move(seiten), parameter);
    }

    LueckenWort& card(int nummer) const { return find<LueckenWort>("wort_l" + std::to_string(nummer)); }
    QPointF cardAt(int nummer) const { return card(nummer).stageBounds().center(); }
    QPointF gap(int nummer) const { return card(nummer).luecke().center(); }
    std::uint32_t outline(int nummer) { return pixel({cardAt(nummer).x(), card(nummer).y()}); }
    bool waitsInTray(int nummer) const { return card(nummer).x() < 160 && !card(nummer).hitPlatzhalter(); }
    // Asks for both the link and the place, so a card that is linked but has not moved into the
    // gap fails.
    bool sitsIn(int nummer, int luecke) const
    {
        return card(nummer).hitPlatzhalter() == &card(luecke) &&
               card(nummer).position() == card(luecke).luecke().topLeft();
    }

    /// Drags card 1 into the first of these gaps, card 2 into the second... 0 leaves a card alone.
    void fill(std::initializer_list<int> gaps)
    {
        // The counter moves on for a 0 as well: {0, 2} leaves card 1 alone and drags card 2 into
        // gap 2.
        for (int nummer = 1; const int luecke : gaps) {
            if (luecke != 0)
                drag(cardAt(nummer), gap(luecke));
            ++nummer;
        }
    }
    void check() { click("mn/drucktasterOk"); }
    void solvePage()
    {
        // Each card knows its own gap, so this answers rightly whichever words were chosen. The
        // wait gives the next page or the dialog time to come.
        for (const auto& aufgabe : kapitel->aktuelleAufgaben)
            drag(aufgabe->stageBounds().center(), dynamic_cast<LueckenWort&>(*aufgabe).luecke().center());
        pressKey(Qt::Key_Return);
        wait(1s);
    }

    /// The final dialog without its colours and its two closing instructions.
    QString verdict()
    {
        const QString text = awaitDialog().remove(u'|');
        const QString closing = u"\nUm das Spiel noch mal zu starten, klicke auf den Daumen.\n"
                                u"Wenn du zurück zur Spiele-Auswahl willst, klicke auf das rote Männchen."_s;
        return text.endsWith(closing) ? text.chopped(closing.size()) : text;
    }

    static QStringList attempts()
    {
        return askDatabase("SELECT gameexercise_id || ': ' || result_text FROM attempt ORDER BY id");
    }
};

TEST_F(Luecken, SomeMarkedWordsAreBlankedAndWaitAsCards)
{
    showGaps({{.abdeckungen = 2}, {.abdeckungen = 1, .marken = 8}});
    EXPECT_TRUE(isShown("Seite_B"));
    EXPECT_EQ(pixel(TestKapitel::abdeckung(1).center()), print);

    int widest = 0;
    for (int nummer = 1; nummer <= 8; ++nummer) {
        // Which five of the eight words are blanked is left open, so the loop asks for each card
        // and expects plain print at the other marks.
        const bool chosen = isShown("wort_l" + std::to_string(nummer));
        EXPECT_EQ(pixel(TestKapitel::marke(nummer).center()), chosen ? paper : print) << nummer;
        if (!chosen)
            continue;
        // Marks widen with their number, so the last one chosen is the widest. With card 8 this is
        // 68, and the cards below start at x 92.
        widest = 60 + nummer;
        EXPECT_EQ(card(nummer).luecke(), TestKapitel::marke(nummer).adjusted(0, 9.75, 0, 5.75));
        EXPECT_EQ(pixel(cardAt(nummer)), print) << "the card shows the print that its gap hides";
    }
    ASSERT_EQ(kapitel->aktuelleAufgaben.size(), 5U);
    for (int z = 0; z < 5; ++z)
        EXPECT_EQ(kapitel->aktuelleAufgaben[z]->position(), QPointF(160 - widest, 150 + 40 * z));
}

TEST_F(Luecken, TheLaunchLimitsTheGapsOfEachPage)
{
    // Without parameters a page gets at most five gaps, and the sixth page none in spite of its
    // six marks. A luecken list limits page by page and leaves later pages without gaps. Debugging
    // lifts the limit of five.
    const std::pair<LaunchParameters, std::vector<std::size_t>> cases[] = {
        {{}, {3, 5, 0, 5, 5, 0}},
        {{{"luecken", std::vector{1, 7}}}, {1, 7, 0, 0, 0, 0}},
        {{{"debug", u"1"_s}}, {3, 8, 0, 6, 6, 0}},
    };
    for (const auto& [parameter, expected] : cases) {
        showGaps({{.marken = 3}, {.marken = 8}, {.lf1 = true}, {.marken = 6}, {.marken = 6}, {.marken = 6}},
                 parameter);
        std::vector<std::size_t> gaps;
        do
            gaps.push_back(kapitel->aktuelleAufgaben.size());
        while (kapitel->seiteweiter());
        EXPECT_EQ(gaps, expected);
    }
}

TEST_F(Luecken, ACardCarriedFromGapToGapFreesEachAgain)
{
    showGaps({{.marken = 3}});
    for (const auto& [from, to] : {std::pair(1, 2), {2, 1}}) {
        press(cardAt(3));
        moveTo(gap(from));
        EXPECT_EQ(outline(3), yellow);
        moveTo(gap(to));
        release(gap(to));
        EXPECT_TRUE(sitsIn(3, to));
        EXPECT_EQ(outline(3), black);

        // Card 3 only passed over this gap, so it must be free for card 1.
        fill({from});
        EXPECT_TRUE(sitsIn(1, from));
        // Straight onto a gap that is taken.
        press(cardAt(1));
        release(gap(to));
        EXPECT_TRUE(waitsInTray(1));
        EXPECT_EQ(outline(1), magenta);
        EXPECT_TRUE(sitsIn(3, to));
    }
}

TEST_F(Luecken, AClickedCardGoesIntoTheGapThatIsClickedNext)
{
    showGaps({{.marken = 3}});
    click(gap(1));
    click(cardAt(1));
    // A card dropped beside the gaps becomes the selected one, shown in magenta, and card 1 loses
    // the selection.
    drag(cardAt(2), nowhere);
    EXPECT_EQ(outline(1), black);
    EXPECT_EQ(outline(2), magenta);

    const QPointF underline(gap(3).x(), card(3).luecke().bottom());
    EXPECT_EQ(pixel(underline), 0xFF9C2AU);
    moveTo(gap(3));
    EXPECT_EQ(pixel(underline), yellow);
    click(gap(3));
    EXPECT_TRUE(sitsIn(2, 3));
    click(gap(1));
    EXPECT_TRUE(sitsIn(2, 3)) << "the selection has ended";

    // A wobbly click takes the card out, and another at the same place puts it back.
    drag(gap(3), gap(3) + QPointF(9, -9));
    EXPECT_TRUE(waitsInTray(2));
    click(gap(3));
    EXPECT_TRUE(sitsIn(2, 3));
}

TEST_F(Luecken, NothingIsCheckedUntilEveryCardIsLetGoInAGap)
{
    showGaps({{.marken = 2}});
    fill({1});
    check();
    EXPECT_EQ(awaitDialog(), u"Du hast nicht al|le| Lü|cken| ge|füllt|."_s);
    closeDialog();

    press(nowhere);
    release(gap(1));
    EXPECT_TRUE(sitsIn(1, 1)) << "a release over a card is no click on it";
    // Return does not check while a card is held, even over its gap. The attempt counts once the
    // card is let go.
    press(cardAt(2));
    moveTo(gap(2));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(kapitel->versuchnummer, 0);
    release(gap(2));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(kapitel->versuchnummer, 1);
}

TEST_F(Luecken, TwoAttemptsAndTheCorrectionAreStoredPageByPage)
{
    showGaps({{.marken = 3}, {.marken = 4}, {.marken = 1}});
    fill({2, 1, 3});
    check();
    // The symbol stands at the card's own gap, although card 1 sits in gap 2.
    EXPECT_EQ(card(1).auswertungssymbol().position(), card(1).luecke().topRight() - QPointF(1, 0));
    EXPECT_EQ(awaitDialog(), u"Das stimmt noch nicht.\nLies noch ein|mal| ge|nau| und plat|zie|re die "
                             u"Wör|ter| rich|tig|."_s);
    closeDialog();
    EXPECT_TRUE(waitsInTray(1) && waitsInTray(2));
    // A card that was right is locked: dragging does not move it, and its outline turns grey.
    drag(cardAt(3), nowhere);
    EXPECT_TRUE(sitsIn(3, 3));
    EXPECT_EQ(outline(3), grey);

    // The same wrong answer once more brings a hint but uses up no attempt, so the next check is
    // still the second.
    fill({2, 1});
    check();
    EXPECT_EQ(awaitDialog(), u"Än|de|re dei|ne| Aus|wahl|."_s);
    closeDialog();
    // Card 2 sits in gap 1 and would block it. The click sends it to the tray, so that card 1 can
    // go in.
    click(cardAt(2));
    fill({1, 2});
    check();
    wait(1s);

    fill({2, 3, 4, 1});
    check();
    closeDialog();
    // Only card 1 is right now. As this was the last attempt, the other cards move to their own
    // gaps by themselves.
    fill({1, 4, 2, 3});
    check();
    wait(4s);
    EXPECT_TRUE(sitsIn(1, 1) && sitsIn(2, 2) && sitsIn(3, 3) && sitsIn(4, 4));
    EXPECT_EQ(outline(2), yellow);
    EXPECT_EQ(LueckenDummyAufgabe::getPlatzhalterId4Attempt(card(1), 0), u"l2"_s);
    EXPECT_EQ(LueckenDummyAufgabe::getPlatzhalterId4Attempt(card(1), 1), u"l1"_s);
    wait(1s);
    solvePage();

    EXPECT_THAT(askDatabase("SELECT exercise_count FROM gameresult"), ElementsAre(u"3"_s));
    EXPECT_THAT(askDatabase("SELECT DISTINCT exercise_text || set_nr FROM gameexercise"),
                ElementsAre(u"Setze die Wörter in die Lücken.1"_s));
    EXPECT_THAT(askDatabase("SELECT solution_text FROM gameexercise ORDER BY id"),
                ElementsAre(u"w0.1, w0.2, w0.3"_s, u"w1.1, w1.2, w1.3, w1.4"_s, u"w2.1"_s));
    // Only wrong attempts are stored, and they are read gap by gap: {2, 3, 4, 1} puts card 4 into
    // gap 1 and card 1 into gap 2, hence w1.4, w1.1, w1.2, w1.3.
    EXPECT_THAT(attempts(), ElementsAre(u"1: w0.2, w0.1, w0.3"_s, u"2: w1.4, w1.1, w1.2, w1.3"_s,
                                        u"2: w1.1, w1.3, w1.4, w1.2"_s));
    // Right at first were card 3 of page A and the single word of page C; at the second attempt
    // cards 1 and 2 of page A and card 1 of page B.
    EXPECT_EQ(verdict(), u"Du hast von 8 Lücken 2 im 1. Versuch und 3 im 2. Versuch richtig gefüllt.\n"
                         u"Versuche es noch einmal."_s);
}

TEST_F(Luecken, NoPraiseWithoutARightGapAndAFreshPageForPlayingAgain)
{
    showGaps({{.marken = 3}});
    // Neither filling has a card in its own gap, and the two differ because a repeated answer
    // would not count.
    fill({2, 3, 1});
    check();
    closeDialog();
    fill({3, 1, 2});
    check();
    EXPECT_EQ(verdict(), u"Du hast keine Lücke richtig gefüllt.\nVersuche es noch einmal."_s);

    closeDialog();
    EXPECT_TRUE(waitsInTray(1) && waitsInTray(2) && waitsInTray(3));
    solvePage();
    EXPECT_EQ(verdict().section(u' ', 1), u"Du hast von 3 Lücken 3 im 1. Versuch richtig gefüllt."_s);
    EXPECT_THAT(askDatabase("SELECT exercise_count FROM gameresult"), ElementsAre(u"1"_s, u"1"_s));
    EXPECT_EQ(attempts().size(), 2);
}

TEST_F(Luecken, WordsAreStoredInTheOrderOfTheirMarksNames)
{
    // Debugging makes gaps of all ten marks. Their names sort as text, so l10 comes before l2.
    showGaps({{.marken = 10}}, {{"debug", 1}});
    solvePage();
    EXPECT_THAT(askDatabase("SELECT substr(solution_text, 1, 17) FROM gameexercise"),
                ElementsAre(u"w0.1, w0.10, w0.2"_s));
    EXPECT_THAT(attempts(), IsEmpty());
}

} // namespace
} // namespace tavin::test
