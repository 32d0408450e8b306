#pragma once

#include "exercise/leinwand/ergebnissatz.h"
#include "exercise/leinwand/zyra_leinwand.h"
#include "runtime/text/text_format.h"

namespace tavin {

struct KeyEvent;

/// An exercise that shows its tasks page by page and checks each page in up to two attempts.
///
/// Besides what ZyraLeinwand asks of a game, init() puts the first page on screen and sets
/// `aktuelleAufgaben`, and seiteweiter() does the same for each further page.
///
/// The menu bar's OK button or Enter starts a check. A page that is not filled in, or that repeats a wrong
/// answer, gets a short dialog and loses no attempt. Otherwise the canvas takes no input while this
/// happens, in seconds from the check:
///
///     outcome            0         1                     1.5             5
///     all right          symbols   next page
///     wrong, attempt 1   symbols   inputs reset, help
///     wrong, attempt 2   symbols   correction symbols    right answers   next page
///
/// After the last page the run ends with the final dialog. A page without tasks counts as right.
class ZyraLeinwandMitAuswertung : public ZyraLeinwand {
public:
    ZyraLeinwandMitAuswertung();

    /// \name Pages
    /// @{
    /// Puts the next page on screen, sets `aktuelleAufgaben` and answers true; or answers false if there
    /// is none.
    virtual bool seiteweiter() = 0;
    /// Also sets the attempt and the three tallies to 0 and, unless `hideOkBtn`, asks for the menu bar's OK
    /// button. Enter starts a check with or without it.
    void zyraInitBeendet(DisplayObject* elementToFocus = nullptr, bool hideOkBtn = false) final;

    /// The tasks of the page on screen.
    Aufgaben aktuelleAufgaben;
    /// These two are the game's to set and to read, for counting its pages.
    int setAnzahl = 1;
    int setcounter = 0;
    /// @}

    /// \name The check and its steps, which a game may call or override
    /// @{
    /// Checks the page, unless the input gate is closed.
    virtual void auswerten();
    /// Whether every task is filled in. If not, it shows `formfehlerDialogUnbearbeitet`.
    virtual bool istFormalRichtig();
    /// Whether every wrong task has changed. If not, it shows `formfehlerDialogUnveraendert`.
    virtual bool istAndersAlsLetzterFehlversuch();
    /// istFormalRichtig(), dialog included, and every task is right.
    virtual bool istRichtig();
    /// Resets the wrong inputs and shows `hilfe1DialogDaten` with the text that it holds.
    virtual void hilfe1();
    /// These two call the method of the same name on every task of the page.
    virtual void resetFalsche();
    virtual void korrekturAnzeigen();
    /// Turns to the next page or ends the run, and cancels a page turn or help that a check has pending.
    virtual void seiteBeenden();

    /// The attempt that was last counted on this page: 0, 1 or 2.
    int versuchnummer = 0;
    /// The tallies of the run, which its tasks raise: right at once, right later, corrected.
    int richtigVersuch1 = 0;
    int richtigVersuch2 = 0;
    int nichtRichtig = 0;
    /// @}

    /// \name The dialogs of a check
    /// The three texts start out in one colour and without a recording; a game may put in its own.
    /// @{
    /// "Es sind noch nicht alle Aufgaben bearbeitet."
    Silbentext formfehlerDialogUnbearbeitet;
    /// "Gleich wie eben, bitte ändern."
    Silbentext formfehlerDialogUnveraendert;
    /// The help after a wrong first attempt: "Es sind noch nicht alle Aufgaben richtig."
    Silbentext formfehlerDialogFehler;
    /// The size code of the help, if above 0.
    int hilfe1spezielleGroesse = 0;
    /// What all three are shown with. Speaker and size are set at each showing.
    Leinwand_dialogDaten hilfe1DialogDaten;
    /// @}

    /// \name Spoken texts. The numbers from 1000 are in Sil's voice, those from 2000 in Ben's.
    /// @{
    /// The result sentence for the tallies of this moment. See Ergebnissatz::satz().
    Silbentext dialogtext1018() const;
    Silbentext dialogtext2028() const;
    /// The pieces of those two sentences.
    Ergebnissatz ergebnissatzSil = Ergebnissatz::von("Sil");
    Ergebnissatz ergebnissatzBen = Ergebnissatz::von("Ben");
    /// Number words for a game's own sentences. See Ergebnissatz::zahl().
    Silbentext dialogtextSilZahl(int zahl, int variante = 0) const
    {
        return ergebnissatzSil.zahl(zahl, variante);
    }
    Silbentext dialogtextBenZahl(int zahl, int variante = 0) const
    {
        return ergebnissatzBen.zahl(zahl, variante);
    }
    /// In place of the result sentence: "Du hast keine Aufgabe richtig gelöst. Versuche es noch einmal."
    Silbentext dialogtext1020;
    Silbentext dialogtext2030;
    /// "Versuche es noch einmal."
    Silbentext dialogtext1099;
    Silbentext dialogtext2054;
    /// "Wenn du nicht weiter weißt, klicke auf uns und dann auf das Auge."
    Silbentext dialogtext2131;
    /// @}

    /// \name Settings that all games share. Assigning to one changes it for every game.
    /// @{
    /// How long a symbol stands, and so the time from a check to its next step. One second.
    static Duration& timeDisplayAuswertungssymbole();
    /// How much longer a correction stands. Four seconds.
    static Duration& timeDisplayKorrektur();
    /// The format of an exercise's text fields, in the school font.
    static TextFormat& defaultTextFormat();
    /// @}

private:
    void handleKeyUp(const KeyEvent& taste);
    bool istGeblockt() const;
    /// Calls `anzeigen` on each task, and lets one of them sound: the first wrong one, or else the last.
    void mitEinemTon(void (ZyraAufgabe::*anzeigen)(bool));
    /// Whether all tasks pass. If not, it shows `formfehler`.
    bool pruefeAlle(bool (ZyraAufgabe::*test)() const, const Silbentext& formfehler);
    void zeigeHilfe(int groesse);

    Timer naechsterSchritt_;
};

} // namespace tavin
