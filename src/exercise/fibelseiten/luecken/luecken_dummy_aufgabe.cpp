/*
 * Joins the words of a page's cards into comma-separated lines, one for the solution and one for
 * each failed check. All lines go through zeile() and follow the sorted cards, so the same
 * position in two lines means the same gap.
 */
#include "exercise/fibelseiten/luecken/luecken_dummy_aufgabe.h"

#include <algorithm>

namespace tavin {

void LueckenDummyAufgabe::addAufg(std::shared_ptr<const LueckenWort> aufg)
{
    groupedAufgaben_.push_back(std::move(aufg));
    std::ranges::sort(groupedAufgaben_, std::less(), &LueckenWort::lueckname);
}

QString LueckenDummyAufgabe::getPlatzhalterId4Attempt(const LueckenWort& aufg, int attNr)
{
    // An entry in the form of LueckenWort::aktuelleEingabe(), such as "_Rad__Ei#l2", gives "l2".
    // One that ends in '#' gives an empty name: the card sat in no gap.
    const QString versuch = aufg.letzteFehlversuche.value(attNr);
    return versuch.isEmpty() ? aufg.lueckname() : versuch.section(u'#', -1);
}

QString LueckenDummyAufgabe::getExerciseText() const
{
    return u"Setze die Wörter in die Lücken."_s;
}

QString LueckenDummyAufgabe::getSolutionText() const
{
    return zeile(&LueckenWort::getSolutionText);
}

ZyraAufgabe::Attempts LueckenDummyAufgabe::getAttempts() const
{
    // The longest list sets the count; for a gap with fewer recorded words getFehlwort() gives its
    // own word.
    qsizetype fehlversuche = 0;
    for (const auto& aufg : groupedAufgaben_)
        fehlversuche = std::max(fehlversuche, aufg->letzteFehlversuche.size());

    Attempts attempts;
    for (int n = 0; n < fehlversuche; ++n)
        attempts.push_back({zeile([n](const LueckenWort& aufg) { return aufg.getFehlwort(n); })});
    return attempts;
}

QString LueckenDummyAufgabe::zeile(const std::function<QString(const LueckenWort&)>& wortVon) const
{
    QStringList woerter;
    for (const auto& aufg : groupedAufgaben_)
        woerter.append(wortVon(*aufg));
    return woerter.join(u", ");
}

} // namespace tavin
