/*
 * Holds the keys of each layout and the rules for moving between layouts. keyboardLayout() puts
 * its rows together from small builders: row() turns a string into one key per character and sets
 * special keys around them, and the others add the usual delete and space keys. layoutBehindKey()
 * answers only for keys that switch, so an empty result tells the caller that the key is meant for
 * the input.
 */
#include "keyboard/keyboard_layouts.h"

namespace tavin {

namespace {

KeyRecord special(QStringView text, int width, int leftMargin = 0)
{
    return {
        .text = text.toString(), .width = width, .shade = KeyRecord::Shade::Light, .leftMargin = leftMargin};
}

/// A key for each character, between the special keys `before` and `after`.
KeyRow row(const KeyRow& before, QStringView characters, const KeyRow& after = {})
{
    KeyRow keys = before;
    for (const QChar character : characters)
        keys.push_back({.text = character});
    keys.insert(keys.end(), after.begin(), after.end());
    // The last key's gap would otherwise count towards the row's width and push the centred row to
    // the left. back() needs at least one key, which every call here provides.
    keys.back().rightMargin = 0;
    return keys;
}

KeyRow row(QStringView characters)
{
    return row({}, characters);
}

KeyRow deleteRow(const KeyRow& before, QStringView characters)
{
    return row(before, characters, {special(keytext::del, 120)});
}

KeyRow spaceRow(QStringView firstKey)
{
    return row({special(firstKey, 100)}, {},
               {special(keytext::space, 630, 15), special(keytext::enter, 100, 15)});
}

std::vector<KeyRow> letters(QStringView top, QStringView middle, QStringView bottom)
{
    // Widths must stay within keyboardWidth. The shift row is the widest here: 120 + 10 for shift,
    // 8 × 80 for the letters and 120 for delete make 890 of 900.
    return {row(top), row(middle), deleteRow({special(keytext::shift, 120)}, bottom),
            spaceRow(keytext::close)};
}

} // namespace

std::vector<KeyRow> keyboardLayout(KeyBoardType type)
{
    switch (type) {
    case KeyBoardType::AlphabetsLower:
        return letters(u"qwertzuiopü", u"asdfghjklöä", u"yxcvbnmß");
    case KeyBoardType::AlphabetsUpper:
        return letters(u"QWERTZUIOPÜ", u"ASDFGHJKLÖÄ", u"YXCVBNMß");
    case KeyBoardType::Numeric:
        return {row(u"1234567890"), row(u"-/:;()€&@\""),
                deleteRow({special(keytext::toSymbols, 100)}, u".,?!'"), spaceRow(keytext::toLetters)};
    case KeyBoardType::NumericAlt:
        return {row(u"[]{}#%^*+="), row(u"_\\|~<>$§°·"),
                deleteRow({special(keytext::toDigits, 80), special(keytext::tab, 80)}, u".,?!'"),
                spaceRow(keytext::toLetters)};
    case KeyBoardType::NumberPad:
        return {row(u"123"), row(u"456"), row(u"789"),
                row({special(keytext::del, 70)}, u"0", {special(keytext::enter, 70)})};
    }
    return {};
}

std::optional<KeyBoardType> layoutBehindKey(QStringView key, KeyBoardType current)
{
    // Shift leads to capitals only from the small letters; from any other layout it leads back to
    // the small letters.
    if (key == keytext::shift)
        return current == KeyBoardType::AlphabetsLower ? KeyBoardType::AlphabetsUpper
                                                       : KeyBoardType::AlphabetsLower;
    if (key == keytext::toLetters)
        return KeyBoardType::AlphabetsLower;
    if (key == keytext::toDigits)
        return KeyBoardType::Numeric;
    if (key == keytext::toSymbols)
        return KeyBoardType::NumericAlt;
    return std::nullopt;
}

} // namespace tavin
