/*
 * Moves word cards between their starts and the gaps of a page. Two links must agree:
 * hitPlatzhalter_ on the card points to the gap, and usedAsPlatzhalter_ on the gap's own card
 * marks it as taken. A drag runs through startDragWort(), dropTest() at each move and
 * stopDragWort(), a click on a gap through clickDrop(). Both ways set the links in belegen() and
 * place the card in einrasten(); lueckeVerlassen() undoes both.
 */
#include "exercise/fibelseiten/luecken/luecken_wort.h"

#include "engine/canvas/auswertungsymbol.h"
#include "exercise/fibelseiten/luecken/bildausschnitt.h"
#include "exercise/fibelseiten/luecken/lueckenseite.h"
#include "runtime/core/class_wide.h"

#include <algorithm>

namespace tavin {
namespace {

/// A press that moves less than this, in both directions, is a click.
constexpr double kuerzesterZug = 10;
constexpr double strichbreite = 2;
constexpr double eckradius = 5;
constexpr std::uint32_t strichfarbe = 0xFF9C2A;
constexpr std::uint32_t strichfarbeHervorgehoben = 0xFFFF00;

struct Auswahl {
    Watch<LueckenWort> selectedWort;
};

/// A gap mark reaches up to the line above. The card is lower, and has more room below the word.
QRectF korrigiert(const DisplayObject& marke)
{
    // A mark 75 high at y = 100 gives hCorrect 10, yCorrect 14.375 and a height of 65, so the card
    // reaches from 49.375 down to 114.375. The mark's y thus lies near the lower edge of the
    // result, not at its top.
    const double hCorrect = marke.height() / 7.5;
    const double yCorrect = hCorrect * 23 / 16;
    const double hoehe = marke.height() - hCorrect;
    return {marke.x(), marke.y() + yCorrect - hoehe, marke.width(), hoehe};
}

} // namespace

LueckenWort::LueckenWort(Leinwand& leinwand, Lueckenseite& seite, const DisplayObject& lueck, QString wort)
    : ZyraAufgabe(leinwand), seite_(seite), wort_(std::move(wort)),
      lueckname_(QString::fromStdString(lueck.name())), luecke_(korrigiert(lueck)),
      platzhalter_(seite.clip()->add<Container>("platzhalter_" + lueck.name()))
{
    // The origin is the gap's lower left corner, which is why drawPlatzhalter() draws upward into
    // negative y.
    platzhalter_->setPosition(luecke_.bottomLeft());
    drawPlatzhalter(false);
    platzhalter_->on(event::pointerEnter, this, [this] { drawPlatzhalter(anwaerter() != nullptr); });
    platzhalter_->on(event::pointerLeave, this, [this] { drawPlatzhalter(false); });
    platzhalter_->on(event::click, this, &LueckenWort::clickDrop);

    setName("wort_" + lueck.name());
    add<Bildausschnitt>("wortimg", seite.mit(), luecke_, eckradius);
    rand_ = add<Shape>("rand");
    highlighting(Rand::normal);
    setHandCursor(true);
    on(event::pointerDown, this, &LueckenWort::startDragWort);
    on(event::pointerMove, this, &LueckenWort::dropTest);
    on(event::pointerUp, this, &LueckenWort::stopDragWort);
}

LueckenWort* LueckenWort::selectedWort()
{
    return classWide<Auswahl>().selectedWort.get();
}

void LueckenWort::setStart(QPointF start)
{
    start_ = start;
    setPosition(start);
}

void LueckenWort::startDragWort(const PointerEvent& druck)
{
    picked_ = druck.stagePosition;
    seite_.clip()->addChild(shared(*this));
    startDrag();
    // A drag ends the selection, so that a later click on a gap does not move a card chosen
    // before.
    waehlen(nullptr);
}

void LueckenWort::dropTest()
{
    if (!wirdGezogen())
        return;
    // The card's centre decides, not the pointer, so it does not matter where the card was
    // gripped.
    const QPointF mitte = QRectF(position(), luecke_.size()).center();
    const auto& woerter = seite_.lueckenwoerter();
    const auto ziel = std::ranges::find_if(
        woerter, [mitte](const auto& wort) { return wort->platzhalter_->bounds().contains(mitte); });

    // Frees the gap held so far before the test below. Otherwise a card that moves within one gap
    // would find it taken by itself.
    lueckeVerlassen();
    if (ziel != woerter.end() && !(*ziel)->usedAsPlatzhalter_) {
        belegen(**ziel);
        (*ziel)->drawPlatzhalter(true);
    }
    highlighting(hitPlatzhalter_ ? Rand::hervorgehoben : Rand::normal);
}

void LueckenWort::stopDragWort(const PointerEvent& ende)
{
    // A release can arrive without a drag, and picked_ would then be empty when it is dereferenced
    // below.
    if (!wirdGezogen())
        return;
    const QPointF weg = ende.stagePosition - *std::exchange(picked_, std::nullopt);
    stopDrag();
    // The larger of the two distances counts: a way of (6, 9) is a click, one of (12, 3) a drag. A
    // click on a card that sits in a gap therefore takes it out again.
    if (hitPlatzhalter_ && std::max(std::abs(weg.x()), std::abs(weg.y())) >= kuerzesterZug) {
        einrasten();
    } else {
        // Must come before waehlen(), because zumStart() draws the normal edge and would wipe out
        // that of the selection.
        zumStart();
        waehlen(this);
    }
}

void LueckenWort::waehlen(LueckenWort* wort)
{
    if (LueckenWort* bisher = selectedWort())
        bisher->highlighting(Rand::normal);
    classWide<Auswahl>().selectedWort = wort;
    if (wort)
        wort->highlighting(Rand::gewaehlt);
    for (const auto& luecke : seite_.lueckenwoerter())
        luecke->platzhalter_->setHandCursor(wort != nullptr);
}

LueckenWort* LueckenWort::anwaerter() const
{
    LueckenWort* wort = selectedWort();
    // The selection is shared by the whole program, so the page is compared to keep a card out of
    // another page's gaps.
    return wort && &wort->seite_ == &seite_ && !usedAsPlatzhalter_ ? wort : nullptr;
}

void LueckenWort::clickDrop()
{
    if (LueckenWort* wort = anwaerter()) {
        waehlen(nullptr);
        wort->belegen(*this);
        wort->einrasten();
    }
}

// Sets the links but frees no earlier gap, which would stay marked as taken. dropTest() calls
// lueckeVerlassen() first, and clickDrop() relies on zumStart() having run before the card was
// selected.
void LueckenWort::belegen(LueckenWort& luecke)
{
    hitPlatzhalter_ = &luecke;
    luecke.usedAsPlatzhalter_ = true;
}

void LueckenWort::einrasten()
{
    // The card is aligned with the gap's upper left corner and keeps its own size, so a wrong word
    // may be narrower or wider than the gap. hitPlatzhalter_ must be set.
    setPosition(hitPlatzhalter_->luecke_.topLeft());
    hitPlatzhalter_->platzhalter_->setVisible(false);
    highlighting(Rand::normal);
}

// Does nothing for a card without a gap, so callers need not check.
void LueckenWort::lueckeVerlassen()
{
    if (const Watch<LueckenWort> luecke = std::exchange(hitPlatzhalter_, nullptr)) {
        luecke->usedAsPlatzhalter_ = false;
        luecke->drawPlatzhalter(false);
        luecke->platzhalter_->setVisible(true);
    }
}

void LueckenWort::zumStart()
{
    lueckeVerlassen();
    setPosition(start_);
    highlighting(Rand::normal);
}

void LueckenWort::resetFalsche()
{
    if (!istRichtig())
        return zumStart();
    // A right card can no longer be moved, so its gap stays taken while the others are tried
    // again.
    setPointerEnabled(false);
    highlighting(Rand::gesperrt);
}

void LueckenWort::korrigiereFalsche()
{
    // The gap that the card leaves is not freed: its own card is put there at the same moment.
    belegen(*this);
    einrasten();
    highlighting(Rand::hervorgehoben);
}

QString LueckenWort::aktuelleEingabe() const
{
    // Example with the cards Hut, Rad and Ei for the gaps l1, l2 and l3: Hut sits in l2, Rad in
    // none, Ei in its own. Each card adds the word belonging to the gap it sits in, so Hut's
    // result is "_Rad__Ei#l2". The part after '#' differs from card to card.
    QString eingabe;
    for (const auto& wort : seite_.lueckenwoerter())
        eingabe += u'_' + (wort->hitPlatzhalter_ ? wort->hitPlatzhalter_->wort_ : QString());
    return eingabe + u'#' + (hitPlatzhalter_ ? hitPlatzhalter_->lueckname_ : QString());
}

void LueckenWort::speichereFehlversuch()
{
    ZyraAufgabe::speichereFehlversuch();
    // Recorded at the gap, not at this card: if Hut sits in Rad's gap, "Hut" goes to Rad's list,
    // where getFehlwort() looks for it.
    if (hitPlatzhalter_)
        hitPlatzhalter_->fehlworte_.append(wort_);
}

void LueckenWort::plaziereAuswertungssymbol()
{
    auswertungssymbol().setPosition(platzhalter_->boundsIn(leinwand()).topRight());
}

void LueckenWort::highlighting(Rand rand)
{
    // Inside the gap's edge, which is as near as the next letter may come.
    const QRectF innen =
        QRectF(QPointF(), luecke_.size())
            .adjusted(strichbreite / 2, strichbreite / 2, -strichbreite / 2, -strichbreite / 2);
    // A card of 60 by 40 gets an outline from (1, 1) to (59, 39). The pen, 2 wide, reaches 1 to
    // either side and so ends exactly at the card's edge.
    rand_->graphics().clear();
    rand_->graphics().drawRoundedRect(innen, eckradius, Qt::NoBrush,
                                      QPen(rgb(static_cast<std::uint32_t>(rand)), strichbreite));
}

void LueckenWort::drawPlatzhalter(bool highlight)
{
    Graphics& bild = platzhalter_->graphics();
    bild.clear();
    // The transparent area gives the placeholder the height of the gap, so that dropTest() finds a
    // card's centre within its bounds. The line alone would be far too thin for that.
    bild.drawRect({0, -luecke_.height(), luecke_.width() - 1, luecke_.height()}, Qt::transparent);
    bild.drawLine({0, 0}, {luecke_.width() - 2, 0},
                  QPen(rgb(highlight ? strichfarbeHervorgehoben : strichfarbe), strichbreite, Qt::SolidLine,
                       Qt::RoundCap));
}

} // namespace tavin
