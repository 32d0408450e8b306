/*
 * Checks how the selector draws items by double page: those of the current page, earlier ones, or
 * both. It remembers what it has handed out and brings used items back only when the unused ones
 * run short. Tests fill() it with cards that carry little more than a page, draw several times and
 * compare pages, since each draw depends on those before it.
 */
#include "exercise/auswahl/doppelseiten_db_selektor.h"

#include "session/starter_basis.h"
#include "support/stage_test.h"
#include "vocabulary/tabellen.h"

#include <set>

namespace tavin {
namespace {

using namespace testing;

/// An item of a game's own, with data members where the rows have getters.
struct Karte {
    int doppelseite = 0;
    bool bildExistiert = false;
};

using Selektor = DoppelseitenDBSelektor<std::shared_ptr<Karte>>;

class SelektorTest : public test::StageTest {
protected:
    /// One item for each entry. The game is on double page 5.
    void fill(std::initializer_list<int> seiten)
    {
        Selektor::Items items;
        for (const int seite : seiten)
            items.push_back(std::make_shared<Karte>(Karte{seite}));
        selektor.setItems(items);
        selektor.doppelseite = 5;
    }

    /// Also makes sure that no item is there twice.
    static std::vector<int> seitenOf(const Selektor::Items& items)
    {
        // The set compares the pointers, so two cards of page 5 count as different and only the
        // same card drawn twice is caught.
        EXPECT_EQ(std::set(items.begin(), items.end()).size(), items.size());
        std::vector<int> seiten;
        for (const auto& item : items)
            seiten.push_back(item->doppelseite);
        return seiten;
    }

    Selektor selektor;
};

TEST_F(SelektorTest, ReusesItemsOnlyAfterTheOthersHaveHadTheirTurn)
{
    fill({5, 5, 5, 9});
    const auto first = selektor.getVonDoppelseite(2);
    // Only the messages of the second draw matter below.
    traceEntries.clear();
    const auto second = selektor.getVonDoppelseite(2);

    ASSERT_THAT(seitenOf(second), ElementsAre(5, 5));
    // Page 5 has three cards and two are used. The second draw takes the last fresh one first,
    // then puts the used two back and draws one of them. That leaves one card of page 5 and the 9
    // unused.
    EXPECT_THAT(first, AllOf(Not(Contains(second[0])), Contains(second[1])));
    EXPECT_THAT(seitenOf(selektor.unuseditems()), UnorderedElementsAre(5, 9));
    EXPECT_THAT(traceEntries, ElementsAre(u"nicht ausreichend unbenutzte"_s, u"wiederbenutzung"_s,
                                          u"ausreichend unbenutzte"_s));

    // The batch that filled up the draw is the one that a filter can leave out, even after a reset.
    EXPECT_THAT(selektor.tempresult(), ElementsAre(second[1]));
    selektor.resetUsusedItems();
    const Selektor::Filterliste ohneLetzte{[&](const auto& item) { return selektor.removeTemp(item); }};
    // Leaving out one of the three cards of page 5 leaves just the two asked for.
    EXPECT_THAT(selektor.getVonDoppelseite(2, ohneLetzte), AllOf(SizeIs(2), Not(Contains(second[1]))));
}

TEST_F(SelektorTest, AnswersFewerWithoutReuseUntilTheItemsAreSetAgain)
{
    fill({5, 5, 5, 9});
    // With the last argument true, used cards do not come back here: the three cards of page 5
    // give 2, then 1, then none. Setting the items again makes all three available.
    EXPECT_THAT(selektor.getVonDoppelseite(2, {}, true), SizeIs(2));
    EXPECT_THAT(selektor.getVonDoppelseite(2, {}, true), SizeIs(1));
    EXPECT_THAT(selektor.getVonDoppelseite(2, {}, true), IsEmpty());
    selektor.setItems(selektor.items());
    EXPECT_THAT(selektor.getVonDoppelseite(4, {}, true), SizeIs(3));
}

TEST_F(SelektorTest, KnowsWhichItemsLieBeforeTheDoublePage)
{
    // Pages 0 and 1'000'000 are dropped when the items are set. keineDoppelseite stays in the list
    // but counts neither as an earlier page nor as this one.
    fill({0, -1, 4, 5, 6, keineDoppelseite, 1'000'000});
    EXPECT_THAT(seitenOf(selektor.items()), ElementsAre(-1, 4, 5, 6, keineDoppelseite));
    EXPECT_THAT(seitenOf(selektor.getVonVorDoppelseite(9)), UnorderedElementsAre(-1, 4));
    EXPECT_THAT(seitenOf(selektor.getVonVorUndVonDoppelseite(9)), UnorderedElementsAre(-1, 4, 5));
}

TEST_F(SelektorTest, FillsUpFromEarlierPages)
{
    fill({1, 2, 3, 4, 4, 5, 5, 6});
    // Both cards of page 5 come first, then two of the five earlier ones. Three earlier cards are
    // then unused, so the next draw of four has to reuse an earlier one, and does so before it
    // touches page 5.
    EXPECT_THAT(seitenOf(selektor.getVonDoppelseiteUndFuelleMitVorDoppelseite(4)),
                ElementsAre(5, 5, Lt(5), Lt(5)));
    EXPECT_THAT(seitenOf(selektor.getVonDoppelseiteUndFuelleMitVorDoppelseite(4, {}, true)),
                AllOf(SizeIs(4), Each(Lt(5))));
    // The earlier pages alone are too few, so the used items of this page must come back.
    EXPECT_THAT(seitenOf(selektor.getVonDoppelseiteUndFuelleMitVorDoppelseite(9, {}, true)),
                ElementsAre(5, 5, Lt(5), Lt(5), Lt(5), Lt(5), Lt(5)));
}

TEST_F(SelektorTest, ShortageIsNoErrorButANegativeCountIs)
{
    EXPECT_THAT(selektor.getAndRemember(3), IsEmpty());
    fill({5});
    // A card has bildExistiert false by default and no member for sound at all, so both filters
    // turn it away.
    EXPECT_THAT(selektor.getAndRemember(1, {Selektor::hatBild}), IsEmpty());
    EXPECT_THAT(selektor.getAndRemember(1, {Selektor::hatTon}), IsEmpty());
    EXPECT_THAT(selektor.getAndRemember(1), SizeIs(1));
    // Asking for none must not bring the used card back, so the list of unused ones stays empty.
    EXPECT_THAT(selektor.getAndRemember(0), IsEmpty());
    EXPECT_THAT(selektor.unuseditems(), IsEmpty());
    EXPECT_THROW(selektor.getAndRemember(-1), ContractError);
}

TEST_F(SelektorTest, ReadsRowsInTheEditionOfTheMoment)
{
    using Zeilen = DoppelseitenDBSelektor<Worttabelle::value_type>;
    // Each row lies on page 5, but on page 4 in the 2015 edition.
    const auto zeile = [](bool bild, int index) {
        return std::make_shared<const WortKorvel>(u"Oma"_s, Wortart::DieEine, Positionen(), Positionen{1}, 5,
                                                  bild, true, SoundList(), true, true, index,
                                                  EditionMap{{2015, 4}});
    };
    const Worttabelle tabelle{zeile(true, 0), zeile(false, 0), zeile(true, -1)};
    // Filters given here hold for every draw. Only the first row passes all three: the second has
    // no picture, and the third has the index -1.
    Zeilen zeilen({Zeilen::hatBild, Zeilen::hatTon, Zeilen::istFoerderfibelWort});
    zeilen.setItems(tabelle);
    zeilen.doppelseite = 4;

    EXPECT_THAT(zeilen.getVonDoppelseite(3), IsEmpty());
    // The items are not set again after this, so the page must be read at the time of the draw.
    StarterBasis::values().currentList_version = 2015;
    EXPECT_THAT(zeilen.getVonDoppelseite(3), ElementsAre(tabelle[0]));
    EXPECT_THAT(zeilen.getVonDoppelseite(3, {Zeilen::hatNichtVersion2015}), IsEmpty());
}

} // namespace
} // namespace tavin
