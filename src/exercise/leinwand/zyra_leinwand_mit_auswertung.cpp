/*
 * Takes a page from the OK button or Enter through its check. auswerten() first asks the input
 * gate and the two form checks, then counts the attempt, closes the input, shows the symbols and
 * schedules what follows: page turn, help or correction. versuchnummer carries the state from one
 * check to the next until seiteBeenden() sets it back to 0. The pending page turn or help sits in
 * naechsterSchritt_, where seiteBeenden() can cancel it.
 */
#include "exercise/leinwand/zyra_leinwand_mit_auswertung.h"

#include "engine/sound/sprechtexte.h"
#include "keyboard/virtual_keyboard.h"
#include "runtime/core/class_wide.h"
#include "runtime/core/trace.h"
#include "runtime/events/input_events.h"
#include "session/starter_basis.h"
#include "text/farben.h"
#include "text/literals.h"

#include <QScopeGuard>

#include <algorithm>

namespace tavin {

namespace {

// Size codes: the middle and the small speech bubble, with large text.
constexpr int hilfeGroesse = 4;
constexpr int formfehlerGroesse = 6;

// auswerten() reads both durations at each check, so an assignment counts from the next check on,
// and steps already scheduled keep their times.
struct SharedSettings {
    Duration auswertungssymbole = 1s;
    Duration korrektur = 4s;
    TextFormat textFormat{.size = 32, .color = Farben::KLATSCHSILBENBLAU, .font = u"VoreverazUvorRoman"_s};
};

} // namespace

ZyraLeinwandMitAuswertung::ZyraLeinwandMitAuswertung()
    : formfehlerDialogUnbearbeitet(u"Es sind noch nicht alle Aufgaben bearbeitet."_s),
      formfehlerDialogUnveraendert(u"Gleich wie eben, bitte ändern."_s),
      formfehlerDialogFehler(u"Es sind noch nicht alle Aufgaben richtig."_s),
      dialogtext1020(sprechtext("ZyraLeinwandMitAuswertung_sound1020Class")),
      dialogtext2030(sprechtext("ZyraLeinwandMitAuswertung_sound2030Class")),
      dialogtext1099(sprechtext("ZyraLeinwandMitAuswertung_sound1099Class")),
      dialogtext2054(sprechtext("ZyraLeinwandMitAuswertung_sound2054Class")),
      dialogtext2131(sprechtext("ZyraLeinwandMitAuswertung_sound2131Class"))
{
    on(ereignis::menueOk, this, &ZyraLeinwandMitAuswertung::auswerten);
    on(event::keyUp, this, &ZyraLeinwandMitAuswertung::handleKeyUp);
    // hilfe1() shows whatever text is stored, so this gives it one even if a game calls it before
    // any check has failed.
    hilfe1DialogDaten.text = formfehlerDialogFehler;
}

void ZyraLeinwandMitAuswertung::zyraInitBeendet(DisplayObject* elementToFocus, bool hideOkBtn)
{
    versuchnummer = richtigVersuch1 = richtigVersuch2 = nichtRichtig = 0;
    if (!hideOkBtn)
        menue().drucktaster.ok.setBeimEinblendenAnzeigen(true);
    ZyraLeinwand::zyraInitBeendet(elementToFocus);
}

void ZyraLeinwandMitAuswertung::handleKeyUp(const KeyEvent& taste)
{
    // The gate is asked before the key, so releasing any key while the input is closed leaves a
    // trace line, not just Enter.
    if (istGeblockt() || taste.keyCode != key::enter)
        return;
    if (StarterBasis::useSoftKeyboard())
        VirtualKeyBoard::getInstance().hide();
    auswerten();
}

bool ZyraLeinwandMitAuswertung::istGeblockt() const
{
    if (!istEingabeOffen())
        trace(u"Tastatureingabe geblockt"_s);
    return !istEingabeOffen();
}

void ZyraLeinwandMitAuswertung::auswerten()
{
    // The order matters: each form check shows its own dialog when it fails, and the short circuit
    // keeps it to one dialog. Up to here nothing is counted, so a refused page keeps its attempt.
    if (istGeblockt() || !istFormalRichtig() || !istAndersAlsLetzterFehlversuch())
        return;
    ++versuchnummer;
    deaktivieren(0);
    // This must be a copy, since the accessor returns a reference and the addition below would
    // otherwise lengthen the setting for every game. The guard captures it by reference and runs
    // on leaving, so it sees the final value: 1 s as a rule, 1 s + 4 s = 5 s after a second wrong
    // attempt.
    Duration dauer = timeDisplayAuswertungssymbole();
    // Started last, so that the gate does not open in between when the next step closes it again.
    // And started even if a task throws, since the cover lies over the close button too.
    const QScopeGuard aufdecken([&] { after(dauer, this, [this] { aktivieren(); }); });

    mitEinemTon(&ZyraAufgabe::auswertungAnzeigen);
    if (istRichtig()) {
        naechsterSchritt_.start(dauer, [this] { seiteBeenden(); });
    } else if (versuchnummer == 1) {
        naechsterSchritt_.start(dauer, [this] {
            // The form checks write their text into the same dialog data, so a page that was first
            // refused as unfinished would otherwise show that text again here.
            hilfe1DialogDaten.text = formfehlerDialogFehler;
            hilfe1();
        });
    } else {
        // With the default times the correction comes at 1 s and the page turn at 5 s.
        // naechsterSchritt_ is left to the page turn.
        after(dauer, this, [this] { korrekturAnzeigen(); });
        dauer += timeDisplayKorrektur();
        naechsterSchritt_.start(dauer, [this] { seiteBeenden(); });
    }
}

bool ZyraLeinwandMitAuswertung::istFormalRichtig()
{
    // An empty page is only traced. It still passes, because all_of is true for an empty range.
    if (aktuelleAufgaben.empty())
        trace(u"ERROR: Keine Aufgaben in Leinwand.aktuelleAufgaben!"_s);
    return pruefeAlle(&ZyraAufgabe::istFormalRichtig, formfehlerDialogUnbearbeitet);
}

bool ZyraLeinwandMitAuswertung::istAndersAlsLetzterFehlversuch()
{
    return pruefeAlle(&ZyraAufgabe::istAndersAlsLetzterFehlversuch, formfehlerDialogUnveraendert);
}

// The search ends at the first task that fails, so several failing tasks still give one dialog.
bool ZyraLeinwandMitAuswertung::pruefeAlle(bool (ZyraAufgabe::*test)() const, const Silbentext& formfehler)
{
    if (std::ranges::all_of(aktuelleAufgaben, test))
        return true;
    // The text stays in the shared dialog data after the dialog, so whoever shows the help later
    // has to set its own.
    hilfe1DialogDaten.text = formfehler;
    zeigeHilfe(formfehlerGroesse);
    return false;
}

bool ZyraLeinwandMitAuswertung::istRichtig()
{
    // The form check can show its dialog from here too. The count then asks every task, even if
    // that check failed or an earlier task was wrong. Without tasks it compares 0 with 0 and the
    // page is right.
    const bool bearbeitet = istFormalRichtig();
    const auto richtige = std::ranges::count_if(aktuelleAufgaben, &ZyraAufgabe::istRichtig);
    return bearbeitet && richtige == std::ssize(aktuelleAufgaben);
}

void ZyraLeinwandMitAuswertung::hilfe1()
{
    resetFalsche();
    // A special size of 0 or below falls back to 4, while 6, for instance, is used as it is.
    zeigeHilfe(hilfe1spezielleGroesse > 0 ? hilfe1spezielleGroesse : hilfeGroesse);
}

void ZyraLeinwandMitAuswertung::zeigeHilfe(int groesse)
{
    // The speaker is taken over from the final dialog, so one set directly in hilfe1DialogDaten is
    // overwritten.
    hilfe1DialogDaten.sprecher.name = abschlussDialogDaten.sprecher.name;
    hilfe1DialogDaten.groesse = groesse;
    dialog()->einblenden(hilfe1DialogDaten);
}

void ZyraLeinwandMitAuswertung::resetFalsche()
{
    // The loop runs over a copy, so it stays valid if a task's reset leads to a change of
    // aktuelleAufgaben.
    for (const auto& aufgabe : Aufgaben(aktuelleAufgaben))
        aufgabe->resetFalsche();
}

void ZyraLeinwandMitAuswertung::korrekturAnzeigen()
{
    mitEinemTon(&ZyraAufgabe::korrekturAnzeigen);
}

void ZyraLeinwandMitAuswertung::mitEinemTon(void (ZyraAufgabe::*anzeigen)(bool))
{
    const Aufgaben aufgaben = aktuelleAufgaben;
    bool gespielt = false;
    for (const auto& aufgabe : aufgaben) {
        // For right, wrong, wrong the second task sounds and the third stays silent. If all are
        // right, none qualifies before the last, which then sounds.
        const bool ton = !gespielt && (!aufgabe->istRichtig() || aufgabe == aufgaben.back());
        gespielt = gespielt || ton;
        std::invoke(anzeigen, aufgabe, ton);
    }
}

void ZyraLeinwandMitAuswertung::seiteBeenden()
{
    // A game may call this while a step is pending. Without the stop, that step would later turn
    // the new page or show help on it.
    naechsterSchritt_.stop();
    // Reset before seiteweiter() sets up the next page, so that page starts with no attempt
    // counted.
    versuchnummer = 0;
    if (seiteweiter())
        takeFocus();
    else
        abschlussDialogAnzeigen();
}

Silbentext ZyraLeinwandMitAuswertung::dialogtext1018() const
{
    return ergebnissatzSil.satz(richtigVersuch1, richtigVersuch2, nichtRichtig);
}

Silbentext ZyraLeinwandMitAuswertung::dialogtext2028() const
{
    return ergebnissatzBen.satz(richtigVersuch1, richtigVersuch2, nichtRichtig);
}

Duration& ZyraLeinwandMitAuswertung::timeDisplayAuswertungssymbole()
{
    return classWide<SharedSettings>().auswertungssymbole;
}

Duration& ZyraLeinwandMitAuswertung::timeDisplayKorrektur()
{
    return classWide<SharedSettings>().korrektur;
}

TextFormat& ZyraLeinwandMitAuswertung::defaultTextFormat()
{
    return classWide<SharedSettings>().textFormat;
}

} // namespace tavin
