/*
 * Leads a run from its launch to the final dialog and decides when input counts. Dialogs, windows
 * and the canvas's own events all move one counter, the input gate, and with it go the focus and
 * the clock of the run. The end of a run stores the result first and shows the dialog later.
 * Either answer to that dialog sends Zyraschliessen, on which endRun() takes off the dialog
 * handlers and stops the timers, so that the same object can serve the next launch.
 */
#include "exercise/leinwand/zyra_leinwand.h"

#include "engine/sound/sprechtexte.h"
#include "runtime/core/errors.h"
#include "runtime/core/random.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"
#include "session/tavin_session.h"
#include "text/literals.h"

namespace tavin {

namespace {

Silbentext aufnahme(const std::string& nummer)
{
    return sprechtext("ZyraLeinwand_sound" + nummer + "Class");
}

std::vector<Silbentext> lobwoerter(const std::string& nummer)
{
    std::vector<Silbentext> texte;
    for (const char* wort : {"_klasse", "_prima", "_spitze", "_super", "_toll"})
        texte.push_back(aufnahme(nummer + wort).concat(Silbentext(u" "_s)));
    return texte;
}

Silbentext anyOf(const std::vector<Silbentext>& texte)
{
    // The cast cuts off the fraction: with five texts, 0.5 gives 2.5 and so index 2. On an empty
    // list at() throws.
    return texte.at(static_cast<std::size_t>(randomReal() * static_cast<double>(texte.size())));
}

// Visitor for a parameter's value. Numbers and texts have overloads of their own; what is left is
// taken as a list, whose items go through the same operators, so 5 and 3 become "5,3".
struct ValueAsText {
    QString operator()(int number) const { return QString::number(number); }
    QString operator()(const QString& text) const { return text; }

    template <class List>
    QString operator()(const List& list) const
    {
        QStringList texts;
        for (const auto& item : list)
            texts << (*this)(item);
        return texts.join(u',');
    }
};

void traceParameters(const LaunchParameters& parameter)
{
    trace(u"initParameter:"_s);
    for (const auto& [name, value] : parameter.values())
        trace(u"\t%1=%2"_s.arg(QString::fromStdString(name), std::visit(ValueAsText(), value)));
}

} // namespace

ZyraLeinwand::ZyraLeinwand()
    : dialogtext1001arr(lobwoerter("1001")), dialogtext2002arr(lobwoerter("2002")),
      dialogtext1019(aufnahme("1019")), dialogtext2029(aufnahme("2029")), dialogtext1013(aufnahme("1013")),
      dialogtext2012(aufnahme("2012"))
{
    on(eingabeAktivieren, this, &ZyraLeinwand::onTastatureingabeAktivieren);
    on(eingabeDeaktivieren, this, &ZyraLeinwand::onTastatureingabeDeaktivieren);
    for (const auto type : {ereignis::leinwandWurdeDeaktiviert, Zyraschliessen})
        on(type, this, &ZyraLeinwand::tastatureingabeDeaktivieren);
    on(ereignis::leinwandWurdeAktiviert, this, &ZyraLeinwand::tastatureingabeAktivieren);
    on(ereignis::fensterEinblenden, this, &ZyraLeinwand::fensterKommt);
    on(ereignis::fensterAusblenden, this, &ZyraLeinwand::fensterIstFort);
    on(ereignis::dialogEinblenden, this, &ZyraLeinwand::dialogKommt);
    on(ereignis::dialogAusblendenBeendet, this, &ZyraLeinwand::dialogIstFort);

    on(event::click, this, [this] {
        // A click beside the speech bubble must not take the Enter key from it.
        if (!dialogHaeltEingabe_)
            takeFocus();
    });
    on(event::focusIn, this, &ZyraLeinwand::handleFocusIn);
    on(Zyraschliessen, this, &ZyraLeinwand::endRun);
    // Passed on under the canvas's own event, so that closing from outside runs the same clean-up
    // as an answer to the final dialog.
    on(ereignis::schliessen, this, [this] { dispatch(Zyraschliessen); });

    // Defaults only: the constructor of a derived game runs after this one and may overwrite them.
    abschlussDialogDaten.groesse = 4;
    abschlussDialogDaten.drucktaster.schliessen.anzeigen = true;
    dialog()->erklaerung.groesse = 2;
}

void ZyraLeinwand::zyraInitBeendet(DisplayObject* elementToFocus, bool /*hideOkBtn*/)
{
    setFocusObject(elementToFocus);
    // Copied here and not in the constructor, since a game names its speaker only in its own
    // constructor.
    dialog()->erklaerung.sprecher.name = abschlussDialogDaten.sprecher.name;
    // Set outright, which drops any closings left over from the last run. This must come before
    // initBeendet(), which may show the explanation. That lowers the counter to -2, start() raises
    // it to -1, and the end of the explanation opens the gate at 0.
    tastatureingabeAktiv_ = -1;
    dialogHaeltEingabe_ = fensterHaeltEingabe_ = false;
    traceParameters(initParameter);
    initBeendet();
}

void ZyraLeinwand::start()
{
    // The record must exist before the gate opens below, because opening it resumes the record's
    // clock.
    results_Gameresult.emplace(0, initParameter.number("gameconfigurationId"));
    results_Gameresult->startTime();
    bearbeiteteAufgaben.clear();
    tastatureingabeAktivieren();
    // The call above takes the focus only if it really opens the gate.
    takeFocus();
    leinwandStart();
}

void ZyraLeinwand::abschlussDialogAnzeigen(Duration delay)
{
    if (abschlussDialogStarted_)
        return;
    if (!results_Gameresult)
        throw ContractError(u"ZyraLeinwand: a run cannot end before it has started"_s);

    // The clock stops before the record is handed to the storage. Without a storage the run still
    // ends with its dialog.
    results_Gameresult->stopTime();
    results_Gameresult->exerciseCount = static_cast<int>(bearbeiteteAufgaben.size());
    for (const auto& aufgabe : bearbeiteteAufgaben)
        results_Gameresult->gameexercises.push_back(aufgabe->gameexercise());
    if (StorageConnector* storage = TavinSession::storage())
        storage->setdynamicdataresult(*results_Gameresult);

    abschlussDialogStarted_ = true;
    // Closed already during the delay, so that the pupil cannot go on playing until the dialog
    // appears.
    tastatureingabeDeaktivieren();
    abschlussDialogDaten.text = abschlussDialogDatenConcat();
    abschlussTimer_.start(delay, [this] { showAbschlussDialog(); });
}

Silbentext ZyraLeinwand::abschlussDialogDatenConcat()
{
    // Any speaker but "Ben" gets the texts in Sil's voice.
    const bool ben = abschlussDialogDaten.sprecher.name == "Ben";
    return (ben ? dialogtext2029 : dialogtext1019)
        .concat(Silbentext(u"\n"_s))
        .concat(ben ? dialogtext2012 : dialogtext1013);
}

// The handlers are attached only now, because other dialogs during the run send the same events,
// and their OK must not start a new game.
void ZyraLeinwand::showAbschlussDialog()
{
    on(ereignis::dialogSchliessen, this, &ZyraLeinwand::abschlussDialog_spielSchliessen);
    on(ereignis::dialogOk, this, &ZyraLeinwand::abschlussDialog_nochmalSpielen);
    on(ereignis::dialogEnter, this, &ZyraLeinwand::abschlussDialog_nochmalSpielen);
    dialog()->einblenden(abschlussDialogDaten);
}

void ZyraLeinwand::abschlussDialog_spielSchliessen()
{
    // Makes up for the closing in abschlussDialogAnzeigen(). Zyraschliessen closes once more, and
    // the end of the dialog opens once, which leaves the counter at -1, closed by one.
    tastatureingabeAktivieren();
    dispatch(Zyraschliessen);
    ende();
}

void ZyraLeinwand::abschlussDialog_nochmalSpielen()
{
    // Must come before restart(): endRun() also takes off dorestart(), so sent afterwards it would
    // cancel the replay. The closings need no balancing here, as init() sets the counter anew.
    dispatch(Zyraschliessen);
    restart();
}

void ZyraLeinwand::restart()
{
    initParameter.set("restarted", 1);
    // init() stores its argument in initParameter, so it is given a copy and not the member
    // itself.
    init(LaunchParameters(initParameter));
    once(ereignis::dialogAusblendenBeendet, this, &ZyraLeinwand::dorestart);
}

void ZyraLeinwand::dorestart()
{
    start();
}

void ZyraLeinwand::endRun()
{
    // The canvas is kept for its next launch, whose dialogs must not be taken for this run's final one.
    off(ereignis::dialogSchliessen, this, &ZyraLeinwand::abschlussDialog_spielSchliessen);
    off(ereignis::dialogOk, this, &ZyraLeinwand::abschlussDialog_nochmalSpielen);
    off(ereignis::dialogEnter, this, &ZyraLeinwand::abschlussDialog_nochmalSpielen);
    off(ereignis::dialogAusblendenBeendet, this, &ZyraLeinwand::dorestart);
    abschlussDialogStarted_ = false;

    // If the game is closed during the delay, the final dialog does not appear any more.
    abschlussTimer_.stop();
    for (const auto& timer : timerArray) {
        if (timer)
            timer->stop();
    }
    // There is no record yet if the game is closed before its first start(), for instance during
    // the explanation.
    if (results_Gameresult)
        results_Gameresult->stopTime();
}

void ZyraLeinwand::dialogKommt()
{
    // A dialog that takes the place of another is announced again, but the two fade out only once.
    if (!std::exchange(dialogHaeltEingabe_, true))
        tastatureingabeDeaktivieren();
}

void ZyraLeinwand::dialogIstFort()
{
    // A dialog left over from before init() has not closed the gate, and so must not open it.
    // With the gate open, the call still brings the focus back.
    if (std::exchange(dialogHaeltEingabe_, false) || istEingabeOffen())
        tastatureingabeAktivieren();
}

void ZyraLeinwand::fensterKommt()
{
    // Windows and dialogs have separate flags. With both up the counter goes from 0 to -2, and the
    // gate opens only when both are gone.
    if (!std::exchange(fensterHaeltEingabe_, true))
        tastatureingabeDeaktivieren();
}

void ZyraLeinwand::fensterIstFort()
{
    // The user's turning away is announced as a window's end also when the window is long gone, or never
    // came. That must not open the gate, and start the clock, behind a dialog or after the run.
    if (std::exchange(fensterHaeltEingabe_, false) || istEingabeOffen())
        tastatureingabeAktivieren();
}

void ZyraLeinwand::onTastatureingabeAktivieren()
{
    // From -2 this leads to -1, still closed; from -1 to 0, open; and from 0 it stays at 0.
    tastatureingabeAktiv_ = std::min(tastatureingabeAktiv_ + 1, 0);
    if (!istEingabeOffen())
        return;
    if (!hasFocus())
        takeFocus();
    if (results_Gameresult)
        results_Gameresult->resumeTime();
}

void ZyraLeinwand::onTastatureingabeDeaktivieren()
{
    --tastatureingabeAktiv_;
    // The first closing gives up the focus, so further ones only lower the counter while the focus
    // is away.
    if (!hasFocus())
        return;
    if (results_Gameresult)
        results_Gameresult->pauseTime();
    stage().setFocus(nullptr);
}

bool ZyraLeinwand::hasFocus() const
{
    const DisplayObject* focus = stage().focus();
    return focus && focus->isWithin(*this);
}

void ZyraLeinwand::takeFocus()
{
    if (isOnStage())
        stage().setFocus(this);
}

// An element that took the focus itself is remembered. If the canvas got it, the focus goes on to
// the remembered element, and the event this causes ends in the first branch, so the two do not
// chase each other.
void ZyraLeinwand::handleFocusIn()
{
    // An element of a page that is gone would take the keys away from the canvas.
    if (stage().focus() != this)
        setFocusObject(stage().focus());
    else if (focusObject_ && focusObject_->isWithin(*this))
        stage().setFocus(focusObject());
}

Silbentext ZyraLeinwand::dialogtext1001rand() const
{
    return anyOf(dialogtext1001arr);
}

Silbentext ZyraLeinwand::dialogtext2002rand() const
{
    return anyOf(dialogtext2002arr);
}

} // namespace tavin
