/*
 * Expands number ranges into a sorted pool and draws from it, and splits sums into random parts
 * without using the pool. Draws work on copies, from which takeRandom() removes what it hands out,
 * so the pool itself stays whole. Named number draws and named splits share one memory per name:
 * either may empty it, and then the other has forgotten its results too.
 */
#include "exercise/auswahl/zahlenraum.h"

#include "runtime/core/errors.h"
#include "text/literals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace tavin {

namespace {

constexpr unsigned maxFurtherDraws = 10;
constexpr unsigned maxPyramidRows = 10;
// Each round takes at least 1 off the rest, so 1000 rounds use up any top up to 1000.
constexpr int maxPyramidRounds = 1000;

std::size_t randomIndex(std::size_t count)
{
    return static_cast<std::size_t>(randomReal() * static_cast<double>(count));
}

// Needs a list that is not empty. The item leaves the list, so repeated calls deal without putting
// back.
template <class Item>
Item takeRandom(std::vector<Item>& items)
{
    const auto position = items.begin() + static_cast<std::ptrdiff_t>(randomIndex(items.size()));
    const Item item = *position;
    items.erase(position);
    return item;
}

std::optional<int> valueAt(const Zahlenraum::Vorgaben& vorgaben, std::size_t position)
{
    return position < vorgaben.size() ? vorgaben[position] : std::nullopt;
}

// Starts from the fixed and least values and deals out the rest in units of 1. For sum 10, three
// summands, a fixed 4 at the second position and a least value 2 at the first, it starts with 2,
// 4, 0 and deals 4 units to the first and third.
std::vector<int> dealSummands(unsigned sum, std::size_t count, const Zahlenraum::Vorgaben& fixed,
                              const Zahlenraum::Vorgaben& minvals)
{
    std::vector<int> summands(count);
    std::vector<std::size_t> freePositions;
    // Signed, so that given values above the sum leave a negative rest and the dealing loop is
    // skipped.
    std::int64_t rest = sum;
    for (std::size_t position = 0; position < count; ++position) {
        summands[position] = valueAt(fixed, position).value_or(valueAt(minvals, position).value_or(0));
        rest -= summands[position];
        if (!valueAt(fixed, position))
            freePositions.push_back(position);
    }
    // The loop below lowers the rest only at free positions and would never end without one.
    if (rest > 0 && freePositions.empty())
        throw ContractError(u"Zahlenraum: no summand is free to take the rest of the sum"_s);

    while (rest > 0) {
        // Squaring favours the low positions, so that the summands do not all come out alike.
        const double draw = randomReal();
        // With 4 summands a draw below 0.5 gives position 0, while position 3 takes a draw of
        // about 0.87 or more.
        const auto position = static_cast<std::size_t>(draw * draw * static_cast<double>(count));
        if (!valueAt(fixed, position)) {
            ++summands[position];
            --rest;
        }
    }

    std::vector<int> freeValues;
    freeValues.reserve(freePositions.size());
    for (const std::size_t position : freePositions)
        freeValues.push_back(summands[position]);
    for (const std::size_t position : freePositions)
        summands[position] = takeRandom(freeValues);
    return summands;
}

/// Whether a value of the first half, from position `first` on, occurs again behind it.
bool repeatsValue(const std::vector<int>& values, std::size_t first)
{
    for (std::size_t position = first; 2 * position < values.size(); ++position) {
        const auto value = values.begin() + static_cast<std::ptrdiff_t>(position);
        if (std::find(value + 1, values.end(), *value) != values.end())
            return true;
    }
    return false;
}

/// What each cell of a pyramid's base row adds to its top: a row of Pascal's triangle.
std::vector<unsigned> pyramidWeights(unsigned rows)
{
    // For 4 rows the weights are 1, 3, 3, 1. Multiplying before dividing keeps each division
    // exact: 1 * 3 / 1, 3 * 2 / 2, 3 * 1 / 3.
    std::vector<unsigned> weights(rows, 1);
    for (unsigned cell = 1; cell < rows; ++cell)
        weights[cell] = weights[cell - 1] * (rows - cell) / cell;
    return weights;
}

} // namespace

Zahlenraum::Zahlenraum(const std::vector<Bereich>& bereiche, std::vector<double> exclude)
    : exclude_(std::move(exclude))
{
    for (const Bereich& bereich : bereiche) {
        if (std::isnan(bereich.von) || std::isnan(bereich.bis))
            continue;
        const auto [low, high] = std::minmax(bereich.von, bereich.bis);
        // Also turns away infinite bounds, with which the loop below would not end, and keeps the
        // later casts to int in range.
        if (low < std::numeric_limits<int>::min() || high > std::numeric_limits<int>::max())
            throw ContractError(u"Zahlenraum: a number lies outside the range of int"_s);
        // Adding the step count to the lower bound keeps rounding errors from piling up. From 1.5
        // to 4 this gives 1.5, 2.5, 3.5.
        for (std::int64_t step = 0; low + static_cast<double>(step) <= high; ++step)
            pool_.push_back(low + static_cast<double>(step));
    }
    std::erase_if(pool_, [this](double zahl) { return std::ranges::count(exclude_, zahl) > 0; });
    std::ranges::sort(pool_);
    pool_.erase(std::unique(pool_.begin(), pool_.end()), pool_.end());
}

bool Zahlenraum::contains(int zahl) const
{
    return std::ranges::binary_search(pool_, static_cast<double>(zahl));
}

int Zahlenraum::length() const
{
    return static_cast<int>(pool_.size());
}

std::vector<double> Zahlenraum::getPossibleValues(const Listenfilter<double>& filter) const
{
    return filter.anwenden(pool_);
}

int Zahlenraum::getPossibleValuesLength(const Listenfilter<double>& filter) const
{
    return static_cast<int>(getPossibleValues(filter).size());
}

int Zahlenraum::getZufallsZahl(const Listenname& listname, const Listenfilter<double>& filter)
{
    std::vector<double> candidates = getPossibleValues(filter);
    if (!listname) {
        if (candidates.empty())
            throw ContractError(u"Zahlenraum: there is no number to draw"_s);
        return static_cast<int>(takeRandom(candidates));
    }

    std::vector<Gezogen>& memory = usedlists_[*listname];
    const Listenfilter<double> unused = [&](double zahl) { return checkifunused(zahl, *listname); };
    std::vector<double> fresh = unused.anwenden(candidates);
    // No candidate is left. With candidates 1, 2, 3 and the memory 2, 3, 1, the memory shrinks to
    // 1, and 2 or 3 comes next. A sole candidate must be forgotten too, or nothing would be left
    // to draw.
    if (fresh.empty()) {
        const bool keepLatest = candidates.size() > 1 && !memory.empty();
        memory.erase(memory.begin(), memory.end() - (keepLatest ? 1 : 0));
        fresh = unused.anwenden(candidates);
    }
    if (fresh.empty())
        return 1;
    const double zahl = std::trunc(takeRandom(fresh));
    memory.emplace_back(zahl);
    return static_cast<int>(zahl);
}

std::vector<double> Zahlenraum::getZufallsListe(int len, std::vector<double>* include)
{
    if (len > 0 && pool_.empty())
        throw ContractError(u"Zahlenraum: there is no number to draw"_s);

    std::vector<double> result;
    std::vector<double> rest;
    while (std::ssize(result) < len) {
        if (rest.empty())
            rest = pool_;
        result.push_back(takeRandom(rest));
    }

    std::vector<std::size_t> positions(result.size());
    std::iota(positions.begin(), positions.end(), 0);
    while (include && !include->empty() && !positions.empty()) {
        // Each position is taken once, so no included number overwrites another. With 5 positions
        // and 7 numbers, 2 stay in `include`.
        const std::size_t position = takeRandom(positions);
        result[position] = takeRandom(*include);
    }
    return result;
}

std::vector<int> Zahlenraum::computeDistributedSummands(unsigned sum, unsigned summandCount,
                                                        const Listenname& listname, const Vorgaben& fixed,
                                                        bool dosorttolist, const Vorgaben& minvals,
                                                        bool nosame, unsigned recursiveDepth)
{
    const auto drawAgain = [&] {
        return computeDistributedSummands(sum, summandCount, listname, fixed, dosorttolist, minvals, nosame,
                                          recursiveDepth + 1);
    };

    std::vector<int> summands = dealSummands(sum, summandCount, fixed, minvals);
    // A deeper draw tests fewer positions, so this ends even where the summands cannot differ.
    for (unsigned pass = 0; nosame && pass < maxFurtherDraws && repeatsValue(summands, recursiveDepth);
         ++pass)
        summands = drawAgain();
    if (!listname)
        return summands;

    std::vector<Gezogen>& memory = usedlists_[*listname];
    // An empty memory makes any split count as new, so the recursion ends even when all possible
    // splits have been given.
    if (recursiveDepth >= maxFurtherDraws)
        memory.clear();
    // Only the key is sorted: 3 + 7 and 7 + 3 count as one split, but the caller gets the order
    // that was dealt.
    std::vector<int> key = summands;
    if (dosorttolist)
        std::ranges::sort(key);
    // A split never equals a number drawn under the same name, because the variant also compares
    // the kind.
    if (std::ranges::count(memory, Gezogen(key)) > 0)
        return drawAgain();
    memory.emplace_back(std::move(key));
    return summands;
}

std::vector<int> Zahlenraum::computeDistributedPyramidbaserow(unsigned pyramidtop, unsigned rows)
{
    std::vector<int> base(rows);
    if (pyramidtop == 0)
        return base;
    if (rows < 1 || rows > maxPyramidRows)
        throw ContractError(u"Zahlenraum: a pyramid has 1 to 10 rows"_s);

    const std::vector<unsigned> weights = pyramidWeights(rows);
    unsigned rest = pyramidtop;
    for (int round = 0; round < maxPyramidRounds && rest > 0; ++round) {
        // The walk goes outwards to a cell that fits. With weights 1, 3, 3, 1 and a rest of 2,
        // cell 2 leads to cell 1 and then to cell 0.
        std::size_t cell = randomIndex(rows);
        // The outermost cells weigh 1, so the walk stops there at the latest.
        while (weights[cell] > rest)
            cell = 2 * cell > rows ? cell + 1 : cell - 1;
        ++base[cell];
        rest -= weights[cell];
    }
    return base;
}

bool Zahlenraum::checkifunused(double zahl, const std::string& listname) const
{
    const auto memory = usedlists_.find(listname);
    return memory == usedlists_.end() || std::ranges::count(memory->second, Gezogen(zahl)) == 0;
}

void Zahlenraum::resetListe(const std::string& listname)
{
    usedlists_.erase(listname);
}

} // namespace tavin
