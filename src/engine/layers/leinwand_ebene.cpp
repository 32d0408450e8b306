/*
 * Translates short event names into long ones for the canvas module and the UI module. Other
 * layers send events such as "dl.dt.ok" on this layer, where the constructor has registered a
 * handler for each table entry; it sends the long name to the canvas first and then to the UI
 * module. In the other direction, the canvas's end event goes on to the canvas manager, and its
 * listener moves along whenever the content changes.
 */
#include "engine/layers/leinwand_ebene.h"

#include "engine/canvas/ereignisse.h"
#include "engine/ui/ui_modul.h"
#include "runtime/core/errors.h"

namespace tavin {
namespace {

constexpr std::pair<std::string_view, std::string_view> langeNamen[] = {
    {"dl.dt", ereignis::dialogDrucktaster},
    {"dl.dt.ok", ereignis::dialogOk},
    {"dl.dt.hi", ereignis::dialogHilfe},
    {"dl.dt.sl", ereignis::dialogSchliessen},
    {"dl.tt.etr", ereignis::dialogEnter},
    {"hm.dt", ereignis::hauptmenueDrucktaster},
    {"hm.dt.bn", ereignis::hauptmenueBeenden},
    {"hm.dt.ls", ereignis::hauptmenueLautstaerke},
    {"hm.dt.ls.1", ereignis::hauptmenueLautstaerkeStufen[0]},
    {"hm.dt.ls.2", ereignis::hauptmenueLautstaerkeStufen[1]},
    {"hm.dt.ls.3", ereignis::hauptmenueLautstaerkeStufen[2]},
    {"hm.dt.ls.4", ereignis::hauptmenueLautstaerkeStufen[3]},
    {"hm.dt.ls.5", ereignis::hauptmenueLautstaerkeStufen[4]},
    {"hm.dt.ot", ereignis::hauptmenueOptionen},
    {"hm.dt.bw", ereignis::hauptmenueBenutzerwechsel},
    {"hm.dt.schuelerauswertung", ereignis::hauptmenueSchuelerauswertung},
    {"hm.istAgf", ereignis::hauptmenueIstAusgefahren},
    {"hm.istEgf", ereignis::hauptmenueIstEingefahren},
    {"hm.wiAgf", ereignis::hauptmenueWirdAusgefahren},
    {"hm.wiEgf", ereignis::hauptmenueWirdEingefahren},
    {"mn.dt", ereignis::menueDrucktaster},
    {"mn.dt.ns", ereignis::menueNochmalSprechen},
    {"mn.dt.ok", ereignis::menueOk},
    {"mn.dt.rl", ereignis::menueReload},
    {LeinwandManager::menueSchliessen, ereignis::menueSchliessen},
    {"mn.dt.tn", ereignis::menueTon},
    {"mn.dt.tn.an", ereignis::menueTonAn},
    {"mn.dt.tn.au", ereignis::menueTonAus},
    {"mn.sf", ereignis::menueSchaltflaeche},
    {LeinwandManager::menueHilfe, ereignis::menueHilfe},
    {"mn.sf.lg", ereignis::menueLogo},
};

} // namespace

LeinwandEbene::LeinwandEbene(UiModul& ui) : Ebene("lw", ui, &ui.lader().leinwand)
{
    // Besides its long name from the table, the close event reaches the canvas as plain
    // schliessen, which is not sent to the UI module here.
    on(LeinwandManager::menueSchliessen, this, [this] { anLeinwand(ereignis::schliessen); });
    for (const auto& [kurzerName, langerName] : langeNamen)
        uebersetzen(kurzerName, langerName);
}

void LeinwandEbene::setInhalt(std::shared_ptr<DisplayObject> inhalt)
{
    // The base calls leeren() while aktuell() is still the old canvas, which takes the listener
    // off that one; only afterwards is aktuell() the new canvas.
    Ebene::setInhalt(std::move(inhalt));
    aktuell()->on(ereignis::ende, this, &LeinwandEbene::endeMelden);
}

void LeinwandEbene::leeren()
{
    // setInhalt() comes through here for the first content too, when aktuell() is still null.
    if (aktuell())
        aktuell()->off(ereignis::ende, this);
    Ebene::leeren();
}

void LeinwandEbene::uebersetzen(std::string_view kurzerName, std::string_view langerName)
{
    // The handler holds a string of its own, since it outlives this call and the text behind a
    // view might not.
    on(kurzerName, this, [this, name = std::string(langerName.empty() ? kurzerName : langerName)] {
        anLeinwand(name);
        ui().dispatch(name);
    });
}

void LeinwandEbene::anLeinwand(std::string_view ereignis)
{
    // A game that throws must not keep the close button from leading out of it.
    if (aktuell())
        guarded([&] { aktuell()->dispatch(ereignis); });
}

void LeinwandEbene::endeMelden()
{
    ui().leinwandManager().dispatch(ereignis::ende);
}

} // namespace tavin
