#pragma once

#include "engine/controls/symbole.h"

namespace tavin {

/// Puts everything that namespace `symbol` names into the class registry. Calling it again does no harm.
void registerDesignSymbols();

} // namespace tavin
