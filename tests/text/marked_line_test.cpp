/*
 * Pins down how a line with syllable marks and bracketed gaps is split into words, and which lines
 * are refused instead of being guessed at.
 */
#include "text/marked_line.h"

#include <gtest/gtest.h>

namespace tavin {
namespace {

TEST(MarkedLine, SplitsIntoWordsAndSyllablesThatKeepTheirPunctuation)
{
    // Each word is written as its syllables in parentheses. A hyphen ends a syllable without a
    // mark, and a lone dash or ellipsis joins a neighbouring word: "– O·ma – los …" makes two
    // words.
    const std::pair<QStringView, std::string> cases[] = {
        {u"„Ma·ma,  [ma·le]!“", "(„Ma/ma,)(ma/le!“)"},
        {u"O·rang-U·tan Mi-·mi", "(O/rang-/U/tan)(Mi-/mi)"},
        {u"– O·ma – los …", "(– O/ma –)(los …)"},
        {u"Vor- und", "(Vor-)(und)"},
        {u"", ""},
    };
    for (const auto& [line, expected] : cases) {
        std::string words;
        for (const MarkedWord& word : splitMarkedLine(line))
            words += '(' + word.syllables.join(u'/').toStdString() + ')';
        EXPECT_EQ(words, expected);
    }
}

TEST(MarkedLine, AGapIsOnlyWhatStoodInBrackets)
{
    const auto words = splitMarkedLine(u"Ei·ne „[Ro·se]“!");
    EXPECT_FALSE(words[0].isGap());
    EXPECT_EQ(words[1].gapText(), u"Rose");
}

TEST(MarkedLine, RejectsSlipsOfThePen)
{
    // A lone "…" fails because it has no word to join, while an empty line is valid and has no
    // words.
    for (const auto* line : {u"Ma··ma", u"Ma·", u"Ma·!", u"[O·ma malt]", u"]O·ma[", u"O·ma[]", u"…"})
        EXPECT_THROW(splitMarkedLine(line), std::invalid_argument) << QString::fromUtf16(line).toStdString();
}

} // namespace
} // namespace tavin
