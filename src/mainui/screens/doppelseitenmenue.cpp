/*
 * Puts the screen of one double page together in layers: landscape, sign, footpath, blanket and,
 * on top, the icons. The constructor counts the numbered exercises and the free games, has
 * Menueplan::fuer turn both counts into places, and then hands these out in the order of the page.
 * The entries keep references into the given page and share their icons with the display tree.
 */
#include "mainui/screens/doppelseitenmenue.h"

#include "engine/loading/gruppen_lader.h"
#include "mainui/screens/erklaerung.h"
#include "mainui/screens/gestaltung.h"
#include "mainui/screens/menueplan.h"
#include "mainui/screens/uebungsbild.h"
#include "text/literals.h"

#include <QPainterPath>

#include <algorithm>

namespace tavin {

using namespace gestaltung;

namespace {

/// Says which page this is, with the picture and the letters of its icon on the start page.
void addSchild(Container& menue, const Doppelseite& seite)
{
    constexpr QRectF flaeche{mitteX - 190, -18, 380, 68};
    const auto schild = menue.add<Container>("schild");
    drawKarte(schild->graphics(), flaeche, 16, rgb(reiterfarbe(reiterVon(seite.nummer))));
    addEmoji(*schild, seite.emoji, 34, {flaeche.left() + 34, 24});
    addText(*schild, "laute", ueberschrift(seite).join(u"  "), {.size = 26, .color = tinte, .bold = true},
            {flaeche.left() + 60, 4, 165, 40});
    addText(*schild, "seiten", u"Seite %1 und %2"_s.arg(seite.linkeSeite).arg(seite.rechteSeite()),
            {.size = 17, .color = blasseTinte, .bold = true, .align = Align::Right},
            {flaeche.right() - 160, 6, 144, 40});
}

/// A footpath with an arrow from each numbered icon to the next in its row.
void addWeg(Container& menue, const std::vector<QRectF>& plaetze)
{
    Graphics& weg = menue.add<Container>("weg")->graphics();
    for (std::size_t i = 1; i < plaetze.size(); ++i) {
        const QRectF& von = plaetze[i - 1];
        const QRectF& nach = plaetze[i];
        // A next place that is not further right begins a new row, and a line to it would cut
        // across the menu. With rows of three and two, the step from the third icon to the fourth
        // is left out.
        if (nach.left() <= von.left())
            continue;
        weg.drawLine(von.center(), nach.center(), QPen(rgb(0xFFF3D6), 26));
        const QPointF mitte = (von.center() + nach.center()) / 2;
        QPainterPath pfeil(mitte + QPointF(-4, -7));
        pfeil.lineTo(mitte + QPointF(4, 0));
        pfeil.lineTo(mitte + QPointF(-4, 7));
        weg.drawPath(pfeil, Qt::NoBrush, QPen(rgb(0xFF9C2A), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

} // namespace

Doppelseitenmenue::Doppelseitenmenue(const Doppelseite& seite, const GruppenLader& lader)
{
    setName("doppelseitenmenue");
    erklaerungSetzen(*this, "Tavin2ModulUiKorvel_sound2109Class", 2);

    // An exercise without a number is a free game, so comparing with an empty optional counts
    // these.
    const auto frei = std::ranges::count(seite.uebungen, std::optional<int>(), &Uebung::nummer);
    const auto plan =
        Menueplan::fuer(static_cast<int>(std::ssize(seite.uebungen) - frei), static_cast<int>(frei));
    addLandschaft(*this, reiterVon(seite.nummer));
    addSchild(*this, seite);
    // The path runs from centre to centre, so it is added before the icons that cover its ends.
    addWeg(*this, plan.nummerierte);
    addBild(*this, u"mainui/decke"_s, plan.decke);

    auto nummerierterPlatz = plan.nummerierte.begin();
    auto freierPlatz = plan.freie.begin();
    for (const Uebung& uebung : seite.uebungen) {
        // Each kind moves only its own iterator. The plan has as many places of each kind as were
        // counted above, so neither runs past its end.
        const QRectF& platz = uebung.nummer ? *nummerierterPlatz++ : *freierPlatz++;
        eintraege_.push_back(
            {uebung, makeUebungsIcon(uebung, seite, platz, lader.istInstalliert(uebung.leinwand))});
        addChild(eintraege_.back().icon);
    }
}

} // namespace tavin
