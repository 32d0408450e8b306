/*
 * Checks the texts and the order that the teacher's results use, with plain values and without
 * window or database. The tests are mostly tables that put an input beside the text or the rank
 * expected for it.
 */
#include "support/printers.h"
#include "teacher/results/grid_column.h"
#include "teacher/results/result_texts.h"
#include "text/literals.h"

#include <gmock/gmock.h>

namespace tavin {
namespace {

TEST(ResultTexts, WordsPlayTimesAndStarts)
{
    // Hours are not carried over into days: 90061 s are 25 hours, 1 minute and 1 second.
    const std::pair<int, QStringView> times[] = {
        {0, u"0:00:00"}, {59, u"0:00:59"}, {3599, u"0:59:59"}, {3725, u"1:02:05"}, {90061, u"25:01:01"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(formatTime(seconds), text.toString());
    EXPECT_EQ(formatDate(QDateTime({2015, 3, 7}, {0, 15}, Qt::UTC)), u"07.03.2015 00:15"_s);
    EXPECT_EQ(formatDate({}), QString());
}

TEST(ResultTexts, FindsAChapterByTheNumberAfterTheLastUnderscore)
{
    const Chapter chapters[] = {{12, u"X"_s}};
    // The chapter number is what follows the last underscore, or the whole text if there is none.
    // Spaces around it are ignored, and 12.9 counts as 12. If no chapter fits, the grid shows the
    // stored text and the view what follows its last space. 1e99 is out of range for a number and
    // stays text.
    const struct {
        QString stored, inGrid, inView;
    } cases[] = {
        {u"a_b_12"_s, u"X"_s, u"X"_s},
        {u"12"_s, u"X"_s, u"X"_s},
        {u"a_ 12.9 "_s, u"X"_s, u"X"_s},
        {u"a b_99"_s, u"a b_99"_s, u"b_99"_s},
        {u"a_"_s, u"a_"_s, u"a_"_s},
        {u"Seite 12"_s, u"Seite 12"_s, u"12"_s},
        {u"a_1e99"_s, u"a_1e99"_s, u"a_1e99"_s},
    };
    for (const auto& [stored, inGrid, inView] : cases) {
        EXPECT_EQ(parseKapname(stored, chapters), inGrid);
        EXPECT_EQ(chapterText(stored, chapters), inView);
    }
}

TEST(ResultTexts, ColoursEverySecondStretchOfATooltip)
{
    // Brackets stand for the font tags put in below. Each pair of neighbouring positions bounds a
    // stretch, so 0, 3, 6 give "Sil" plain and "ben" coloured. An empty stretch still counts in
    // the alternation, positions outside the text are moved to its ends, a falling pair bounds the
    // same stretch as a rising one, and a single position bounds nothing.
    const std::pair<std::vector<int>, QString> cases[] = {
        {{0, 3, 6, 9, 12}, u"Sil[ben]puz[zle]"_s}, {{3, 6, 9}, u"ben[puz]"_s}, {{0, 3, 3, 6}, u"Sil[]ben"_s},
        {{-1, 3, 20}, u"Sil[benpuzzle]"_s},        {{6, 3}, u"ben"_s},         {{4}, {}},
    };
    for (auto [positions, expected] : cases) {
        expected.replace(u'[', u"<font color='#ff3700'>"_s).replace(u']', u"</font>"_s);
        EXPECT_EQ(toolTipHtml(u"Silbenpuzzle"_s, positions), expected);
    }
    // Positions count the characters before escaping: these four become many more.
    EXPECT_EQ(toolTipHtml(u"<b>&"_s, std::vector{0, 4}), u"&lt;b&gt;&amp;"_s);
}

TEST(ResultTexts, ListsTheFirstTwoMistakesInTheOrderOfTheirNumbers)
{
    // Out of order on purpose: 9 and 10 come first, and 11 is left out. The %1 must not be taken
    // for a placeholder.
    const DetailRow rows[] = {{.fehlversuche = {{10, u"b"_s}, {11, u"c"_s}, {9, u"%1#a"_s}}}};
    EXPECT_TRUE(detailsHtml(rows).endsWith(u"<b>1. Fehler:</b><br>%1#a<br><b>2. Fehler:</b><br>b</p>"));

    // The details keep white space, so a further line break shows as one without markup.
    const DetailRow lines[] = {{.exercise_text = u"a\nb\nc"_s}};
    EXPECT_THAT(detailsHtml(lines).toStdString(), testing::HasSubstr("<br>a<br>b\nc<br>"));
}

TEST(ResultOrder, GoesByTheSharesAndPutsRowsWithoutExercisesFirst)
{
    const auto row = [](int first, int second, int wrong) {
        return ResultRow{.richtig1 = first, .richtig2 = second, .falsch = wrong};
    };
    // The third and fourth row both have a quarter in richtig1, so the other two numbers decide
    // between them.
    const ResultRow ascending[] = {row(0, 0, 0), row(0, 0, 4), row(1, 1, 2),
                                   row(1, 2, 1), row(3, 1, 0), row(2, 0, 0)};
    for (const ResultRow& a : ascending) {
        // The array is sorted, so the addresses of two elements give the order expected for them,
        // also in reverse and for an element with itself.
        for (const ResultRow& b : ascending)
            EXPECT_EQ(sortOnResult(a, b), &a <=> &b);
    }
    EXPECT_EQ(sortOnResult(row(1, 1, 0), row(2, 2, 0)), std::partial_ordering::equivalent);
}

} // namespace
} // namespace tavin
