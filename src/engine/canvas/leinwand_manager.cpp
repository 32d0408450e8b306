#include "engine/canvas/leinwand_manager.h"

#include "engine/canvas/einblendung.h"
#include "engine/canvas/leinwand.h"
#include "engine/ui/ui_modul.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"

namespace tavin {

LeinwandManager::LeinwandManager(UiModul& ui) : ui_(ui), funktionen_(ui), ende_([] { trace(u"ENDE"_s); })
{
    ui_.ebenen().leinwand->on(menueHilfe, this, &LeinwandManager::erklaerungEinblenden);
    dialogWeiterleiten(DialogManager::einblendenBeginnt, ereignis::dialogEinblenden);
    dialogWeiterleiten(DialogManager::einblendenBeendet, ereignis::dialogEinblendenBeendet);
    dialogWeiterleiten(DialogManager::ausblendenBeginnt, ereignis::dialogAusblenden);
    dialogWeiterleiten(DialogManager::ausblendenBeendet, ereignis::dialogAusblendenBeendet);
}

void LeinwandManager::dialogWeiterleiten(std::string_view vomDialog, std::string_view anLeinwand)
{
    ui_.dialogManager().on(vomDialog, this, [this, anManager = "dl." + std::string(vomDialog), anLeinwand] {
        dispatch(anManager);
        // A game that throws must not stop the dialog half-way.
        if (const auto leinwand = instanz)
            guarded([&] { leinwand->dispatch(anLeinwand); });
    });
}

void LeinwandManager::zuruecksetzen()
{
    static_cast<LeinwandEinstellungen&>(*this) = standard;
}

void LeinwandManager::einblenden()
{
    const auto einblendung = std::make_shared<Einblendung>(*this, ui_);
    einblendung_ = einblendung;
    einblendung->abdecken();
}

void LeinwandManager::erklaerungEinblenden()
{
    auto* modul = dynamic_cast<Modul*>(instanz.get());
    if (DialogProxy* proxy = modul ? modul->dialog() : nullptr)
        proxy->erklaerung.einblenden();
    else
        trace(u"ACHTUNG: Kein Erklärungs-Dialog in der Leinwand gefunden"_s);
}

/// The canvas that is being left is still the current one, and a late timer of its own could lift
/// the cover in the middle of the change.
bool LeinwandManager::wechseltLeinwand() const
{
    return einblendung_ && !einblendung_->hatLeinwandEingesetzt();
}

void LeinwandManager::aktivieren()
{
    if (wechseltLeinwand())
        return;
    ui_.ebenen().menue->aktivieren();
    if (instanz)
        instanz->dispatch(ereignis::leinwandWurdeAktiviert);
}

void LeinwandManager::deaktivieren(double alpha, std::uint32_t farbe)
{
    if (wechseltLeinwand())
        return;
    ui_.ebenen().menue->deaktivieren(alpha, farbe);
    if (instanz)
        instanz->dispatch(ereignis::leinwandWurdeDeaktiviert);
}

void LeinwandManager::beenden()
{
    ui_.ebenen().fenster->leeren();
    // A copy, because the function may set its successor.
    if (const auto ende = ende_)
        ende();
}

} // namespace tavin
