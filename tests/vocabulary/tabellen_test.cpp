#include "vocabulary/tabellen.h"

#include "support/printers.h"
#include "text/literals.h"
#include "text/table.h"

#include <gmock/gmock.h>

#include <utility>

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A header, a sound row, and `row` in line 3; blanks stand for tabs.
Worttabelle woerterWith(const QString& row)
{
    // Every blank becomes a tab, so two blanks in a row make an empty cell. The sound row leaves
    // v2010 empty this way.
    QString text =
        u"inhalt art doppelseite v2010 v2015 bild ton tonSilbiert index\nO·ma 6 4  4 1 1 1 0\n"_s + row;
    return readWorttabelle(Table(u"woerter.tsv"_s, text.replace(u' ', u'\t')));
}

Silbentabelle silbenWith(const QString& row)
{
    QString text = u"inhalt doppelseite v2015 ton tonReduktion standard\nma 4 4 1 1 1\n"_s + row;
    return readSilbentabelle(Table(u"silben.tsv"_s, text.replace(u' ', u'\t')));
}

TEST(Tabellen, SyllableMarksBecomePositionsAndAnEmptyEditionCellNoEntry)
{
    // The marks vanish from the text and remain as start positions: O is at 0, "rang-" at 1, U at
    // 6 and "tan" at 7. The first syllable gets no entry.
    const auto wort = woerterWith(u"O·rang-·U·tan 4 32  30 0 1 0 -1"_s).back();
    EXPECT_EQ(wort->inhalt(), u"Orang-Utan"_s);
    EXPECT_THAT(wort->klatschsilbenIndex(), ElementsAre(1, 6, 7));
    EXPECT_EQ(wort->doppelseiten().versionDS, (EditionMap{{2015, 30}}));
}

TEST(Tabellen, AMalformedWordIsNamedWithFileLineAndFault)
{
    const std::pair<QString, std::string> cases[] = {
        {u"Ma··ma 6 4  4 1 1 1 0"_s, "\"Ma··ma\" has an empty syllable"},
        {u" 6 4  4 1 1 1 0"_s, "\"\" has an empty syllable"},
        {u"Ma|ma 6 4  4 1 1 1 0"_s, "\"Ma|ma\" holds \"|\", which is no letter"},
        {u"o·ma 6 4  4 1 1 1 0"_s, "\"oma\" already stands in line 2"},
        {u"Ma·ma 9 4  4 1 1 1 0"_s, "art is 9, not between 0 and 8"},
        {u"Ma·ma 6 0  4 1 1 1 0"_s, "doppelseite is 0, not between 1 and 40"},
        {u"Ma·ma 6 4  1000 1 1 1 0"_s, "v2015 is 1000, not between 1 and 40"},
        {u"Ma·ma 6 4 x 4 1 1 1 0"_s, "v2010 is \"x\", not a whole number"},
        {u"Ma·ma 6 4  4 ja 1 1 0"_s, "bild is \"ja\", not 0 or 1"},
        {u"Ma·ma 6 4  4 1 1 1 1"_s, "index is 1, not between -1 and 0"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { woerterWith(entry.first); },
                    ThrowsMessage<TableError>("woerter.tsv:3: " + entry.second));
}

TEST(Tabellen, AMalformedSyllableIsNamedWithFileLineAndFault)
{
    // The last row is one cell short, and the missing cell is reported as an empty one.
    const std::pair<QString, std::string> cases[] = {
        {u"k#an 19 17 1 0 0"_s, "\"k#an\" holds \"#\""},
        {u"Ma 4 4 1 0 0"_s, "\"Ma\" already stands in line 2"},
        {u"mi 2 2 1 0"_s, "standard is \"\""},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { silbenWith(entry.first); },
                    ThrowsMessage<TableError>(HasSubstr("silben.tsv:3: " + entry.second)));
}

} // namespace
} // namespace tavin
