/*
 * Checks the number pool of the exercises: how it is built from ranges and single numbers, how
 * numbers are drawn, and how sums and number pyramids are split up. Draws under a name remember
 * what was used, so later results depend on earlier calls with the same name. Since results are
 * random, most tests check properties such as the sum or the absence of repeats, often over many
 * rounds. Requests that cannot be met are expected to throw.
 */
#include "exercise/auswahl/zahlenraum.h"

#include "support/stage_test.h"

#include <cmath>
#include <numeric>
#include <set>

namespace tavin {
namespace {

using namespace testing;
using ZahlenraumTest = test::StageTest;

int sumOf(const std::vector<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

// Each pass adds to every cell its right neighbour and then drops the last cell: 1, 2, 3 becomes
// 3, 5 and then 8. Going from left to right is safe in place, because the neighbour has not been
// changed yet. The row must not be empty.
int topOf(std::vector<int> row)
{
    for (; row.size() > 1; row.pop_back()) {
        for (std::size_t cell = 0; cell + 1 < row.size(); ++cell)
            row[cell] += row[cell + 1];
    }
    return row.front();
}

TEST_F(ZahlenraumTest, PoolHoldsEachNumberOnceInOrder)
{
    // A pair in inner braces is a range whose ends may come in either order. The 3 already lies in
    // it and is not added twice.
    EXPECT_THAT(Zahlenraum({{5, 1}, 3, 7}).getExpandedListe(), ElementsAre(1, 2, 3, 4, 5, 7));
    // The second list removes single numbers, here 2 and 7 but not those between them.
    EXPECT_THAT(Zahlenraum({{5, 1}, 3, 7}, {2, 7}).getExpandedListe(), ElementsAre(1, 3, 4, 5));
    // A range goes up in steps of 1 from its lower end, so 4 is not reached from 1.5. NAN is left
    // out.
    EXPECT_THAT(Zahlenraum({{1.5, 4}, NAN}).getExpandedListe(), ElementsAre(1.5, 2.5, 3.5));

    const Zahlenraum zahlen({{1, 10}}, {7});
    EXPECT_TRUE(zahlen.contains(10));
    EXPECT_FALSE(zahlen.contains(7));
    EXPECT_EQ(zahlen.getPossibleValuesLength([](double zahl) { return zahl > 5; }), 4);
    // The filter can also use the position in the pool. Nine numbers remain without 7, so
    // positions 7 and 8 pass, which hold 9 and 10.
    EXPECT_THAT(zahlen.getPossibleValues([](double, std::size_t position, const auto& pool) {
        return position + 2 >= pool.size();
    }),
                ElementsAre(9, 10));
}

TEST_F(ZahlenraumTest, NamedDrawsGoRoundWithoutRepeatingAtOnce)
{
    Zahlenraum zahlen({{1, 3}});
    std::vector<int> draws(60);
    std::ranges::generate(draws, [&] { return zahlen.getZufallsZahl("a"); });
    EXPECT_THAT(std::vector(draws.begin(), draws.begin() + 3), UnorderedElementsAre(1, 2, 3));
    // Holds across the border between two rounds too: a new round does not begin with the number
    // just drawn.
    EXPECT_EQ(std::ranges::adjacent_find(draws), draws.end());

    EXPECT_FALSE(zahlen.checkifunused(draws.back(), "a"));
    EXPECT_TRUE(zahlen.checkifunused(draws.back(), "b"));
    zahlen.resetListe("a");
    EXPECT_TRUE(zahlen.checkifunused(draws.back(), "a"));

    // With a single number that fits, it is drawn again and again, although it is already used.
    const auto nurDrei = [](double zahl) { return zahl == 3; };
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(zahlen.getZufallsZahl("b", nurDrei), 3);
        EXPECT_EQ(zahlen.getZufallsZahl({}, nurDrei), 3);
    }
    // Under a name, a filter that nothing passes gives 1. Without a name, the same request throws,
    // as the last test shows.
    EXPECT_EQ(zahlen.getZufallsZahl("c", [](double) { return false; }), 1);
}

TEST_F(ZahlenraumTest, SummandsAddUpAndKeepTheirGivenValues)
{
    Zahlenraum zahlen({0});
    for (int round = 0; round < 50; ++round) {
        // The second summand is fixed at 4, so the free ones share the remaining 6.
        const auto fest = zahlen.computeDistributedSummands(10, 3, {}, {std::nullopt, 4});
        EXPECT_THAT(fest, ElementsAre(Ge(0), 4, Ge(0)));
        EXPECT_EQ(sumOf(fest), 10);
        // The last list gives lower limits. They take up 6 of the 7, and the one left over goes to
        // any of the three.
        EXPECT_THAT(zahlen.computeDistributedSummands(7, 3, {}, {}, true, {2, 2, 2}),
                    UnorderedElementsAre(2, 2, 3));
        EXPECT_THAT(zahlen.computeDistributedSummands(6, 2, {}, {}, true, {}, true), Not(ElementsAre(3, 3)));
    }
    // Lower limits win over the sum: 4 and 4 give 8, although 3 was asked for.
    EXPECT_EQ(sumOf(zahlen.computeDistributedSummands(3, 2, {}, {}, true, {4, 4})), 8);
    // Zero can only be split into zeros, so the wish for unequal summands is dropped here.
    EXPECT_THAT(zahlen.computeDistributedSummands(0, 4, "gleich", {}, true, {}, true),
                ElementsAre(0, 0, 0, 0));
}

TEST_F(ZahlenraumTest, NamedSummandsAvoidEarlierResultsWhileThereAreOthers)
{
    Zahlenraum zahlen({0});
    // A multiset ignores the order, so the same summands in another order would count as a repeat.
    std::set<std::multiset<int>> results;
    for (int round = 0; round < 5; ++round) {
        const auto summands = zahlen.computeDistributedSummands(12, 4, "viele");
        results.emplace(summands.begin(), summands.end());
        // Without regard to order, 2 splits into three parts only as 2+0+0 or 1+1+0. Five rounds
        // must therefore repeat results and still end.
        EXPECT_EQ(sumOf(zahlen.computeDistributedSummands(2, 3, "wenige")), 2);
    }
    EXPECT_THAT(results, SizeIs(5));
}

TEST_F(ZahlenraumTest, PyramidReachesItsTop)
{
    Zahlenraum zahlen({0});
    for (unsigned rows = 1; rows <= 10; ++rows) {
        // In a base row of ten, an end cell enters the top once but a middle cell 126 times. Small
        // tops such as 7 are therefore the hard case for many rows.
        for (const int top : {0, 7, 100, 1000}) {
            const auto base = zahlen.computeDistributedPyramidbaserow(top, rows);
            ASSERT_THAT(base, SizeIs(rows));
            EXPECT_EQ(topOf(base), top);
        }
    }
}

TEST_F(ZahlenraumTest, RandomListUsesUpThePoolAndTheNumbersToInclude)
{
    Zahlenraum zahlen({{1, 3}});
    const auto liste = zahlen.getZufallsListe(5);
    EXPECT_THAT(std::vector(liste.begin(), liste.begin() + 3), UnorderedElementsAre(1, 2, 3));
    EXPECT_NE(liste.at(3), liste.at(4));

    // Numbers to include are removed from the caller's vector as they are used. The first list
    // takes two of the three, the second gets the last one, and the vector is then empty.
    std::vector<double> include{7, 8, 9};
    EXPECT_THAT(zahlen.getZufallsListe(2, &include), ElementsAre(Ge(7), Ge(7)));
    EXPECT_THAT(zahlen.getZufallsListe(5, &include), Contains(Ge(7)).Times(1));
    EXPECT_THAT(include, IsEmpty());
}

TEST_F(ZahlenraumTest, ShuffleMakesEveryOrderAsLikely)
{
    std::map<std::vector<int>, int> counts;
    for (int round = 0; round < 6000; ++round)
        ++counts[Zahlenraum::shuffleArray(std::vector{1, 2, 3})];
    // Each of the 6 orders is expected 1000 times with a standard deviation of about 29, so a fair
    // shuffle very rarely leaves these limits.
    EXPECT_THAT(counts, AllOf(SizeIs(6), Each(Pair(_, AllOf(Gt(880), Lt(1120))))));
}

TEST_F(ZahlenraumTest, RefusesWhatCouldNeverEnd)
{
    // The only number is also excluded, which leaves the pool empty.
    Zahlenraum leer({1}, {1});
    EXPECT_THROW(leer.getZufallsZahl(), ContractError);
    EXPECT_THROW(leer.getZufallsListe(1), ContractError);
    // Both summands are fixed and add up to 2, so no free one is left to reach 5.
    EXPECT_THROW(leer.computeDistributedSummands(5, 2, {}, {1, 1}), ContractError);
    EXPECT_THROW(leer.computeDistributedSummands(5, 0), ContractError);
    EXPECT_THROW(leer.computeDistributedPyramidbaserow(5, 0), ContractError);
    // Ten rows still work in the pyramid test, and eleven are refused.
    EXPECT_THROW(leer.computeDistributedPyramidbaserow(5, 11), ContractError);
    EXPECT_THROW(Zahlenraum({{1, 3}}).getZufallsZahl({}, [](double) { return false; }), ContractError);
    EXPECT_THROW(Zahlenraum({{1, INFINITY}}), ContractError);
}

} // namespace
} // namespace tavin
