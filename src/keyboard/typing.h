#pragma once

#include <QString>

namespace tavin {

class TextInput;

/// Types one key at the end of the input's text, with the events that a hardware keyboard would cause:
/// keyDown, textInput if the character goes in, change and keyUp. Enter is keyDown and keyUp alone.
/// A character for which the input has no room is dropped, but its other events are sent.
void typeKey(TextInput& input, const QString& keyText);

} // namespace tavin
