#pragma once

#include "exercise/auswahl/listenfilter.h"
#include "exercise/auswahl/merkmale.h"
#include "exercise/auswahl/zahlenraum.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "text/literals.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tavin {

/// Draws a game's words, syllables or items of its own by the double page on which the primer
/// introduces them, and hands out none again until the others have had their turn.
///
///     using Selektor = DoppelseitenDBSelektor<std::shared_ptr<ZyraWort>>;
///     Selektor selektor({Selektor::hatTon});
///     selektor.setItems(ZyraWort::wrapWoerter(datenbank().wortschatz.korvel()));
///     selektor.doppelseite = 12;
///     auto woerter = selektor.getVonDoppelseiteUndFuelleMitVorDoppelseite(5);
///
/// `Item` is any kind of pointer; merkmale.h says how its attributes are read. They are read at every
/// test, so a change of edition shows at once. An item that the edition lacks has a negative double page
/// and thereby lies before every other: keep it out with a filter of your own if that matters.
///
/// A shortage is no error. A draw then answers fewer items than asked, never the same one twice.
/// A negative count throws a ContractError.
template <class Item>
class DoppelseitenDBSelektor {
public:
    using Items = std::vector<Item>;
    using Filterliste = std::vector<Listenfilter<Item>>;

    /// Only items that pass all `hardfilters` are accepted by setItems().
    explicit DoppelseitenDBSelektor(Filterliste hardfilters = {}) : hardfilters(std::move(hardfilters)) {}
    virtual ~DoppelseitenDBSelektor() = default;

    /// The game's double page. Changing it between draws leaves the memory as it is.
    int doppelseite = 0;
    Filterliste hardfilters;

    /// Accepts the items that pass the hard filters and have a double page, and forgets all draws.
    virtual void setItems(const Items& items)
    {
        items_ = multiArrayFilter(items, hardfilters);
        std::erase_if(items_, [this](const Item& item) {
            return !hasDoppelseiteAttribut(item) || !notinDBfilter(item);
        });
        unused_ = Zahlenraum::shuffleArray(items_);
    }

    const Items& items() const { return items_; }
    /// The items not yet handed out, in the order in which they will be.
    const Items& unuseditems() const { return unused_; }
    /// What the latest draw handed out or, if it fell short, the unused items that it found. After a draw
    /// that filled up with items handed out before, only those.
    const Items& tempresult() const { return tempresult_; }

    /// Makes all items available again, except those in `setUsed`.
    virtual void resetUsusedItems(const Items& setUsed = {})
    {
        trace(u"wiederbenutzung resetUsusedItems"_s);
        unused_ = Zahlenraum::shuffleArray(items_);
        markUsed(setUsed);
    }

    /// At most `anzahl` items that pass the filters, unused ones first. When those run short, items handed
    /// out before fill up, unless `keinewiederbenutzung` forbids it. Once every item of the selector has
    /// been handed out, all count as unused again.
    virtual Items getAndRemember(int anzahl, const Filterliste& filters = {},
                                 bool keinewiederbenutzung = false);

    /// Draws from the current double page.
    virtual Items getVonDoppelseite(int anzahl, const Filterliste& filters = {},
                                    bool keinewiederbenutzung = false)
    {
        return getAndRemember(anzahl, ledBy(&DoppelseitenDBSelektor::istAufDoppelseite, filters),
                              keinewiederbenutzung);
    }

    /// Draws from the double pages before the current one.
    virtual Items getVonVorDoppelseite(int anzahl, const Filterliste& filters = {})
    {
        trace(u"getVonVorDoppelseite"_s);
        return getAndRemember(anzahl, ledBy(&DoppelseitenDBSelektor::istVorDoppelseite, filters));
    }

    /// Draws from the current double page and those before it alike.
    virtual Items getVonVorUndVonDoppelseite(int anzahl, const Filterliste& filters = {})
    {
        return getAndRemember(anzahl, ledBy(&DoppelseitenDBSelektor::istVorOderAufDoppelseite, filters));
    }

    /// Items of the current double page first, then as many of earlier pages as are still missing.
    /// `keinewiederbenutzung` prefers earlier pages to repeating the current one, as long as that
    /// yields enough.
    virtual Items getVonDoppelseiteUndFuelleMitVorDoppelseite(int anzahl, const Filterliste& filters = {},
                                                              bool keinewiederbenutzung = false);

    /// The items that pass each filter in turn.
    virtual Items multiArrayFilter(Items items, const Filterliste& filters) const
    {
        for (const Listenfilter<Item>& filter : filters)
            items = filter.anwenden(items);
        return items;
    }

    /// \name Filters to pass to the constructor or to a draw
    /// @{
    static bool hatBild(const Item& item) { return merkmal::bildExistiert(item).value_or(false); }
    static bool hatTon(const Item& item) { return merkmal::tonExistiert(item).value_or(false); }
    /// The word is in the support primer too. Only rows tell; a ZyraWort never passes.
    static bool istFoerderfibelWort(const Item& item) { return merkmal::index(item).value_or(-1) > -1; }
    /// The item names a version, and another than 2015. No row and no wrapper does.
    static bool hatNichtVersion2015(const Item& item)
    {
        return merkmal::version(item).value_or(2015) != 2015;
    }
    /// The item is not in tempresult(): a second draw with it hands out none of the first one's items.
    /// Pass it as `[&](const auto& item) { return selektor.removeTemp(item); }`.
    virtual bool removeTemp(const Item& item) const
    {
        return std::ranges::find(tempresult_, item) == tempresult_.end();
    }
    /// @}

    /// \name Tests that the selector applies by itself
    /// @{
    virtual bool hasDoppelseiteAttribut(const Item& item) const { return seite(item) != 0; }
    /// False for the substitute that a failed word lookup yields.
    virtual bool notinDBfilter(const Item& item) const { return seite(item) <= 999'999; }
    virtual bool istAufDoppelseite(const Item& item) const { return seite(item) == doppelseite; }
    virtual bool istVorDoppelseite(const Item& item) const { return seite(item) < doppelseite; }
    virtual bool istVorOderAufDoppelseite(const Item& item) const { return seite(item) <= doppelseite; }
    /// @}

private:
    using Seitentest = bool (DoppelseitenDBSelektor::*)(const Item&) const;

    static int seite(const Item& item) { return merkmal::doppelseite(item).value_or(0); }
    static int count(const Items& items) { return static_cast<int>(items.size()); }
    static void append(Items& items, const Items& more)
    {
        items.insert(items.end(), more.begin(), more.end());
    }

    Filterliste ledBy(Seitentest test, Filterliste filters) const
    {
        filters.emplace(filters.begin(), [this, test](const Item& item) { return (this->*test)(item); });
        return filters;
    }

    void markUsed(const Items& used)
    {
        std::erase_if(unused_, [&](const Item& item) { return std::ranges::find(used, item) != used.end(); });
    }

    Items items_;
    Items unused_;
    Items tempresult_;
};

template <class Item>
auto DoppelseitenDBSelektor<Item>::getAndRemember(int anzahl, const Filterliste& filters,
                                                  bool keinewiederbenutzung) -> Items
{
    if (anzahl < 0)
        throw ContractError(u"DoppelseitenDBSelektor: cannot draw a negative number of items"_s);
    if (anzahl == 0)
        return {};
    if (unused_.empty())
        resetUsusedItems();

    Items result = multiArrayFilter(unused_, filters);
    if (count(result) >= anzahl) {
        trace(u"ausreichend unbenutzte"_s);
        result.erase(result.begin() + anzahl, result.end());
        tempresult_ = result;
        markUsed(result);
        return result;
    }

    trace(u"nicht ausreichend unbenutzte"_s);
    tempresult_ = result;
    markUsed(result);
    if (keinewiederbenutzung) {
        trace(u"keinewiederbenutzung"_s);
        return Zahlenraum::shuffleArray(std::move(result));
    }

    trace(u"wiederbenutzung"_s);
    Items matching = Zahlenraum::shuffleArray(multiArrayFilter(items_, filters));
    if (count(matching) <= anzahl)
        return matching;

    // A filter that looks at positions may match an item that is still unused. It must not enter twice.
    markUsed(matching);
    append(unused_, matching);
    unused_ = Zahlenraum::shuffleArray(std::move(unused_));
    markUsed(result);
    append(result, getAndRemember(anzahl - count(result), filters));
    return result;
}

template <class Item>
auto DoppelseitenDBSelektor<Item>::getVonDoppelseiteUndFuelleMitVorDoppelseite(int anzahl,
                                                                               const Filterliste& filters,
                                                                               bool keinewiederbenutzung)
    -> Items
{
    const auto draw = [&](bool ohneWiederbenutzung) {
        Items result = getVonDoppelseite(anzahl, filters, ohneWiederbenutzung);
        if (count(result) < anzahl)
            append(result, getVonVorDoppelseite(anzahl - count(result), filters));
        return result;
    };

    Items result = draw(keinewiederbenutzung);
    if (count(result) == anzahl)
        return result;
    const Filterliste reachable = ledBy(&DoppelseitenDBSelektor::istVorOderAufDoppelseite, filters);
    if (multiArrayFilter(items_, reachable).size() <= result.size())
        return result;
    resetUsusedItems(result);
    return draw(false);
}

} // namespace tavin
