/*
 * Looks page menus up by their number, counted from 1, and fills the empty slots of `menues_` on
 * demand. A new menu is built, switched to alternative frames for the 2015 edition, and only then
 * wired.
 */
#include "mainui/screens/menuesatz.h"

#include "mainui/menus/menues.h"
#include "session/starter_basis.h"

namespace tavin {

Menuesatz::Menuesatz(Ausgabe ausgabe, const GruppenLader& lader, Verdrahten verdrahten)
    : ausgabe_(ausgabe), lader_(lader), verdrahten_(std::move(verdrahten)), seiten_(doppelseiten(ausgabe)),
      menues_(seiten_.size())
{
}

std::shared_ptr<Doppelseitenmenue> Menuesatz::menue(int seite)
{
    if (seite < 1 || seite > std::ssize(seiten_))
        return nullptr;

    const auto index = static_cast<std::size_t>(seite - 1);
    auto& menue = menues_[index];
    if (!menue) {
        // The menu keeps references into `seiten_`, which is const, so its elements stay where
        // they are.
        menue = std::make_shared<Doppelseitenmenue>(seiten_[index], lader_);
        if (ausgabe_ == Ausgabe::standard2015) {
            for (const auto& eintrag : menue->eintraege())
                StarterBasis::gotoAltFramenameVersionIfExists(*eintrag.icon);
        }
        verdrahten_(*menue);
    }
    return menue;
}

} // namespace tavin
