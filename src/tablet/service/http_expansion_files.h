#pragma once

#include "tablet/expansion_files.h"

namespace tavin {

/// Our own service. It keeps the main expansion file in "expansion/" of the storage directory, and fetches
/// it from the address in the installation's "expansion.ini". There is no patch file.
///
/// The file holds code, so it is unpacked and reported present only after its SHA-256 has matched.
std::unique_ptr<ExpansionFiles> makeHttpExpansionFiles();

} // namespace tavin
