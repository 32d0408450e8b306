#include "vocabulary/doppelseiten.h"

namespace tavin {

int Doppelseiten::inEdition(int edition) const
{
    const auto entry = versionDS.find(edition);
    return entry == versionDS.end() ? basis : entry->second;
}

} // namespace tavin
