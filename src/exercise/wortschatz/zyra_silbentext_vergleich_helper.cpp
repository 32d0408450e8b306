/*
 * Compares two words in stages, first the letters without regard to capitals, then the capitals
 * and the syllable positions, and istGleich() reduces the grade to yes or no.
 */
#include "exercise/wortschatz/zyra_silbentext_vergleich_helper.h"

#include "runtime/core/trace.h"
#include "text/literals.h"

namespace tavin::ZyraSilbentextVergleichHelper {

namespace {

QString positionsOf(const Silbentext& text)
{
    QStringList numbers;
    for (const int position : text.klatschsilbenIndex())
        numbers << QString::number(position);
    return numbers.join(u',');
}

} // namespace

Befund pruefe(const Silbentext& istWort, const Silbentext& sollWort)
{
    // This comes first because syllable positions mean little between different words. "hase" for
    // "Hase" passes here and ends as GROSSKLEINFALSCH if the positions agree.
    if (istWort.inhalt().toLower() != sollWort.inhalt().toLower())
        return WORTFALSCH;
    const bool silbenStimmen = istWort.klatschsilbenIndex() == sollWort.klatschsilbenIndex();
    if (istWort.inhalt() == sollWort.inhalt())
        return silbenStimmen ? RICHTIG : SILBIERUNGFALSCH;
    return silbenStimmen ? GROSSKLEINFALSCH : GROSSKLEINFALSCHUNDSILBIERUNGFALSCH;
}

bool istGleich(const Silbentext& t1, const Silbentext& t2)
{
    trace(u"istGleich %1 / %2 || %3 // %4"_s.arg(t1.inhalt(), t2.inhalt(), positionsOf(t1), positionsOf(t2)));
    return pruefe(t1, t2) == RICHTIG;
}

} // namespace tavin::ZyraSilbentextVergleichHelper
