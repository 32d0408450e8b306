/*
 * Builds the UI's layers and connects the volume and the page counter with whatever menu they
 * hold. Several constructors keep the address of one of the UI module's loaders, so those must
 * exist before the layers and outlive them. Calls that concern the menu do nothing while the layer
 * has none of the expected type.
 */
#include "engine/layers/ebenen.h"

#include "engine/controls/ereignisse.h"
#include "engine/frames/hauptmenue.h"
#include "engine/frames/menue.h"
#include "engine/ui/ui_modul.h"

#include <cmath>

namespace tavin {
namespace {

constexpr double lautstaerkeJeStufe = 0.25;

} // namespace

DialogEbene::DialogEbene(UiModul& ui) : Ebene("dl", ui, &ui.lader().dialog) {}

// Made without a loader, so laden() throws a ContractError and content must come through
// setInhalt().
FensterEbene::FensterEbene(UiModul& ui) : Ebene("win", ui) {}

HauptmenueEbene::HauptmenueEbene(UiModul& ui) : Ebene("hm", ui, &ui.lader().hauptmenue)
{
    // Each handler keeps its own value: the first step sets 0, the second 0.25, the third 0.5.
    for (int stufe = 0; const std::string_view ereignis : kurz::lautstaerkeStufen)
        on(ereignis, this,
           [&ui, wert = stufe++ * lautstaerkeJeStufe] { ui.ton().summe.setLautstaerke(wert); });
}

void HauptmenueEbene::lautstaerkeZeigen()
{
    const auto* menue = aktuellAls<StandardHauptmenue>();
    // A volume of 0.6 gives ceil(0.6 / 0.25) = 3 and so state 4, whose step sets 0.75. States
    // count from 1, so silence is 1.
    if (const auto taster = menue ? menue->sidebar().child<Drucktaster>("drucktasterLautstaerke") : nullptr)
        taster->setZustand(1 +
                           static_cast<int>(std::ceil(ui().ton().summe.lautstaerke() / lautstaerkeJeStufe)));
}

MenueEbene::MenueEbene(UiModul& ui) : Ebene("mn", ui, &ui.lader().menue) {}

void MenueEbene::seitenzaehlerEinblenden(int ist, int von)
{
    if (const auto* menue = aktuellAls<StandardMenue>())
        menue->seitenzaehler().einblenden(ist, von);
}

void MenueEbene::seitenzaehlerAusblenden()
{
    if (const auto* menue = aktuellAls<StandardMenue>())
        menue->seitenzaehler().ausblenden();
}

Ebenen::Ebenen(const InsertChild& addChildAt, UiModul& ui)
    : ladezustand(std::make_shared<Ebene>("ladezustand", ui)), dialog(std::make_shared<DialogEbene>(ui)),
      hauptmenue(std::make_shared<HauptmenueEbene>(ui)),
      hilfe(std::make_shared<Ebene>("hilfe", ui, &ui.lader().hilfe)),
      fenster(std::make_shared<FensterEbene>(ui)), menue(std::make_shared<MenueEbene>(ui)),
      leinwand(std::make_shared<LeinwandEbene>(ui))
{
    const std::shared_ptr<Ebene> vonOben[] = {ladezustand, dialog, hauptmenue, hilfe,
                                              fenster,     menue,  leinwand};
    // Each insertion at 0 pushes the earlier layers up, so the canvas ends at the bottom.
    for (const auto& ebene : vonOben)
        addChildAt(ebene, 0);
}

} // namespace tavin
