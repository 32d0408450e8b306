/*
 * Exports a module entry whose interface version is one behind the current.
 */
#include "runtime/modules/module.h"

extern "C" const tavin::ModuleEntry* tavin_module_entry()
{
    static constexpr tavin::ModuleEntry entry{tavin::moduleInterfaceVersion - 1, nullptr};
    return &entry;
}
