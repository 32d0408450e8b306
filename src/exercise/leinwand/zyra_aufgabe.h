#pragma once

#include "runtime/display/clip.h"
#include "session/game_result.h"

#include <QStringList>

namespace tavin {

class Leinwand;
class LeinwandMitAuswertung_auswertungsymbol;
class ZyraLeinwandMitAuswertung;

/// One task of an exercise: a clip on the canvas's page that the pupil fills in by typing, dragging or
/// choosing. Make it with std::make_shared, and make new tasks for every run: a task never forgets that it
/// has been counted, nor its failed attempts.
///
/// When the pupil asks for a check, ZyraLeinwandMitAuswertung calls on each task of the page:
///
/// 1. istFormalRichtig(), then istAndersAlsLetzterFehlversuch(). One "no" ends the check with a dialog, and
///    no attempt is counted.
/// 2. auswertungAnzeigen().
/// 3. If the page is wrong: resetFalsche() after the first attempt, korrekturAnzeigen() after the second.
///
/// At the end of the run every task that got as far as step 2 is stored as its gameexercise(). The teacher
/// reads those texts, so a task should override getExerciseText(), getSolutionText() and aktuelleEingabe()
/// besides the four methods that it must.
class ZyraAufgabe : public Clip {
public:
    using Attempts = std::vector<DatenbankVariablenSaveGameresultGameexercisesAttempt>;

    /// The canvas must outlive every call on the task.
    explicit ZyraAufgabe(Leinwand& leinwand);
    ~ZyraAufgabe() override;

    /// \name What every task must provide
    /// @{
    /// The task is filled in far enough to be judged.
    virtual bool istFormalRichtig() const = 0;
    virtual bool istRichtig() const = 0;
    /// Takes a wrong input back before the second attempt. It is called on right tasks too.
    virtual void resetFalsche() = 0;
    /// Puts the right answer in place of the wrong one.
    virtual void korrigiereFalsche() = 0;
    /// @}

    /// \name What is stored
    /// @{
    /// What was asked.
    virtual QString getExerciseText() const;
    /// The right answer.
    virtual QString getSolutionText() const;
    /// The pupil's input as text. It is stored for a failed attempt, and compared to spot an unchanged
    /// answer. The default, "x", "xx" and so on, differs from every earlier one.
    virtual QString aktuelleEingabe() const;
    /// One record for each of `letzteFehlversuche`.
    virtual Attempts getAttempts() const;
    virtual DatenbankVariablenSaveGameresultGameexercise gameexercise() const;

    /// The set, or page, that the task belongs to.
    int setNr = 1;
    /// The kind of task. The database does not keep it.
    int typeNr = 0;
    /// The input at each failed evaluation, oldest first.
    QStringList letzteFehlversuche;
    /// @}

    /// \name Steps of the evaluation, which few tasks need to change
    /// @{
    /// False only for a wrong task whose input is that of its latest failed attempt.
    virtual bool istAndersAlsLetzterFehlversuch() const;
    /// Enters the task among the run's tasks, counts it if it is right or remembers the failed attempt, and
    /// shows the symbol. Like korrekturAnzeigen(), it is a ContractError unless the task's canvas is a
    /// ZyraLeinwandMitAuswertung.
    virtual void auswertungAnzeigen(bool playSound);
    /// For a wrong task: counts it, shows the correction symbol and, when that has stood for half its time,
    /// calls korrigiereFalsche().
    virtual void korrekturAnzeigen(bool playSound);
    virtual void speichereFehlversuch();
    /// Puts auswertungssymbol() at the task's lower right corner.
    virtual void plaziereAuswertungssymbol();
    /// @}

    Leinwand& leinwand() const { return leinwand_; }
    /// The mark for right, wrong and corrected. It is made at its first use, which puts it on top of what
    /// the canvas holds at that moment.
    LeinwandMitAuswertung_auswertungsymbol& auswertungssymbol();
    /// The task is in one of the canvas's three tallies. It is counted only once.
    bool gezaehlt() const { return gezaehlt_; }

private:
    ZyraLeinwandMitAuswertung& auswertendeLeinwand() const;
    void zaehle(int& tally);

    Leinwand& leinwand_;
    std::unique_ptr<LeinwandMitAuswertung_auswertungsymbol> auswertungssymbol_;
    bool gezaehlt_ = false;
};

/// Tasks in the order in which they are evaluated.
using Aufgaben = std::vector<std::shared_ptr<ZyraAufgabe>>;

} // namespace tavin
