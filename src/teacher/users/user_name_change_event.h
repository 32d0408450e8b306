#pragma once

#include "runtime/events/event.h"

namespace tavin {

/// On the user list, whenever a name field loses the focus, whether its text has changed or not.
struct UserNameChangeEvent : Event {
    static constexpr std::string_view USER_NAME_CHANGED = "userNameChanged";

    UserNameChangeEvent(std::string_view type, int index, QString before, QString after)
        : Event(type), editorIndex(index), oldText(std::move(before)), newText(std::move(after))
    {
    }

    /// The field's row, counted from 0.
    const int editorIndex;
    /// What the field held when it got the focus, and what it holds now.
    const QString oldText;
    const QString newText;
};

} // namespace tavin
