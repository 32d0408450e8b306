/*
 * Passes the text, syllables, sounds and standard flag on to Wort and keeps the pages, index and
 * media flags itself. It checks nothing: for rows of the table, readWort() has done so before.
 */
#include "vocabulary/wort_korvel.h"

#include <utility>

namespace tavin {

WortKorvel::WortKorvel(QString inhalt, Wortart art, Positionen trennsilben, Positionen klatschsilben,
                       int doppelseite, bool bildExistiert, bool tonExistiert, SoundList ton,
                       bool istStandardWort, bool tonSilbiertExistiert, int index, EditionMap versionDS)
    : Wort(std::move(inhalt), art, std::move(trennsilben), std::move(klatschsilben), std::move(ton),
           istStandardWort),
      doppelseiten_{doppelseite, std::move(versionDS)}, index_(index), bildExistiert_(bildExistiert),
      tonExistiert_(tonExistiert), tonSilbiertExistiert_(tonSilbiertExistiert)
{
}

} // namespace tavin
