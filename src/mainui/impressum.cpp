/*
 * Shows the imprint dialog and, one second after its help button is pressed, a second dialog with
 * the picture credits. einblenden() subscribes to the help button and to the dialog's end, and
 * nichtMehrHoeren() drops all of these subscriptions together.
 */
#include "mainui/impressum.h"

#include "engine/canvas/ereignisse.h"
#include "engine/ui/ui_modul.h"
#include "runtime/core/files.h"
#include "text/literals.h"

namespace tavin {

namespace {

constexpr int grosseBlaseKleineSchrift = 141;
constexpr double bildnachweisSchrift = 8.5;

DialogInhalt inhaltAus(const QString& name)
{
    // A text that cannot be read gives an empty dialog instead of an error.
    const QByteArray text = files::read(u":/content/impressum/%1.txt"_s.arg(name)).value_or(QByteArray());
    return {.text = Silbentext(QString::fromUtf8(text).trimmed()), .groesse = grosseBlaseKleineSchrift};
}

} // namespace

void Impressum::einblenden()
{
    // Credits still waiting after an earlier press must not replace the dialog that opens now.
    bildnachweis_.stop();
    DialogManager& dialog = ui_.dialogManager();
    DialogInhalt inhalt = inhaltAus(u"impressum"_s);
    inhalt.drucktaster.hilfe = true;
    dialog.einblenden(inhalt);

    // The help button of any later dialog is none of ours.
    ui_.on(ereignis::dialogHilfe, this, &Impressum::hilfeGedrueckt);
    dialog.on(DialogManager::ausblendenBeendet, this, &Impressum::nichtMehrHoeren);
    // Subscribed after this dialog's own einblenden(), so that it is the start of a later one that
    // ends the listening.
    dialog.on(DialogManager::einblendenBeginnt, this, &Impressum::nichtMehrHoeren);
}

void Impressum::hilfeGedrueckt()
{
    nichtMehrHoeren();
    bildnachweis_.start(
        1s, [this] { ui_.dialogManager().einblenden(inhaltAus(u"bildnachweis"_s), bildnachweisSchrift); });
}

void Impressum::nichtMehrHoeren()
{
    ui_.off(this);
    ui_.dialogManager().off(this);
}

} // namespace tavin
