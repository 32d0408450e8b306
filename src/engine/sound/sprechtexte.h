#pragma once

#include "text/silbentext.h"

#include <string>
#include <string_view>

namespace tavin {

/// The text of that name in content/speech, with its recording. Throws ContractError for an unknown name.
Silbentext sprechtext(std::string_view name);

/// Who speaks that text: "Sil" or "Ben". Throws ContractError for an unknown name.
std::string sprecherVon(std::string_view name);

} // namespace tavin
