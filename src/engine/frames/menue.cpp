/*
 * Builds the menu bar and closes the gaps that hidden buttons leave. The design's constructor
 * makes the buttons and registers some of them with platzAnlegen(), which records where each one
 * stands; drucktasterAnordnen() hands those recorded places to the visible buttons in order.
 * Buttons without a slot, such as the close button, keep their place.
 */
#include "engine/frames/menue.h"

#include "engine/controls/button_symbols.h"
#include "engine/controls/ereignisse.h"
#include "runtime/display/artwork.h"

namespace tavin {

StandardMenue::StandardMenue()
{
    ankuendigen({kurz::drucktaster, kurz::nochmalSprechen, kurz::ok, kurz::reload, kurz::schliessen,
                 kurz::ton, kurz::tonAn, kurz::tonAus, kurz::schaltflaeche, kurz::schaltflaecheHilfe,
                 kurz::schaltflaecheLogo});
}

void StandardMenue::platzAnlegen(std::shared_ptr<Drucktaster> taster)
{
    // Read before the push_back, whose braces move the pointer away first and would leave nothing
    // to ask for a position.
    const QPointF position = taster->position();
    plaetze_.push_back({std::move(taster), position});
}

void StandardMenue::drucktasterAnordnen()
{
    // With Reload hidden, Ok gets x = 376, NochmalSprechen 432 and Ton 488. The iterator cannot
    // run past the end, as it moves at most once per slot.
    auto frei = plaetze_.begin();
    for (const Platz& platz : plaetze_) {
        if (platz.taster->isVisible())
            platz.taster->setPosition(frei++->position);
    }
}

Tavin2ModulMenueStandardKorvel::Tavin2ModulMenueStandardKorvel()
{
    add<Artwork>("hintergrund", u"engine/menueleiste"_s)->setY(548);

    constexpr double y = 551;
    schaltflaecheLogo = addSchaltflaeche(*this, "schaltflaecheLogo", symbol::logo, {170, y});

    // The first slot is the middle of the stage.
    platzAnlegen(addDrucktaster(*this, "drucktasterOk", symbol::ok, {376, y}));
    platzAnlegen(addDrucktaster(*this, "drucktasterReload", symbol::reload, {432, y}));
    platzAnlegen(addDrucktaster(*this, "drucktasterNochmalSprechen", symbol::nochmalSprechen, {488, y}));
    drucktasterTon = addDrucktaster(*this, "drucktasterTon", symbol::ton, {544, y});
    platzAnlegen(drucktasterTon);

    schaltflaecheHilfe = addSchaltflaeche(*this, "schaltflaecheHilfe", symbol::silUndBen, {644, y});
    addDrucktaster(*this, "drucktasterSchliessen", symbol::schliessen, {742, y});

    const auto zaehler = add<Tavin2Seitenzaehler>("seitenzaehler");
    zaehler->setPosition(277, 555);
    setSeitenzaehler(zaehler);
}

} // namespace tavin
