#pragma once

#include "exercise/auswahl/listenfilter.h"
#include "runtime/core/random.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tavin {

/// A sorted pool of numbers to draw from, such as "1 to 10 without 7":
///
///     Zahlenraum zahlen({{1, 10}}, {7});
///     int summe = zahlen.getZufallsZahl("summen");            // none twice until all have had their turn
///     auto teile = zahlen.computeDistributedSummands(summe, 2);
///
/// The pool never changes. What changes is the memory of earlier draws, which is kept per list name,
/// so that one pool can serve several independent sequences.
///
/// A request that could never be met throws a ContractError instead of drawing for ever.
class Zahlenraum {
public:
    /// A single number, or every number from the smaller bound up to the larger in steps of 1.
    struct Bereich {
        Bereich(double zahl) : von(zahl), bis(zahl) {}
        Bereich(double grenze, double andereGrenze) : von(grenze), bis(andereGrenze) {}

        double von;
        double bis;
    };

    /// Names one memory of earlier draws. Without a name a draw neither consults nor changes any.
    using Listenname = std::optional<std::string>;
    /// A value for some positions of a list: `{std::nullopt, 4}` speaks of the second position only.
    using Vorgaben = std::vector<std::optional<int>>;

    /// Entries that are not a number are passed over. Throws for one that no int could hold.
    explicit Zahlenraum(const std::vector<Bereich>& bereiche, std::vector<double> exclude = {});
    /// Without this one, `Zahlenraum({{1, 10}})` could also mean a copy.
    explicit Zahlenraum(std::initializer_list<Bereich> bereiche) : Zahlenraum(std::vector(bereiche)) {}
    virtual ~Zahlenraum() = default;

    /// The same items in random order, every order as likely as any other.
    template <class Item>
    [[nodiscard]] static std::vector<Item> shuffleArray(std::vector<Item> items)
    {
        std::ranges::shuffle(items, randomEngine());
        return items;
    }

    /// The pool in ascending order, each number once.
    virtual const std::vector<double>& getExpandedListe() const { return pool_; }
    /// The numbers that were to be left out, as they were given.
    const std::vector<double>& exclusions() const { return exclude_; }
    /// Whether the pool holds that number.
    virtual bool contains(int zahl) const;
    /// How many numbers the pool holds.
    virtual int length() const;

    /// The numbers of the pool that pass the filter, in ascending order, and how many they are.
    virtual std::vector<double> getPossibleValues(const Listenfilter<double>& filter) const;
    virtual int getPossibleValuesLength(const Listenfilter<double>& filter) const;

    /// A random number of the pool that passes the filter, with any fraction cut off.
    ///
    /// Under a list name no number comes again before all others have come, and none twice in a row
    /// unless it is the only one. If no number passes the filter, a named draw answers 1 and a draw
    /// without a name throws.
    virtual int getZufallsZahl(const Listenname& listname = {}, const Listenfilter<double>& filter = {});

    /// `len` numbers of the pool, none repeated before all have come once. Throws on an empty pool.
    ///
    /// Numbers are taken out of `include`, if given, and replace as many of the result as there is room
    /// for, at random positions. What found no room stays in `include` for the next call.
    virtual std::vector<double> getZufallsListe(int len, std::vector<double>* include = nullptr);

    /// Splits `sum` into `summandCount` random whole numbers. The pool plays no part.
    ///
    /// \param listname       Avoids the results given under this name before, as long as ten further
    ///                       draws find a new one; then the memory starts afresh.
    /// \param fixed          Summands that are given and stay at their positions. Throws if all are
    ///                       given and fall short of the sum.
    /// \param dosorttolist   Whether the same summands in another order count as a repetition.
    /// \param minvals        Least values. Each binds one of the summands, not its position. If they and
    ///                       the fixed values exceed `sum`, so does the result.
    /// \param nosame         Tries, without a guarantee, to make the summands differ.
    /// \param recursiveDepth Counts the further draws; leave it at 0.
    virtual std::vector<int> computeDistributedSummands(unsigned sum, unsigned summandCount,
                                                        const Listenname& listname = {},
                                                        const Vorgaben& fixed = {}, bool dosorttolist = true,
                                                        const Vorgaben& minvals = {}, bool nosame = false,
                                                        unsigned recursiveDepth = 0);

    /// A random base row for a number pyramid, in which each cell is the sum of the two below it and
    /// the top is `pyramidtop`. It is exact for every top up to 1000; a higher one may be missed.
    /// Throws for a top above 0 unless `rows` is 1 to 10.
    virtual std::vector<int> computeDistributedPyramidbaserow(unsigned pyramidtop, unsigned rows);

    /// Whether the number is free to be drawn under that list name.
    virtual bool checkifunused(double zahl, const std::string& listname) const;
    /// Forgets the draws made under that list name.
    virtual void resetListe(const std::string& listname);

private:
    /// A number that was drawn, or the summands of a sum.
    using Gezogen = std::variant<double, std::vector<int>>;

    std::vector<double> pool_;
    std::vector<double> exclude_;
    std::map<std::string, std::vector<Gezogen>> usedlists_;
};

} // namespace tavin
