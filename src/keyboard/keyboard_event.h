#pragma once

#include "runtime/events/event.h"

#include <QVariantMap>

namespace tavin {

/// A key of the on-screen keyboard was pressed.
struct KeyBoardEvent : Event {
    static constexpr std::string_view UPDATE = "update";
    static constexpr std::string_view CUSTOM = "custom";
    /// Never sent: Enter comes as an UPDATE with this key text.
    static constexpr std::string_view ENTER = "enter";

    KeyBoardEvent(std::string_view type, QString text) : Event(type), keyText(std::move(text)) {}
    KeyBoardEvent(std::string_view type, QVariantMap data)
        : Event(type), keyText(data.value(QStringLiteral("type")).toString()), dataObj(std::move(data))
    {
    }

    /// For a custom key, the entry "type" of its data.
    QString keyText;
    QVariantMap dataObj;
};

} // namespace tavin
