#pragma once

#include <QString>

#include <optional>

namespace tavin {

/// "expansion.ini" of the installation: which main expansion file belongs to it, and where to get it.
struct ExpansionIni {
    static constexpr QStringView fileName = u"expansion.ini";

    /// Nothing if a key is missing or its value makes no sense.
    static std::optional<ExpansionIni> parse(const QString& text);
    QString toText() const;

    /// Such as "main.1000028.tavin.zip".
    QString archiveName() const;

    /// An HTTP or HTTPS address, or a path below the installation.
    QString url;
    int version = 0;
    qint64 size = 0;
    /// In lower-case hexadecimal.
    QString sha256;
};

} // namespace tavin
