/*
 * Builds the keys of the spoken texts and picks the touch wording when the soft keyboard is in
 * use.
 */
#include "exercise/fibelseiten/fibeltexte.h"

#include "engine/sound/sprechtexte.h"
#include "session/starter_basis.h"

namespace tavin {

Silbentext fibeltext(const std::string& nummer)
{
    return sprechtext("UE_fibelseiten_" + nummer);
}

Silbentext fibelerklaerung(const std::string& nummer)
{
    return fibeltext(StarterBasis::useSoftKeyboard() ? nummer + "_touch" : nummer);
}

} // namespace tavin
