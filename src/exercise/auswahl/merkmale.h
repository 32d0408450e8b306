#pragma once

#include <optional>

/// What the double-page selector can ask of an item, which is any kind of pointer.
///
/// An item has an attribute if the object it points to has a data member or a getter of that name.
/// For an item that has neither, the function answers nothing.
namespace tavin::merkmal {

#define TAVIN_MERKMAL(Type, name)                                                                            \
    template <class Item>                                                                                    \
    std::optional<Type> name([[maybe_unused]] const Item& item)                                              \
    {                                                                                                        \
        if constexpr (requires { item->name(); })                                                            \
            return item->name();                                                                             \
        else if constexpr (requires { item->name; })                                                         \
            return item->name;                                                                               \
        else                                                                                                 \
            return std::nullopt;                                                                             \
    }

TAVIN_MERKMAL(int, doppelseite)
TAVIN_MERKMAL(bool, bildExistiert)
TAVIN_MERKMAL(bool, tonExistiert)
TAVIN_MERKMAL(int, index)
TAVIN_MERKMAL(int, version)

#undef TAVIN_MERKMAL

} // namespace tavin::merkmal
