#pragma once

#include "engine/controls/textfeld.h"
#include "exercise/leinwand/zyra_aufgabe.h"
#include "exercise/wortschatz/zyra_wort.h"

/// One word to write: a loudspeaker that says it, a line to write on, and a blue and a red pen.
class Schreibaufgabe final : public tavin::ZyraAufgabe {
public:
    Schreibaufgabe(tavin::Leinwand& leinwand, std::shared_ptr<tavin::ZyraWort> wort);

    tavin::TextField& zeile() const { return feld_.anzeige(); }
    void sprechen() { wort_->loadSound()->play(); }

    bool istFormalRichtig() const override;
    bool istRichtig() const override;
    void resetFalsche() override;
    void korrigiereFalsche() override;

    QString getExerciseText() const override;
    QString getSolutionText() const override;
    QString aktuelleEingabe() const override;

    void plaziereAuswertungssymbol() override;

private:
    using Stift = tavin::Textfeld::Stift;

    void addLautsprecher();
    void addStift(std::string_view name, Stift stift, std::uint32_t farbe, double x);

    std::shared_ptr<tavin::ZyraWort> wort_;
    tavin::Textfeld feld_;
};
