#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tavin {

/// A test that answers true for the items of a list that are to be kept.
///
/// It is made from any callable that takes the item alone, or the item, its position and the list:
///
///     Listenfilter<double> gross = [](double zahl) { return zahl > 5; };
///     Listenfilter<double> jedeZweite = [](double, std::size_t i, const auto&) { return i % 2 == 1; };
///
/// A filter made from nothing keeps every item.
template <class Item>
class Listenfilter {
public:
    using Liste = std::vector<Item>;

    Listenfilter() = default;

    template <std::predicate<const Item&, std::size_t, const Liste&> Test>
    Listenfilter(Test test) : test_(std::move(test))
    {
    }

    template <std::predicate<const Item&> Test>
    Listenfilter(Test test)
        : test_([test = std::move(test)](const Item& item, std::size_t, const Liste&) mutable {
              return test(item);
          })
    {
    }

    /// The items that pass, in their order.
    Liste anwenden(const Liste& liste) const
    {
        Liste result;
        for (std::size_t position = 0; position < liste.size(); ++position) {
            if (!test_ || test_(liste[position], position, liste))
                result.push_back(liste[position]);
        }
        return result;
    }

private:
    std::function<bool(const Item&, std::size_t, const Liste&)> test_;
};

} // namespace tavin
