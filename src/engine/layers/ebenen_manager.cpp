/*
 * Fills a layer from a given instance, or loads one by name, keeps it and then starts over with
 * it.
 */
#include "engine/layers/ebenen_manager.h"

#include "engine/loading/gruppen_lader.h"

namespace tavin {

void EbenenManager::zuruecksetzen()
{
    instanz = resetInstanz;
    name = resetName;
}

void EbenenManager::aktualisieren()
{
    if (instanz) {
        ebene_.setInhalt(instanz);
        dispatch(aktualisierenBeendet);
        return;
    }
    // Drops the wait for an earlier name, whose late arrival would otherwise replace the content.
    ebene_.off(this);
    ebene_.once(GruppenLader::istGeladen(name), this, [this, geladen = name] {
        instanz = ebene_.lader().eintrag(geladen).instanz;
        aktualisieren();
    });
    ebene_.laden(name);
}

} // namespace tavin
