/*
 * Finds a row's page in an edition: an entry counts even if it is negative, and only a missing one
 * falls back to `basis`.
 */
#include "vocabulary/doppelseiten.h"

#include "session/starter_basis.h"

namespace tavin {

int Doppelseiten::inEdition(int edition) const
{
    const auto entry = versionDS.find(edition);
    return entry == versionDS.end() ? basis : entry->second;
}

int Doppelseiten::inCurrentEdition() const
{
    return inEdition(StarterBasis::values().currentList_version);
}

} // namespace tavin
