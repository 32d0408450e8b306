/*
 * Announces the sidebar's events in the base class and stacks the design's five push-buttons in
 * one column. The base constructor runs first, so the events are announced before these buttons
 * exist.
 */
#include "engine/frames/sidebar.h"

#include "engine/controls/button_symbols.h"
#include "engine/controls/ereignisse.h"
#include "runtime/display/artwork.h"

namespace tavin {

Sidebar::Sidebar()
{
    ankuendigen({kurz::drucktaster, kurz::beenden, kurz::lautstaerke});
    for (const std::string_view stufe : kurz::lautstaerkeStufen)
        ankuendigen({stufe});
    ankuendigen({kurz::optionen, kurz::benutzerwechsel, kurz::schuelerauswertung});
}

Tavin2SidebarKorvel::Tavin2SidebarKorvel()
{
    add<Artwork>("hintergrund", u"engine/sidebar"_s);

    // The lambda moves this on by 63 after each button, so they stand at y = 16, 79, 142, 205 and
    // 268, and the order of the calls is the order on the screen.
    QPointF platz(14, 16);
    const auto anreihen = [&](std::string_view name, std::string_view symbol) {
        auto taster = addDrucktaster(*this, name, symbol, platz);
        taster->setScale(56 / buttonSize);
        platz.ry() += 63;
        return taster;
    };
    drucktasterLautstaerke = anreihen("drucktasterLautstaerke", symbol::lautstaerke);
    drucktasterOptionen = anreihen("drucktasterOptionen", symbol::optionen);
    drucktasterSchuelerauswertung = anreihen("drucktasterSchuelerauswertung", symbol::schuelerauswertung);
    // These two are hidden on some devices, so they come last.
    drucktasterBenutzerwechsel = anreihen("drucktasterBenutzerwechsel", symbol::benutzerwechsel);
    drucktasterBeenden = anreihen("drucktasterBeenden", symbol::beenden);
}

} // namespace tavin
