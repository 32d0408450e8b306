#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace tavin {

enum class KeyBoardType { NumberPad, Numeric, NumericAlt, AlphabetsLower, AlphabetsUpper };

/// The texts of the keys that do something other than type their text.
namespace keytext {
inline constexpr QStringView del = u"{del}";
inline constexpr QStringView shift = u"{shift}";
inline constexpr QStringView close = u"{close}";
inline constexpr QStringView space = u"{space}";
inline constexpr QStringView tab = u"{tab}";
inline constexpr QStringView enter = u"enter";
inline constexpr QStringView custom = u"{custom}";
inline constexpr QStringView toLetters = u"ABC";
inline constexpr QStringView toDigits = u"123";
inline constexpr QStringView toSymbols = u"#+=";
} // namespace keytext

/// The width for which the keys are designed. Widths are scaled to the stage; heights and gaps are not.
inline constexpr int keyboardWidth = 900;

/// One key of a layout.
struct KeyRecord {
    /// Characters are dark, so that the lighter special keys stand out.
    enum class Shade { Dark, Light };

    QString text;
    int width = 70;
    int height = 50;
    Shade shade = Shade::Dark;
    int leftMargin = 0;
    int rightMargin = 10;
    /// What a "{custom}" key sends to the input. Its entry "type" names the event.
    QVariantMap customEvent;
};

using KeyRow = std::vector<KeyRecord>;

/// The rows of a layout, top to bottom.
std::vector<KeyRow> keyboardLayout(KeyBoardType type);

/// The layout to which a key leads from the layout `current`, if it is a key that switches layouts.
std::optional<KeyBoardType> layoutBehindKey(QStringView key, KeyBoardType current);

} // namespace tavin
