#pragma once

#include "runtime/core/object.h"

#include <functional>
#include <map>
#include <string>

namespace tavin {

/// Classes and drawn symbols by name, shared by all modules.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    /// Replaces what was registered under the name before.
    void add(std::string_view name, Factory factory);

    template <class T>
    void add(std::string_view name)
    {
        add(name, [] { return std::make_shared<T>(); });
    }

    bool contains(std::string_view name) const { return factories_.contains(name); }

    /// Empty if the name is unknown.
    Factory find(std::string_view name) const;

    /// Null if the name is unknown or its class is no `T`.
    template <class T>
    std::shared_ptr<T> create(std::string_view name) const
    {
        const Factory factory = find(name);
        return factory ? std::dynamic_pointer_cast<T>(factory()) : nullptr;
    }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

ClassRegistry& classRegistry();

} // namespace tavin
