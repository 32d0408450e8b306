#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tavin {

/// The content of "config.ini".
///
/// Its keys have fixed lines: after a free first line come `programtype`, `edition`,
/// `useSharedObject` (required, but without effect) and, optionally, `lehrertool`.
struct Configuration {
    /// Decides the option defaults and how many pupils are listed. 0 if the value is no number.
    std::uint32_t programtype = 0;
    /// Exactly "foerder" presets the option of that name.
    QString edition;
    /// Keeps the pupils' names from being changed.
    bool lehrertool = false;

    /// Nothing if a key is not on its line.
    static std::optional<Configuration> parse(QString text);

    /// Where the installed file lies.
    static QString url();
    /// The installed file; nothing if it is missing or faulty.
    static std::optional<Configuration> read();
};

} // namespace tavin
