/*
 * Keeps factories by name in a map, where the latest registration wins.
 */
#include "runtime/modules/class_registry.h"

#include "runtime/core/class_wide.h"

namespace tavin {

void ClassRegistry::add(std::string_view name, Factory factory)
{
    factories_.insert_or_assign(std::string(name), std::move(factory));
}

ClassRegistry::Factory ClassRegistry::find(std::string_view name) const
{
    const auto found = factories_.find(name);
    // The caller gets a copy, which a later add() does not touch.
    return found == factories_.end() ? Factory() : found->second;
}

ClassRegistry& classRegistry()
{
    return classWide<ClassRegistry>();
}

} // namespace tavin
