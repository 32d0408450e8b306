/*
 * Looks up push-buttons by name and shows or hides them. Both shortcuts go through
 * drucktasterAnzeigen(), which finds the button, sets its visibility and then calls the hook
 * drucktasterAnordnen(), where a subclass can lay out its buttons anew.
 */
#include "engine/modul/modul_mit_drucktastern.h"

namespace tavin {

std::shared_ptr<Drucktaster> ModulMitDrucktastern::drucktaster(std::string_view name,
                                                               std::string_view eltern) const
{
    // If halter is null, the answer is null as for a missing button, so drucktasterAnzeigen()
    // skips the hook as well.
    const Container* halter = eltern.empty() ? this : child<Container>(eltern).get();
    return halter ? halter->child<Drucktaster>(std::string("drucktaster").append(name)) : nullptr;
}

void ModulMitDrucktastern::drucktasterEinblenden(std::string_view name, std::string_view eltern)
{
    drucktasterAnzeigen(name, true, eltern);
}

void ModulMitDrucktastern::drucktasterAusblenden(std::string_view name, std::string_view eltern)
{
    drucktasterAnzeigen(name, false, eltern);
}

void ModulMitDrucktastern::drucktasterAnzeigen(std::string_view name, bool anzeigen, std::string_view eltern)
{
    if (const auto taster = drucktaster(name, eltern)) {
        taster->setVisible(anzeigen);
        drucktasterAnordnen();
    }
}

} // namespace tavin
