#pragma once

#include "mainui/menus/ausgabe.h"
#include "mainui/menus/doppelseite.h"

namespace tavin {

/// The double pages of an edition with all their icons, page 1 first.
std::vector<Doppelseite> doppelseiten(Ausgabe ausgabe);

} // namespace tavin
