/*
 * Checks the texts of the primer's chapters as they are read from their files, without launching
 * an exercise. The first test holds the words against the letters taught up to their chapter, the
 * second looks at the gap marks of the later chapters. Both read the chapters by number and
 * flatten a page to its words, so line breaks play no part.
 */
#include "chapters/book/chapter.h"
#include "support/stage_test.h"
#include "vocabulary/buchstabenfolge.h"

#include <QRegularExpression>

namespace tavin {
namespace {

using PrimerTextsTest = test::StageTest;

std::vector<MarkedWord> wordsOf(const ChapterPage& page)
{
    std::vector<MarkedWord> words;
    for (const PrintedLine& line : page.lines)
        words.insert(words.end(), line.begin(), line.end());
    return words;
}

QString lettersOf(const MarkedWord& word)
{
    // Punctuation and case are dropped, so that "Haus!" and "haus" count as the same word.
    static const QRegularExpression noLetter(uR"(\P{L})"_s);
    return word.text().remove(noLetter).toLower();
}

TEST_F(PrimerTextsTest, UseOnlyTheLettersTaughtByTheirPage)
{
    for (int number = 1; number <= chapterCount; ++number) {
        const Chapter chapter = readChapter(chapterUrl(number));
        EXPECT_THAT(chapter.pages.size(), testing::AnyOf(2U, 3U, 4U)) << "chapter " << number;
        for (const ChapterPage& page : chapter.pages) {
            for (const MarkedWord& word : wordsOf(page)) {
                // A word for which no double page is found has no value and fails too, not just
                // one that comes too early.
                EXPECT_THAT(Buchstabenfolge::ersteDoppelseite(word.syllables.join(syllableMark)),
                            testing::Optional(testing::Le(number)))
                    << word.text().toStdString();
            }
        }
    }
}

TEST_F(PrimerTextsTest, HaveGapPagesWithoutRepeatedWordsFromPage19On)
{
    for (int number = 19; number <= chapterCount; ++number) {
        SCOPED_TRACE(testing::Message() << "chapter " << number);
        int gapPages = 0;
        for (const ChapterPage& page : readChapter(chapterUrl(number)).pages) {
            const std::vector<MarkedWord> words = wordsOf(page);
            const auto marks = std::ranges::count_if(words, &MarkedWord::isGap);
            if (marks == 0)
                continue;
            ++gapPages;
            EXPECT_GE(marks, 5);
            for (const MarkedWord& word : words) {
                if (word.isGap()) {
                    // The marked word is itself in the list, so a count of 1 means that no other
                    // word of the page, marked or not, has the same letters.
                    EXPECT_EQ(std::ranges::count(words, lettersOf(word), lettersOf), 1)
                        << word.text().toStdString();
                }
            }
        }
        EXPECT_GE(gapPages, 2);
    }
}

} // namespace
} // namespace tavin
