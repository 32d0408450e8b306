#pragma once

#include "runtime/display/display_object.h"

namespace tavin {

/// Raised with every change of the shared libraries that breaks modules built against them.
inline constexpr int moduleInterfaceVersion = 1;

/// What a module file exports. The version comes first, so that any version can read it.
struct ModuleEntry {
    int interfaceVersion;
    /// Makes the module's main object. `name` is the name the file was loaded under.
    std::shared_ptr<DisplayObject> (*create)(std::string_view name);
};

/// The factory of a main class with a constructor that takes nothing.
template <class MainClass>
std::shared_ptr<DisplayObject> makeMainObject(std::string_view /*name*/)
{
    return std::make_shared<MainClass>();
}

} // namespace tavin

/// Makes a shared library a module file. Once per module, outside any namespace:
///
///     TAVIN_MODULE(tavin::makeMainObject<MyGame>)
#define TAVIN_MODULE(factory)                                                                                \
    extern "C" __attribute__((visibility("default"))) const tavin::ModuleEntry* tavin_module_entry()         \
    {                                                                                                        \
        static constexpr tavin::ModuleEntry entry{tavin::moduleInterfaceVersion, factory};                   \
        return &entry;                                                                                       \
    }
