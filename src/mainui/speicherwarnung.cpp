/*
 * Turns the first refused write into one dialog. From then on, the end of a screen's fade-in or of
 * a dialog's closing leads to another check, until one finds the moment suitable.
 */
#include "mainui/speicherwarnung.h"

#include "engine/sound/sprechtexte.h"
#include "engine/ui/ui_modul.h"
#include "mainui/navigation.h"
#include "session/storage_connector.h"

namespace tavin {

Speicherwarnung::Speicherwarnung(StorageConnector& storage, UiModul& ui, const Navigation& navigation)
    : ui_(ui), navigation_(navigation)
{
    storage.once(StorageConnector::writeRefused, this, &Speicherwarnung::vormerken);
}

void Speicherwarnung::vormerken()
{
    ui_.leinwandManager().on(LeinwandManager::einblendenBeendet, this, &Speicherwarnung::baldPruefen);
    ui_.dialogManager().on(DialogManager::ausblendenBeendet, this, &Speicherwarnung::baldPruefen);
    // The screen may already be at rest, with no event on its way to start a check.
    baldPruefen();
}

/// Not at once: whoever is running may be about to change the screen or show a dialog.
void Speicherwarnung::baldPruefen()
{
    pruefung_.start(0ms, [this] { pruefen(); });
}

void Speicherwarnung::pruefen()
{
    if (navigation_.zeigtUebung() || ui_.leinwandManager().blendetEin() || ui_.dialogManager().istOffen())
        return;
    // Stops listening before the warning is shown, so that its own closing does not bring it up
    // again.
    ui_.leinwandManager().off(this);
    ui_.dialogManager().off(this);

    constexpr std::string_view text = "nichtGespeichert";
    ui_.dialogManager().einblenden({.text = sprechtext(text), .sprecher = sprecherVon(text), .groesse = 6});
}

} // namespace tavin
