// Holds the primer's own tables to the shape that the games rely on.

#include "support/printers.h"
#include "text/literals.h"
#include "text/marked_line.h"
#include "text/tavin_string.h"
#include "vocabulary/buchstabenfolge.h"
#include "vocabulary/tabellen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <tuple>

namespace tavin {
namespace {

using testing::ElementsAre;
using Tally = std::map<int, int>;

/// How many rows there are for each value of `property`.
Tally tally(const auto& rows, auto property)
{
    // Member pointers and lambdas both work here, and flags and kinds become int keys. A value
    // without rows has no key, so comparing with a written-out Tally also proves that no other
    // value occurs.
    Tally counts;
    for (const auto& row : rows)
        ++counts[static_cast<int>(std::invoke(property, *row))];
    return counts;
}

int count(const auto& rows, auto condition)
{
    // A condition gives the keys 0 and 1. If no row meets it, reading key 1 adds it with 0.
    return tally(rows, condition)[true];
}

const auto& rowOf(const auto& rows, QStringView inhalt)
{
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->inhalt() == inhalt; });
    // If nothing was found, the index equals the size and at() throws, which is better than
    // reading past the end.
    return *rows.at(found - rows.begin());
}

constexpr auto length = [](const auto& row) { return row.inhalt().size(); };
constexpr auto isCapitalised = [](const auto& row) { return row.inhalt().front().isUpper(); };
constexpr auto basis = [](const auto& row) { return row.doppelseiten().basis; };
constexpr auto isOnNoPage = [](const auto& row) { return basis(row) == keineDoppelseite; };

// An edition can give a row a negative number, as 2015 does with -14 for "Schemel". Such a row is
// on no page there, just like one with keineDoppelseite.
bool isPage(int doppelseite)
{
    return doppelseite > 0 && doppelseite != keineDoppelseite;
}

std::set<int> pagesUsed(const auto& rows, int edition)
{
    std::set<int> pages;
    for (const auto& row : rows)
        if (const int page = row->doppelseiten().inEdition(edition); isPage(page))
            pages.insert(page);
    return pages;
}

// Both ends are included, so 3 to 40 without 14 makes 37 pages.
std::set<int> pagesFromTo(int first, int last, const std::set<int>& except = {})
{
    std::set<int> pages;
    for (int page = first; page <= last; ++page)
        if (!except.contains(page))
            pages.insert(page);
    return pages;
}

/// The 2015 edition drops page 14 and joins pages 16 and 17.
int usualPageIn2015(int standardPage)
{
    // Page 13 stays, 15 becomes 14, 16 and 17 both become 15, and 40 becomes 38. Rows on no page
    // must be let through first, or their special value would be shifted too.
    if (standardPage == keineDoppelseite || standardPage <= 13)
        return standardPage;
    return standardPage - (standardPage <= 16 ? 1 : 2);
}

/// How many rows go from which standard page to which unusual page of the 2015 edition.
using Moves = std::map<std::pair<int, int>, int>;
Moves unusualMovesIn2015(const auto& rows)
{
    Moves moves;
    for (const auto& row : rows)
        if (const int page = row->doppelseiten().versionDS.at(2015); page != usualPageIn2015(basis(*row)))
            ++moves[{basis(*row), page}];
    return moves;
}

void expectReadable(const QString& text, const Doppelseiten& seiten)
{
    // The page found is one of the standard edition. It is compared with the standard page as it
    // is, but must be converted before it is compared with a page of 2015.
    const auto needed = Buchstabenfolge::ersteDoppelseite(text);
    ASSERT_TRUE(needed) << text.toStdString();
    EXPECT_LE(*needed, seiten.basis) << text.toStdString();
    // Rows that are off the 2015 pages have a negative number there and are left out.
    if (const int page = seiten.inEdition(2015); page > 0) {
        EXPECT_LE(usualPageIn2015(*needed), page) << text.toStdString() << " in the 2015 edition";
    }
}

class Woerter : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so the table is read again every time.
    const Worttabelle rows = readWorttabelle();
};

TEST_F(Woerter, HaveTheirLengthsSyllablesAndKinds)
{
    // Each tally below adds up to these 1070 rows, for example 181 + 690 + 175 + 22 + 2. A new
    // word therefore changes this total and one number in each tally.
    EXPECT_EQ(rows.size(), 1070u);
    // clang-format off
    EXPECT_EQ(tally(rows, length), (Tally{{2, 2}, {3, 31}, {4, 169}, {5, 267}, {6, 246}, {7, 142}, {8, 91},
                                          {9, 62}, {10, 26}, {11, 15}, {12, 13}, {13, 6}}));
    // clang-format on
    EXPECT_EQ(tally(rows, [](const auto& row) { return row.klatschsilben().size(); }),
              (Tally{{1, 181}, {2, 690}, {3, 175}, {4, 22}, {5, 2}}));
    EXPECT_EQ(tally(rows, &WortKorvel::wortart),
              (Tally{{0, 425}, {1, 126}, {2, 7}, {3, 2}, {4, 178}, {5, 76}, {6, 167}, {7, 2}, {8, 87}}));
    EXPECT_EQ(count(rows, isCapitalised), 859);
    EXPECT_EQ(count(rows, [](const auto& row) { return row.inhalt().contains(u'-'); }), 1);
}

TEST_F(Woerter, HaveTheirFlagsAndFileNamesOfTheirOwn)
{
    // Gives the number of rows without the flag, and how many of those are on no page. The pair
    // (75, 74) means that just one word on a page has no picture.
    const auto lacking = [&](auto flag) {
        const auto lacks = [&](const auto& row) { return !std::invoke(flag, row); };
        return std::pair(count(rows, lacks),
                         count(rows, [&](const auto& row) { return lacks(row) && isOnNoPage(row); }));
    };
    EXPECT_EQ(lacking(&WortKorvel::bildExistiert), std::pair(75, 74));
    EXPECT_EQ(lacking(&WortKorvel::tonExistiert), std::pair(2, 2));
    EXPECT_EQ(lacking(&WortKorvel::tonSilbiertExistiert), std::pair(21, 19));
    // Together with the checks of the order, this makes the words that are not standard exactly
    // the last 388 rows.
    EXPECT_EQ(lacking(&WortKorvel::istStandardWort), std::pair(388, 388));
    EXPECT_EQ(tally(rows, &WortKorvel::index), (Tally{{-1, 44}, {0, 1026}}));

    std::set<QString> fileNames;
    // The conversion drops case and some characters, so different words could end up with one file
    // name: "Weg" and "weg" would both give "weg". insert() reports such a clash.
    for (const auto& row : rows)
        EXPECT_TRUE(fileNames.insert(TavinString::konvertiereZuDateiname(row->inhalt())).second)
            << row->inhalt().toStdString();
}

TEST_F(Woerter, StandInTheirOrder)
{
    // Must stop the test on failure, because taking the slices below from a shorter table would be
    // undefined.
    ASSERT_EQ(rows.size(), 1070u);
    const std::span all(rows);
    // The table has three parts: 476 rows sorted by page, 206 more that have pages but whose order
    // is not checked, and 388 on no page.
    EXPECT_TRUE(std::ranges::is_sorted(all.first(476), {}, [](const auto& row) { return basis(*row); }));
    EXPECT_EQ(pagesUsed(all.first(476), 0), pagesFromTo(3, 40, {14}));
    EXPECT_EQ(count(all.first(682), isOnNoPage), 0);
    EXPECT_EQ(count(all.last(388), isOnNoPage), 388);
    EXPECT_EQ(tally(all.last(388), &WortKorvel::wortart), (Tally{{0, 388}}));

    const auto in2010 = [](const auto& row) { return row.doppelseiten().inEdition(2010); };
    EXPECT_EQ(tally(all.last(24), in2010), (Tally{{-1, 24}}));
    // No other rows have an entry for 2010, and these have -1, which keeps them off the pages of
    // that edition.
    EXPECT_EQ(count(rows, [](const auto& row) { return row.doppelseiten().versionDS.contains(2010); }), 24);
}

TEST_F(Woerter, FillThePagesOfBothEditions)
{
    EXPECT_EQ(pagesUsed(rows, 2010), pagesFromTo(3, 40, {14}));
    EXPECT_EQ(pagesUsed(rows, 2015), pagesFromTo(3, 38));
    // Page 14 of this edition is the standard page 15, so it has words although the old page 14 is
    // gone.
    EXPECT_EQ(count(rows, [](const auto& row) { return row.doppelseiten().inEdition(2015) == 14; }), 4);
    // clang-format off
    const Moves newIn2015{{{10000, 16}, 1}, {{10000, 21}, 1}, {{10000, 29}, 1}, {{10000, 30}, 5}, {{10000, 38}, 1}};
    // By the usual rule, 15 would become 14 and 22 would become 20. The entry with -14 is
    // "Schemel", and the one with -1 is "Rappe".
    Moves moves{{{15, -14}, 1}, {{16, 17}, 1}, {{22, 28}, 1}, {{25, -1}, 1}, {{31, 30}, 9}};
    // clang-format on
    EXPECT_EQ(unusualMovesIn2015(std::span(rows).last(24)), newIn2015);
    // insert() skips keys that are already there and would not add up their counts. That works
    // here because the two maps share no standard page.
    moves.insert(newIn2015.begin(), newIn2015.end());
    EXPECT_EQ(unusualMovesIn2015(rows), moves);
}

TEST_F(Woerter, UseOnlyLettersTaughtByTheirPage)
{
    for (const auto& row : rows)
        if (row->inhalt() != u"Zuschauer") // The standard edition shows it before its "z".
            expectReadable(row->klatschsilben().join(syllableMark), row->doppelseiten());
}

TEST_F(Woerter, HoldTheWellKnownRows)
{
    // One tuple for the whole row lets a single comparison check all its columns.
    const auto columns = [&](QStringView inhalt) {
        const auto& row = rowOf(rows, inhalt);
        return std::tuple(row.wortart(), row.klatschsilbenIndex(), basis(row), row.bildExistiert(),
                          row.tonExistiert(), row.tonSilbiertExistiert(), row.index(),
                          row.doppelseiten().versionDS);
    };
    EXPECT_EQ(columns(u"Tomate"),
              std::tuple(Wortart::DieEine, Positionen{2, 4}, 8, true, true, true, 0, EditionMap{{2015, 8}}));
    EXPECT_EQ(columns(u"Schemel"),
              std::tuple(Wortart::DerEin, Positionen{4}, 15, true, true, true, 0, EditionMap{{2015, -14}}));
    // This word has no standard page and -1 for 2010, so it can appear only in the 2015 edition.
    EXPECT_EQ(columns(u"Haxe"), std::tuple(Wortart::Keine, Positionen{2}, keineDoppelseite, true, true, false,
                                           0, EditionMap{{2010, -1}, {2015, 38}}));
    EXPECT_EQ(rowOf(rows, u"Zuschauer").doppelseiten().inEdition(2015), 28);
    EXPECT_EQ(rowOf(rows, u"Rappe").doppelseiten().inEdition(2015), -1);
    EXPECT_THAT(rowOf(rows, u"Schokolade").klatschsilbenIndex(), ElementsAre(4, 6, 8));
}

class Silben : public testing::Test {
protected:
    const Silbentabelle rows = readSilbentabelle();
};

TEST_F(Silben, HaveTheirLengthsAndFlags)
{
    EXPECT_EQ(rows.size(), 258u);
    EXPECT_EQ(tally(rows, length), (Tally{{1, 6}, {2, 69}, {3, 104}, {4, 31}, {5, 22}, {6, 26}}));
    EXPECT_EQ(count(rows, isCapitalised), 39);
    // The three are "kan#", "dei#" and "wei#", which are looked up by name below; none of them has
    // tonExistiert set.
    EXPECT_EQ(count(rows, [](const auto& row) { return row.inhalt().endsWith(u'#'); }), 3);
    EXPECT_EQ(count(rows, &SilbeKorvel::tonExistiert), 254);
    EXPECT_EQ(count(rows, &SilbeKorvel::tonReduktionssilbeExistiert), 59);
    EXPECT_EQ(count(rows, &SilbeKorvel::istStandardSilbe), 90);
    EXPECT_EQ(count(rows, [](const auto& row) { return isOnNoPage(row) && row.istStandardSilbe(); }), 0);
}

TEST_F(Silben, FillThePagesOfBothEditionsInOrder)
{
    EXPECT_EQ(pagesUsed(rows, 2010), pagesFromTo(1, 27, {14, 24}));
    // The gap at 22 is the standard gap at 24 moved by two. The gap at 7 arises because the only
    // syllable of that page moves to page 3.
    EXPECT_EQ(pagesUsed(rows, 2015), pagesFromTo(1, 25, {7, 22}));
    EXPECT_EQ(unusualMovesIn2015(rows), (Moves{{{3, 5}, 1}, {{7, 3}, 1}, {{15, 13}, 1}}));

    int page = 0;
    Tally onNoPageAfter;
    for (const auto& row : rows) {
        if (isOnNoPage(*row)) {
            // Rows on no page are exempt from the order, but are counted under the last page
            // before them, so {12, 2} means two of them after page 12.
            ++onNoPageAfter[page];
            continue;
        }
        // Pages may repeat but never go back.
        EXPECT_GE(basis(*row), page) << row->inhalt().toStdString();
        page = basis(*row);
    }
    EXPECT_EQ(onNoPageAfter, (Tally{{12, 2}, {19, 1}, {23, 7}}));
}

TEST_F(Silben, UseOnlyLettersTaughtByTheirPage)
{
    for (const auto& row : rows)
        expectReadable(row->inhalt(), row->doppelseiten());
}

TEST_F(Silben, HoldTheWellKnownRows)
{
    const auto columns = [&](QStringView inhalt) {
        const auto& row = rowOf(rows, inhalt);
        return std::tuple(basis(row), row.doppelseiten().inEdition(2015), row.tonExistiert(),
                          row.tonReduktionssilbeExistiert(), row.istStandardSilbe());
    };
    EXPECT_EQ(columns(u"ma"), std::tuple(4, 4, true, true, true));
    // Standard page 19 becomes 17 by the usual shift of two.
    EXPECT_EQ(columns(u"kan#"), std::tuple(19, 17, false, true, false));
    EXPECT_EQ(columns(u"Keil"), std::tuple(keineDoppelseite, keineDoppelseite, true, false, false));
    EXPECT_FALSE(rowOf(rows, u"dei#").tonExistiert());
    EXPECT_FALSE(rowOf(rows, u"wei#").tonExistiert());
}

} // namespace
} // namespace tavin
