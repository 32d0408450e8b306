/*
 * Applies one key of the on-screen keyboard to an input and sends the events that go with it.
 * strokeOf() translates the key text into codes, and typeKey() edits the end of the text between
 * key down and key up. Characters and spaces pass through hasRoomFor() first, whereas delete and
 * tab change the text directly.
 */
#include "keyboard/typing.h"

#include "keyboard/keyboard_layouts.h"
#include "runtime/events/input_events.h"
#include "runtime/text/text_field.h"
#include "text/literals.h"

namespace tavin {

namespace {

struct Stroke {
    int keyCode = 0;
    int charCode = 0;
    bool shift = false;

    void send(std::string_view type, TextInput& input) const
    {
        KeyEvent key(type, keyCode, charCode);
        key.shift = shift;
        input.dispatch(key);
    }
};

/// Umlauts, "ß", punctuation and the tab key have no codes.
Stroke strokeOf(const QString& keyText, const TextInput& input)
{
    if (keyText == keytext::enter)
        return {key::enter, key::enter};
    if (keyText == keytext::space)
        return {key::space, key::space};
    // For delete, shift reports that the text was already empty. A listener could not tell from
    // the text, since key down goes out after the deletion.
    if (keyText == keytext::del)
        return {key::backspace, key::backspace, input.text().isEmpty()};
    if (keyText.size() != 1 || keyText[0].unicode() > 127 || !keyText[0].isLetterOrNumber())
        return {};
    const QChar upper = keyText[0].toUpper();
    // The key code is that of the capital, the character code that of the letter typed: "a" gives
    // 65 and 97 without shift, "A" gives 65 twice with shift.
    return {upper.unicode(), keyText[0].unicode(), keyText[0] == upper};
}

int lengthOf(const TextInput& input)
{
    return static_cast<int>(input.text().size());
}

/// A text field is edited in place, so that its characters keep their colours.
void replaceEnd(TextInput& input, int begin, const QString& text)
{
    if (auto* field = dynamic_cast<TextField*>(&input))
        field->replaceText(begin, field->length(), text);
    else
        input.setText(input.text().left(begin) + text);
}

void selectEnd(TextInput& input)
{
    input.setSelection(lengthOf(input), lengthOf(input));
}

bool hasRoomFor(TextInput& input, const QString& text)
{
    const int length = lengthOf(input);
    // A maxChars() of 0 means no limit. With a limit of 5, a text of 5 characters takes no more.
    if (input.maxChars() != 0 && length >= input.maxChars())
        return false;
    auto* field = dynamic_cast<TextField*>(&input);
    if (!field)
        return true;

    // Only the field can measure, so the text goes in on trial.
    field->appendText(text);
    const std::optional<QRectF> box = field->characterBox(field->length() - 1);
    replaceEnd(input, length, {});
    // A character without a box, or one that reaches beyond the field's right edge, does not fit.
    return box && box->right() <= field->width();
}

} // namespace

void typeKey(TextInput& input, const QString& keyText)
{
    // The stroke must be taken before the edit, because for delete it depends on whether there was
    // text.
    const Stroke stroke = strokeOf(keyText, input);
    if (keyText == keytext::enter) {
        stroke.send(event::keyDown, input);
        stroke.send(event::keyUp, input);
        return;
    }

    QString insertion;
    if (keyText == keytext::del)
        replaceEnd(input, std::max(lengthOf(input) - 1, 0), {});
    else if (keyText == keytext::tab)
        replaceEnd(input, lengthOf(input), u"\t"_s);
    else
        insertion = keyText == keytext::space ? u" "_s : keyText;

    stroke.send(event::keyDown, input);
    if (!insertion.isEmpty() && hasRoomFor(input, insertion)) {
        selectEnd(input);
        input.dispatch(TextEvent(event::textInput, insertion));
        // The length is read again here, since listeners to the text event may have changed the
        // text.
        replaceEnd(input, lengthOf(input), insertion);
    }
    selectEnd(input);
    // The change event is sent even if the character found no room; only Enter, which returns
    // early, goes without it.
    input.dispatch(event::change);
    stroke.send(event::keyUp, input);
}

} // namespace tavin
