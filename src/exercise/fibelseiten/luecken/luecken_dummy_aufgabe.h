#pragma once

#include "exercise/fibelseiten/luecken/luecken_wort.h"

namespace tavin {

/// The cards of one gap page as the one exercise that is stored for it. It is never evaluated.
class LueckenDummyAufgabe : public ZyraAufgabe {
public:
    using ZyraAufgabe::ZyraAufgabe;

    /// The cards are kept in the order of their gap marks' names, in which "l10" comes before "l2".
    void addAufg(std::shared_ptr<const LueckenWort> aufg);

    /// The name of the gap mark that the card sat in at its failed attempt `attNr`, from 0. Without such an
    /// attempt, that of its own.
    static QString getPlatzhalterId4Attempt(const LueckenWort& aufg, int attNr);

    QString getExerciseText() const override;
    QString getSolutionText() const override;
    /// For each failed check of the page: the word that stood in each gap.
    Attempts getAttempts() const override;

    bool istFormalRichtig() const override { return false; }
    bool istRichtig() const override { return false; }
    void resetFalsche() override {}
    void korrigiereFalsche() override {}

private:
    QString zeile(const std::function<QString(const LueckenWort&)>& wortVon) const;

    std::vector<std::shared_ptr<const LueckenWort>> groupedAufgaben_;
};

} // namespace tavin
