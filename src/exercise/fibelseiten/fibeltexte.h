#pragma once

#include "text/silbentext.h"

#include <string>

namespace tavin {

/// The spoken text of that number in content/speech/fibelseiten.tsv.
Silbentext fibeltext(const std::string& nummer);

/// The same for an explanation, which has a wording of its own on a touch screen.
Silbentext fibelerklaerung(const std::string& nummer);

} // namespace tavin
