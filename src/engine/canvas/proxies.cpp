/*
 * Takes a canvas's calls through to the UI's function table. The methods ask the canvas's Modul
 * for the table, naming the entry once in short form and once readably, and call the entry only if
 * a table comes back. The explanation holds its own dialog data and is shown by the canvas's
 * DialogProxy, so it reaches the same entry as other dialogs.
 */
#include "engine/canvas/proxies.h"

#include "engine/canvas/ereignisse.h"
#include "engine/canvas/leinwand_funktionen.h"
#include "runtime/display/stage.h"

namespace tavin {
namespace {

// `<Name>` stays literal: the four buttons share this text, so it does not tell which of them was
// meant.
constexpr std::string_view menueTasterName = "menue.drucktaster.<Name>.beimEinblendenAnzeigen";

// `eintrag` is a pointer to a member function, so showing and updating the dialog share one
// argument order. Help comes after the speaker, apart from the OK and close buttons.
template <class Eintrag>
void mitDaten(LeinwandFunktionen& tabelle, Eintrag eintrag, const Leinwand_dialogDaten& daten)
{
    (tabelle.*eintrag)(daten.text.inhalt(), daten.text.klatschsilbenIndex(), daten.text.ton(),
                       daten.drucktaster.ok.anzeigen, daten.drucktaster.schliessen.anzeigen,
                       daten.sprecher.name, daten.drucktaster.hilfe.anzeigen, daten.groesse);
}

} // namespace

Worttabelle DatenbankProxy::Wortschatz::korvel() const
{
    const auto* ui = leinwand.tabelleFuer("dbWsKorvel", "datenbank.wortschatz.korvel");
    return ui ? ui->dbWsKorvel() : Worttabelle();
}

Silbentabelle DatenbankProxy::Klatschsilben::korvel() const
{
    const auto* ui = leinwand.tabelleFuer("dbKsKorvel", "datenbank.klatschsilben.korvel");
    return ui ? ui->dbKsKorvel() : Silbentabelle();
}

ErklaerungProxy::ErklaerungProxy(Modul& leinwand) : leinwand_(leinwand)
{
    // Until the canvas sets a text of its own, the dialog is given this path, which names the
    // field to fill.
    text = Silbentext(u"Leinwand.dialog.erklaerung.text.inhalt:String"_s);
}

bool ErklaerungProxy::beimEinblendenAnzeigen() const
{
    const auto* ui = leinwand_.tabelleFuer("dlEkBmEblAzg", "dialog.erklaerung.beimEinblendenAnzeigen");
    return ui && ui->dlEkBmEblAzg();
}

void ErklaerungProxy::einblenden()
{
    constexpr std::pair<std::string_view, std::string_view> echos[] = {
        {ereignis::dialogAusblenden, ereignis::erklaerungAusblenden},
        {ereignis::dialogAusblendenBeendet, ereignis::erklaerungAusblendenBeendet},
        {ereignis::dialogEinblenden, ereignis::erklaerungEinblenden},
        {ereignis::dialogEinblendenBeendet, ereignis::erklaerungEinblendenBeendet},
    };
    // Drops echoes still waiting from an earlier call; otherwise a second call before the dialog
    // has closed would send them twice.
    leinwand_.off(this);
    // LeinwandManager passes the dialog's events on to the canvas under the `ruf` names. The
    // listeners must be in place before the dialog is shown below, or an event sent during that
    // call would have no echo.
    for (const auto& [ruf, echo] : echos)
        leinwand_.once(ruf, this, [this, antwort = echo] { leinwand_.dispatch(antwort); });
    if (DialogProxy* dialog = leinwand_.dialog())
        dialog->einblenden(*this);
}

void DialogProxy::einblenden(const Leinwand_dialogDaten& daten)
{
    if (auto* ui = leinwand_.tabelleFuer("dlEbl", "dialog.einblenden"))
        mitDaten(*ui, &LeinwandFunktionen::dlEbl, daten);
}

void DialogProxy::aktualisieren(const Leinwand_dialogDaten& daten)
{
    if (auto* ui = leinwand_.tabelleFuer("dlAa", "dialog.aktualisieren"))
        mitDaten(*ui, &LeinwandFunktionen::dlAa, daten);
}

void FensterProxy::einblenden(const Leinwand_fensterDaten& daten)
{
    stage().once(event::deactivate, this, &FensterProxy::ausblenden);
    // The canvas hears of the window only if the call went through.
    if (auto* ui = leinwand_.tabelleFuer("winEbl", "fenster.einblenden")) {
        ui->winEbl(daten.inhalt);
        leinwand_.dispatch(ereignis::fensterEinblenden);
    }
}

// Keeps no record of an open window: each call that gets a table runs winAbl() and sends the event
// again.
void FensterProxy::ausblenden()
{
    if (auto* ui = leinwand_.tabelleFuer("winAbl", ausblendenName)) {
        ui->winAbl();
        leinwand_.dispatch(ereignis::fensterAusblenden);
    }
}

bool MenueProxy::Taster::beimEinblendenAnzeigen() const
{
    const auto* ui = leinwand.tabelleFuer("mnDtNaGetBmEblAzg", menueTasterName);
    return ui && ui->mnDtNaGetBmEblAzg(kurzname);
}

// Const, because the setting is changed in the table and not in this object.
void MenueProxy::Taster::setBeimEinblendenAnzeigen(bool anzeigen) const
{
    if (auto* ui = leinwand.tabelleFuer("mnDtNaSetBmEblAzg", menueTasterName))
        ui->mnDtNaSetBmEblAzg(kurzname, anzeigen);
}

// The handle is null after a dropped call, so test it before use.
std::shared_ptr<SoundArrayChannel> TonProxy::abspielen(SoundList sound, std::string_view gruppe,
                                                       double lautstaerke, double panorama)
{
    auto* ui = leinwand_.tabelleFuer("tnAp", "ton.abspielen");
    return ui ? ui->tnAp(std::move(sound), gruppe, lautstaerke, panorama) : nullptr;
}

double TonProxy::lautstaerke(double wert, std::string_view gruppe) const
{
    const auto* ui = leinwand_.tabelleFuer("tnLs", "ton.lautstaerke");
    return ui ? ui->tnLs(wert, gruppe) : 0;
}

double TonProxy::panorama(double wert, std::string_view gruppe) const
{
    const auto* ui = leinwand_.tabelleFuer("tnPa", "ton.panorama");
    return ui ? ui->tnPa(wert, gruppe) : 0;
}

} // namespace tavin
