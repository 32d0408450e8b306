/*
 * Judges a single task and keeps the record of it that is stored at the end of the run. The
 * evaluation steps write into the canvas's tallies and its list of evaluated tasks, while failed
 * inputs stay in the task, where they serve both the check for an unchanged answer and the stored
 * attempts. A flag in the task makes sure that it enters just one tally.
 */
#include "exercise/leinwand/zyra_aufgabe.h"

#include "engine/canvas/auswertungsymbol.h"
#include "exercise/leinwand/zyra_leinwand_mit_auswertung.h"
#include "runtime/core/errors.h"
#include "text/literals.h"

#include <algorithm>

namespace tavin {

namespace {

using Typ = LeinwandMitAuswertung_auswertungsymbol::Typ;

std::chrono::duration<double> anzeigedauer()
{
    return ZyraLeinwandMitAuswertung::timeDisplayAuswertungssymbole();
}

} // namespace

ZyraAufgabe::ZyraAufgabe(Leinwand& leinwand) : leinwand_(leinwand) {}

ZyraAufgabe::~ZyraAufgabe() = default;

QString ZyraAufgabe::getExerciseText() const
{
    return u"AUFGABENSTELLUNG"_s;
}

QString ZyraAufgabe::getSolutionText() const
{
    return u"LÖSUNG"_s;
}

// Adds one letter to the last failed input: after "xx" it is "xxx". A task that keeps this default
// is therefore never held back as unchanged.
QString ZyraAufgabe::aktuelleEingabe() const
{
    return (letzteFehlversuche.isEmpty() ? QString() : letzteFehlversuche.last()) + u'x';
}

ZyraAufgabe::Attempts ZyraAufgabe::getAttempts() const
{
    Attempts attempts;
    for (const QString& eingabe : letzteFehlversuche)
        attempts.push_back({eingabe});
    return attempts;
}

DatenbankVariablenSaveGameresultGameexercise ZyraAufgabe::gameexercise() const
{
    return {getExerciseText(), getSolutionText(), typeNr, setNr, getAttempts()};
}

bool ZyraAufgabe::istAndersAlsLetzterFehlversuch() const
{
    return istRichtig() || letzteFehlversuche.isEmpty() || letzteFehlversuche.last() != aktuelleEingabe();
}

void ZyraAufgabe::auswertungAnzeigen(bool playSound)
{
    ZyraLeinwandMitAuswertung& canvas = auswertendeLeinwand();
    // A second evaluation finds the task already entered, so it is stored once and keeps its
    // place.
    if (const auto self = shared(*this); std::ranges::count(canvas.bearbeiteteAufgaben, self) == 0)
        canvas.bearbeiteteAufgaben.push_back(self);
    plaziereAuswertungssymbol();

    const bool richtig = istRichtig();
    // A task that was right at the first attempt may come by again at the second. zaehle() then
    // leaves it in the first tally.
    if (richtig)
        zaehle(canvas.versuchnummer == 1 ? canvas.richtigVersuch1 : canvas.richtigVersuch2);
    else
        speichereFehlversuch();
    auswertungssymbol().einblenden(richtig ? Typ::Richtig : Typ::Falsch, anzeigedauer().count(), playSound);
}

void ZyraAufgabe::korrekturAnzeigen(bool playSound)
{
    if (istRichtig())
        return;
    zaehle(auswertendeLeinwand().nichtRichtig);
    auswertungssymbol().einblenden(Typ::Korrektur, anzeigedauer().count(), playSound);
    after(ZyraLeinwandMitAuswertung::timeDisplayAuswertungssymbole() / 2, this,
          [this] { korrigiereFalsche(); });
}

void ZyraAufgabe::speichereFehlversuch()
{
    letzteFehlversuche << aktuelleEingabe();
}

void ZyraAufgabe::plaziereAuswertungssymbol()
{
    auswertungssymbol().setPosition(boundsIn(leinwand_).topLeft() + QPointF(width(), height()));
}

LeinwandMitAuswertung_auswertungsymbol& ZyraAufgabe::auswertungssymbol()
{
    if (!auswertungssymbol_)
        auswertungssymbol_ = std::make_unique<LeinwandMitAuswertung_auswertungsymbol>(leinwand_);
    return *auswertungssymbol_;
}

// The type is checked at evaluation and not in the constructor, so a task may sit on any other
// canvas as long as it is not evaluated there.
ZyraLeinwandMitAuswertung& ZyraAufgabe::auswertendeLeinwand() const
{
    auto* canvas = dynamic_cast<ZyraLeinwandMitAuswertung*>(&leinwand_);
    if (!canvas)
        throw ContractError(u"ZyraAufgabe: only a task of a ZyraLeinwandMitAuswertung can be evaluated"_s);
    return *canvas;
}

// The exchange sets the flag and tells whether it was set before. A failed attempt does not come
// through here, so the task can still be counted later as right at the second attempt or as
// corrected.
void ZyraAufgabe::zaehle(int& tally)
{
    if (!std::exchange(gezaehlt_, true))
        ++tally;
}

} // namespace tavin
