/*
 * Finds the flag of a menu bar button by its short name, for reading and for setting.
 */
#include "engine/canvas/leinwand_einstellungen.h"

#include "runtime/core/errors.h"

namespace tavin {

bool& LeinwandEinstellungen::Menuetasten::operator[](std::string_view kurzname)
{
    // The pointers lead into this object, so the returned reference lives only as long as it does.
    const std::pair<std::string_view, bool*> tasten[] = {
        {"ns", &nochmalSprechen}, {"ok", &ok}, {"rl", &reload}, {"sl", &schliessen}, {"tn", &ton}};
    for (const auto& [name, anzeigen] : tasten) {
        if (name == kurzname)
            return *anzeigen;
    }
    throw ContractError(u"The menu bar has no button "_s + QString::fromUtf8(kurzname));
}

} // namespace tavin
