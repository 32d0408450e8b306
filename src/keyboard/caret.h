#pragma once

#include "runtime/display/shape.h"
#include "runtime/time/timer.h"

namespace tavin {

class TextInput;

/// The blinking bar behind the text that the on-screen keyboard types. It stands directly on the stage.
class Caret final : public Shape {
public:
    Caret();

    /// Goes on top of the stage and blinks.
    void start();
    void stop();
    /// Only a text field tells where its characters are. For any other input the caret waits off the stage.
    void follow(const TextInput* input);

private:
    Timer blink_;
};

} // namespace tavin
