#pragma once

#include <memory>
#include <typeindex>

namespace tavin {

namespace detail {
void* classWideSlot(std::type_index type, std::shared_ptr<void> (*make)());
}

/// The one `T` of this run, made at first use and shared by all modules.
/// Use it in place of a static variable, and do not keep the reference in one.
template <class T>
T& classWide()
{
    const auto make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    return *static_cast<T*>(detail::classWideSlot(typeid(T), make));
}

/// Destroys all class-wide state, the newest first: at the end of a run and between tests.
void resetClassWideState();

} // namespace tavin
