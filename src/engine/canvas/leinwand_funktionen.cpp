/*
 * Carries out what canvases ask for by handing each request to the part of the UI that owns it:
 * the canvas manager, the layers, the dialog manager, the sound or the vocabulary. The table keeps
 * nothing but its reference to the UI module, so answers reflect the settings at the time of the
 * call. It does not test who is calling; Leinwand::uiLwFnCkIt() does that beforehand, with the
 * help of hatEintrag() and wiAkVmUiVa().
 */
#include "engine/canvas/leinwand_funktionen.h"

#include "engine/canvas/ereignisse.h"
#include "engine/ui/ui_modul.h"

#include <algorithm>

namespace tavin {
namespace {

/// The marks of a canvas's text are resolved already: a "|" that is left is a character.
Silbentext textAus(const QString& inhalt, const Positionen& klatschsilben, const SoundList& ton)
{
    // The words go in through setInhalt() and not through the constructor, so that a "|" among
    // them is kept as it is.
    Silbentext text({}, {}, klatschsilben, ton);
    text.setInhalt(inhalt);
    return text;
}

} // namespace

// The match is exact, including case. A new entry must be added to this list, or uiLwFnCkIt()
// refuses it. The array size must match the list too: a spare place would be an empty name, and an
// empty name would then be found.
bool LeinwandFunktionen::hatEintrag(std::string_view name)
{
    constexpr std::array<std::string_view, 23> eintraege{
        "av",         "aweSyBi", "aweSyTnFa", "aweSyTnKr", "aweSyTnRi",         "dbKsKorvel",
        "dbWsKorvel", "de",      "dlAa",      "dlEbl",     "dlEkBmEblAzg",      "en",
        "winAbl",     "winEbl",  "iniEn",     "kvZuDn",    "mnDtNaGetBmEblAzg", "mnDtNaSetBmEblAzg",
        "sz",         "tnAp",    "tnLs",      "tnPa",      "wiAkVmUiVa"};
    return std::ranges::find(eintraege, name) != eintraege.end();
}

void LeinwandFunktionen::av()
{
    ui_.leinwandManager().aktivieren();
}

void LeinwandFunktionen::de(double alpha, std::uint32_t farbe)
{
    ui_.leinwandManager().deaktivieren(alpha, farbe);
}

ClassRegistry::Factory LeinwandFunktionen::aweSyBi() const
{
    return ui_.leinwandManager().auswertung.bild;
}

// Hands out the sound object of the settings, not a copy, so a change made to it reaches all who
// hold it.
std::shared_ptr<Sound> LeinwandFunktionen::aweSyTnFa() const
{
    return ui_.leinwandManager().auswertung.tonFalsch;
}

std::shared_ptr<Sound> LeinwandFunktionen::aweSyTnKr() const
{
    return ui_.leinwandManager().auswertung.tonKorrektur;
}

std::shared_ptr<Sound> LeinwandFunktionen::aweSyTnRi() const
{
    return ui_.leinwandManager().auswertung.tonRichtig;
}

Silbentabelle LeinwandFunktionen::dbKsKorvel() const
{
    return VokabularAnsicht(ui_.vokabular()).klatschsilben();
}

Worttabelle LeinwandFunktionen::dbWsKorvel() const
{
    return VokabularAnsicht(ui_.vokabular()).wortschatz();
}

void LeinwandFunktionen::dlAa(const QString& text, const Positionen& klatschsilben, const SoundList& ton,
                              bool ok, bool schliessen, const std::string& sprecher, bool hilfe, int groesse)
{
    // The buttons are given by position as ok, hilfe, schliessen, while the parameters come as ok,
    // schliessen, hilfe. All three are bool, so the compiler would not notice a swap. With ok =
    // true, schliessen = false and hilfe = true, the braces hold {true, true, false}.
    ui_.dialogManager().aktualisieren(
        {textAus(text, klatschsilben, ton), {ok, hilfe, schliessen}, sprecher, groesse});
}

void LeinwandFunktionen::dlEbl(const QString& text, const Positionen& klatschsilben, const SoundList& ton,
                               bool ok, bool schliessen, const std::string& sprecher, bool hilfe, int groesse)
{
    // The same order of buttons as in dlAa().
    ui_.dialogManager().einblenden(
        {textAus(text, klatschsilben, ton), {ok, hilfe, schliessen}, sprecher, groesse});
}

bool LeinwandFunktionen::dlEkBmEblAzg() const
{
    return ui_.leinwandManager().dialog.erklaerung.beimEinblendenAnzeigen;
}

void LeinwandFunktionen::en()
{
    ui_.leinwandManager().beenden();
}

// The event goes to the layer's current content, where Einblendung is waiting for it. The menu bar
// is therefore set up within this call, before the canvas's initBeendet() returns. With an empty
// layer nothing happens.
void LeinwandFunktionen::iniEn()
{
    if (const auto leinwand = ui_.ebenen().leinwand->aktuell())
        leinwand->dispatch(ereignis::initBeendet);
}

void LeinwandFunktionen::winAbl()
{
    ui_.ebenen().fenster->ausblenden();
}

void LeinwandFunktionen::winEbl(std::shared_ptr<DisplayObject> inhalt)
{
    // The content is exchanged before the layer fades in, so that the old window does not show.
    ui_.ebenen().fenster->setInhalt(std::move(inhalt));
    ui_.ebenen().fenster->einblenden();
}

QString LeinwandFunktionen::kvZuDn(QStringView text) const
{
    return UiModul::konvertiereZuDateiname(text);
}

bool LeinwandFunktionen::mnDtNaGetBmEblAzg(std::string_view kurzname) const
{
    // An unknown short name throws a ContractError; thrown out of a canvas's init(), it ends the
    // showing.
    return ui_.leinwandManager().menue.drucktaster[kurzname];
}

// Changes only the setting. Einblendung::menueEinrichten() applies it after init(), so a later
// call does not alter the buttons already on show.
void LeinwandFunktionen::mnDtNaSetBmEblAzg(std::string_view kurzname, bool anzeigen)
{
    ui_.leinwandManager().menue.drucktaster[kurzname] = anzeigen;
}

// Einblendung::leinwandEinsetzen() hides the counter at each showing, so a canvas that wants it
// must call this every time it is shown.
void LeinwandFunktionen::sz(int ist, int von)
{
    ui_.ebenen().menue->seitenzaehlerEinblenden(ist, von);
}

std::shared_ptr<SoundArrayChannel> LeinwandFunktionen::tnAp(SoundList sounds, std::string_view gruppe,
                                                            double lautstaerke, double panorama)
{
    return ui_.ton().abspielen(std::move(sounds), gruppe, lautstaerke, panorama);
}

double LeinwandFunktionen::tnLs(double wert, std::string_view gruppe) const
{
    return ui_.ton().lautstaerke(wert, gruppe);
}

double LeinwandFunktionen::tnPa(double wert, std::string_view gruppe) const
{
    return ui_.ton().panorama(wert, gruppe);
}

// Compares addresses, so another canvas of the same class does not count. A canvas is current from
// the moment it is put into the layer, which is before its init(), until other content replaces
// it; an empty layer gives false.
bool LeinwandFunktionen::wiAkVmUiVa(const DisplayObject& leinwand) const
{
    return ui_.ebenen().leinwand->aktuell().get() == &leinwand;
}

} // namespace tavin
