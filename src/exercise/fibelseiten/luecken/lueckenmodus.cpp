/*
 * Builds the gap pages of a chapter, shows them one after another and shapes the result of the
 * run. The constructor builds every page before it shows the first, because the page counter needs
 * their number. zeigeSeite() swaps the sheet and hands the page's cards to the canvas as its
 * current exercises. When seiteweiter() finds no further page, it regroups the finished cards by
 * page and returns false. The closing text is chosen from the canvas' three counts.
 */
#include "exercise/fibelseiten/luecken/lueckenmodus.h"

#include "exercise/fibelseiten/fibeltexte.h"
#include "exercise/fibelseiten/luecken/luecken_dummy_aufgabe.h"
#include "exercise/fibelseiten/ue_fibelseiten_base.h"
#include "runtime/core/errors.h"

#include <algorithm>

namespace tavin {
namespace {

/// The most gaps for each gap page. A page beyond the list gets none.
std::vector<int> lueckenJeSeite(const LaunchParameters& parameter)
{
    if (parameter.number("debug") == 1)
        return {50, 50, 50, 50, 50};
    const auto* luecken = parameter.find<std::vector<int>>("luecken");
    return luecken ? *luecken : std::vector{5, 5, 5, 5, 5};
}

Silbentext untereinander(const Silbentext& oben, const Silbentext& unten)
{
    return oben.concat(Silbentext(u"\n"_s)).concat(unten);
}

} // namespace

Lueckenmodus::Lueckenmodus(UE_fibelseitenBase& leinwand)
    : leinwand_(leinwand), blatt_(leinwand.add<Container>("blatt"))
{
    leinwand.dialog()->erklaerung.text = fibelerklaerung("1184");
    leinwand.formfehlerDialogUnbearbeitet = fibeltext("1186");
    leinwand.formfehlerDialogUnveraendert = fibeltext("1044");
    leinwand.formfehlerDialogFehler = fibeltext("1185");
    erstelleLuecken();
    zeigeSeite(0);
}

void Lueckenmodus::erstelleLuecken()
{
    const std::vector<int> luecken = lueckenJeSeite(leinwand_.initParameter);
    UE_fibelseitenBase::WortDefinitions woerter = leinwand_.wortDefinitions();
    for (Fibelseite& seite : leinwand_.instanziereSeiten()) {
        if (!seite.istLueckenseite())
            continue;
        // Counts gap pages only: in a chapter of reading, gap, reading and gap page, the gap pages
        // get 0 and 1. The list of gap numbers and the word keys use this same count, so it must
        // be read before the page is added.
        const int index = seitenzahl();
        // Each card keeps a reference to its page. A deque leaves its elements in place when it
        // grows at the end; a vector would move them and break those references.
        lueckentextseiten_.emplace_back(
            leinwand_, std::move(seite), index < std::ssize(luecken) ? luecken[index] : 0,
            [&](int marke) { return woerter[leinwand_.wortschluessel(index, marke)]; });
        // reformatBearbeiteteAufgaben() later tells the pages apart by this number, which starts
        // at 1.
        for (const auto& wort : lueckentextseiten_.back().lueckenwoerter())
            wort->setNr = index + 1;
    }
    // Without a page, zeigeSeite(0) would reach into an empty deque.
    if (lueckentextseiten_.empty())
        throw ContractError(u"The chapter has no gap page."_s);
}

void Lueckenmodus::zeigeSeite(int seite)
{
    aktuelleSeite_ = seite;
    const Lueckenseite& neue = lueckentextseiten_[seite];
    blatt_->removeAllChildren();
    blatt_->addChild(neue.clip());
    leinwand_.aktuelleAufgaben.assign(neue.lueckenwoerter().begin(), neue.lueckenwoerter().end());
    leinwand_.seitenzaehler(seite + 1, seitenzahl());
}

bool Lueckenmodus::seiteweiter()
{
    if (aktuelleSeite_ + 1 == seitenzahl()) {
        reformatBearbeiteteAufgaben();
        return false;
    }
    zeigeSeite(aktuelleSeite_ + 1);
    return true;
}

bool Lueckenmodus::istAuswertbar() const
{
    // A card that is only held over a gap could be carried off again in the middle of the check.
    return std::ranges::none_of(lueckentextseiten_[aktuelleSeite_].lueckenwoerter(),
                                &LueckenWort::wirdGezogen);
}

// Neighbouring cards with the same setNr become one exercise: the numbers 1, 1, 2, 2, 2 give two
// exercises, of two and three cards. The cards of a page must therefore stand together in the
// list. Entries of other types are dropped, and a list without cards becomes one empty exercise. A
// second call would find no cards left and lose the result.
void Lueckenmodus::reformatBearbeiteteAufgaben()
{
    auto seite = std::make_shared<LueckenDummyAufgabe>(leinwand_);
    Aufgaben seiten{seite};
    std::optional<int> setNr;
    for (const auto& aufgabe : leinwand_.bearbeiteteAufgaben) {
        const auto wort = std::dynamic_pointer_cast<LueckenWort>(aufgabe);
        if (!wort)
            continue;
        // setNr is empty until the first card, which thus joins the exercise made above.
        if (setNr && setNr != wort->setNr) {
            seite = std::make_shared<LueckenDummyAufgabe>(leinwand_);
            seiten.push_back(seite);
        }
        setNr = wort->setNr;
        seite->addAufg(wort);
    }
    leinwand_.bearbeiteteAufgaben = std::move(seiten);
}

Silbentext Lueckenmodus::dialogtext1087() const
{
    const Ergebnissatz teile{.sprecher = "Sil",
                             .anfang = fibeltext("1087_1"),
                             .mehrzahl = fibeltext("1087_2"),
                             .einzahl = fibeltext("1087_2b"),
                             .ersterVersuchUnd = fibeltext("1087_3"),
                             .ersterVersuch = fibeltext("1087_3b"),
                             .und = fibeltext("1087_4"),
                             .zweiterVersuch = fibeltext("1087_5"),
                             .schluss = fibeltext("1087_6")};
    return teile.satz(leinwand_.richtigVersuch1, leinwand_.richtigVersuch2, leinwand_.nichtRichtig);
}

Silbentext Lueckenmodus::abschlusstext() const
{
    Silbentext ergebnis;
    // Counts of 7, 2 and 1 reach the last branch, 0, 0 and 9 the middle one. If all three are 0,
    // this first branch applies, so the order of the tests matters.
    if (leinwand_.nichtRichtig == 0)
        ergebnis = leinwand_.dialogtext1001rand().concat(dialogtext1087());
    else if (leinwand_.richtigVersuch1 + leinwand_.richtigVersuch2 == 0)
        ergebnis = untereinander(fibeltext("1188"), leinwand_.dialogtext1099);
    else
        ergebnis = untereinander(dialogtext1087(), leinwand_.dialogtext1099);
    return untereinander(untereinander(ergebnis, leinwand_.dialogtext1019), leinwand_.dialogtext1013);
}

} // namespace tavin
