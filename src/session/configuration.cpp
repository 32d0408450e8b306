/*
 * Reads the installed settings file and turns its text into a Configuration. Line ends are unified
 * first, then each key is looked for on its own line, and the numbers are converted last. A
 * missing file and a missing key both end in an empty result.
 */
#include "session/configuration.h"

#include "runtime/core/files.h"
#include "session/tavin_session.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace tavin {
namespace {

// The key goes into the pattern as it is, so it must hold no special characters. Spaces before the
// value are dropped, those after it stay.
std::optional<QString> valueOf(const QString& line, const QString& key)
{
    const auto match = QRegularExpression(uR"(^\s*%1\s*=\s*(.*)$)"_s.arg(key)).match(line);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

/// Cuts off the fraction and wraps around at 32 bits.
std::uint32_t wholeNumber(const QString& text)
{
    const double number = text.toDouble();
    if (!std::isfinite(number))
        return 0;
    // The step through 64 bits lets negative numbers wrap: -1 becomes 4294967295, and 4294967297.9
    // becomes 1.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

} // namespace

std::optional<Configuration> Configuration::parse(QString text)
{
    // All line ends become "\r" without losing blank lines, on which the line numbers depend:
    // "a\r\n\r\nb" gives "a", an empty line and "b".
    const QStringList lines =
        text.replace(u"\n\r"_s, u"\r"_s).replace(u"\r\n"_s, u"\r"_s).replace(u'\n', u'\r').split(u'\r');
    const auto programtype = valueOf(lines.value(1), u"programtype"_s);
    const auto edition = valueOf(lines.value(2), u"edition"_s);
    const auto useSharedObject = valueOf(lines.value(3), u"useSharedObject"_s);
    // A missing or empty line counts as 0, but any other line without the key makes the whole text
    // invalid.
    const auto lehrertool = lines.value(4).isEmpty() ? u"0"_s : valueOf(lines[4], u"lehrertool"_s);
    if (!programtype || !edition || !useSharedObject || !lehrertool)
        return std::nullopt;
    return Configuration{.programtype = wholeNumber(*programtype),
                         .edition = *edition,
                         .lehrertool = wholeNumber(*lehrertool) == 1};
}

QString Configuration::url()
{
    return TavinSession::appRoot() + u"config.ini"_s;
}

std::optional<Configuration> Configuration::read()
{
    const auto content = files::read(url());
    return content ? parse(QString::fromUtf8(*content)) : std::nullopt;
}

} // namespace tavin
