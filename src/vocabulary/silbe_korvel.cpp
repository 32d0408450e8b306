/*
 * Passes the text and the standard flag to Silbe and keeps the pages and recording flags as given,
 * without checking them.
 */
#include "vocabulary/silbe_korvel.h"

#include <utility>

namespace tavin {

SilbeKorvel::SilbeKorvel(QString inhalt, int doppelseite, bool tonExistiert, bool tonReduktionssilbeExistiert,
                         bool istStandardSilbe, EditionMap versionDS)
    : Silbe(std::move(inhalt), istStandardSilbe), doppelseiten_{doppelseite, std::move(versionDS)},
      tonExistiert_(tonExistiert), tonReduktionssilbeExistiert_(tonReduktionssilbeExistiert)
{
}

} // namespace tavin
