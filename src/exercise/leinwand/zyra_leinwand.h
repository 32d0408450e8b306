#pragma once

#include "engine/canvas/leinwand.h"
#include "exercise/leinwand/zyra_aufgabe.h"
#include "session/game_result.h"
#include "session/launch_parameters.h"

namespace tavin {

/// The base of every exercise: a canvas that times a run, stores its result and offers to play again.
/// A game whose answers are checked derives from ZyraLeinwandMitAuswertung instead.
///
/// One canvas object serves every launch of its game:
///
///     constructor   once         name the speaker in `abschlussDialogDaten`
///     init()        each run     keep `initParameter`, build the page, end with zyraInitBeendet()
///                                (the explanation is shown now, if it is due)
///     start()       each run     calls leinwandStart(); the clock runs
///                                ...the pupil plays, and the game calls abschlussDialogAnzeigen()...
///     final dialog               OK or Enter: init() and start() again.  Close: back to the menu.
///
/// A run that is left by the menu bar's close button before its end stores nothing.
///
/// **The input gate** is closed outside a run, while a dialog or window is up, and while the canvas is
/// deactivated. A game's key and touch handlers do nothing unless istEingabeOffen(). The clock of the run
/// pauses with the gate.
///
/// **The focus** stays in the canvas while the gate is open: on the element of it that had it last.
class ZyraLeinwand : public Leinwand {
public:
    /// \name Events on the canvas
    /// @{
    /// The game is left or about to be played again: the time to stop whatever it has running.
    static constexpr std::string_view Zyraschliessen = "Zyraschliessen";
    /// Sent by tastatureingabeAktivieren() and tastatureingabeDeaktivieren(); sending them does the same.
    static constexpr std::string_view eingabeAktivieren = "tastatureingabe.aktivieren";
    static constexpr std::string_view eingabeDeaktivieren = "tastatureingabe.deaktivieren";
    /// @}

    ZyraLeinwand();

    /// \name The course of a run
    /// @{
    /// Ends init(), in place of initBeendet(). `elementToFocus` becomes the focusObject(), and the
    /// explanation gets the speaker of the final dialog. `hideOkBtn` matters to an evaluated canvas only.
    virtual void zyraInitBeendet(DisplayObject* elementToFocus = nullptr, bool hideOkBtn = false);
    /// Begins a run with a new result record. Override leinwandStart().
    void start() final;
    /// Play begins. After an explanation the gate is still closed at this moment, and opens right after.
    virtual void leinwandStart() {}
    /// Ends the run: stores its result at once, with one exercise for each of `bearbeiteteAufgaben`, and
    /// shows the final dialog after the delay. Until the pupil has answered that, further calls do nothing.
    /// Before the first start() it is a ContractError.
    void abschlussDialogAnzeigen(Duration delay = std::chrono::seconds(1));
    /// The text of the final dialog, composed when the run ends. Join it from the spoken texts below.
    /// By default it only says how to play again and how to leave.
    virtual Silbentext abschlussDialogDatenConcat();
    /// Runs init() with the parameter "restarted" set, and start() when the dialog on screen has faded out.
    virtual void restart();
    /// The run has ended, and its final dialog is pending or up.
    bool abschlussDialogStarted() const { return abschlussDialogStarted_; }

    /// The launch parameters. init() stores its argument here.
    LaunchParameters initParameter;
    /// The final dialog. Its speaker, "Sil" or "Ben", speaks in all dialogs of the canvas.
    Leinwand_dialogDaten abschlussDialogDaten;
    /// The tasks that have been evaluated in this run, in the order of their first evaluation.
    Aufgaben bearbeiteteAufgaben;
    /// The record of this run, or of the last one until the next start(). Empty before the first.
    std::optional<DatenbankVariablenSaveGameresult> results_Gameresult;
    /// Timers of the game's own that are to be stopped at `Zyraschliessen`.
    std::vector<std::shared_ptr<Timer>> timerArray;
    /// These two are the game's to set and to read: the edition that it is made for.
    int version = 0;
    bool istFoerderausgabe = false;
    /// @}

    /// \name The input gate and the focus
    /// @{
    bool istEingabeOffen() const { return tastatureingabeAktiv_ >= 0; }
    /// 0 when the gate is open; otherwise minus the number of openings that it still needs.
    int tastatureingabeAktiv() const { return tastatureingabeAktiv_; }
    /// Every closing needs its own opening. Openings beyond that are not saved up.
    void tastatureingabeDeaktivieren() { dispatch(eingabeDeaktivieren); }
    void tastatureingabeAktivieren() { dispatch(eingabeAktivieren); }

    /// The canvas or something in it has the stage's focus.
    bool hasFocus() const;
    /// The element to which the canvas passes the focus on whenever it gets it, as it does with any click.
    /// An element that takes the focus by itself becomes the focus object. Null if there is none.
    DisplayObject* focusObject() const { return focusObject_.get(); }
    void setFocusObject(DisplayObject* element) { focusObject_ = element; }
    /// @}

    /// \name Spoken texts. The numbers from 1000 are in Sil's voice, those from 2000 in Ben's.
    /// @{
    /// A word of praise and a blank, chosen anew at every call from the list of that name.
    Silbentext dialogtext1001rand() const;
    Silbentext dialogtext2002rand() const;
    std::vector<Silbentext> dialogtext1001arr;
    std::vector<Silbentext> dialogtext2002arr;
    /// "Um das Spiel noch mal zu starten, klicke auf den Daumen."
    Silbentext dialogtext1019;
    Silbentext dialogtext2029;
    /// "Wenn du zurück zur Spiele-Auswahl willst, klicke auf das rote Männchen."
    Silbentext dialogtext1013;
    Silbentext dialogtext2012;
    /// @}

protected:
    /// Gives the focus to the canvas, and so to its focusObject(). Does nothing off the stage.
    void takeFocus();

private:
    void dialogKommt();
    void dialogIstFort();
    void fensterKommt();
    void fensterIstFort();
    void onTastatureingabeAktivieren();
    void onTastatureingabeDeaktivieren();
    void handleFocusIn();
    void showAbschlussDialog();
    void abschlussDialog_spielSchliessen();
    void abschlussDialog_nochmalSpielen();
    void dorestart();
    void endRun();

    int tastatureingabeAktiv_ = -1;
    bool dialogHaeltEingabe_ = false;
    bool fensterHaeltEingabe_ = false;
    Watch<DisplayObject> focusObject_;
    bool abschlussDialogStarted_ = false;
    Timer abschlussTimer_;
};

} // namespace tavin
