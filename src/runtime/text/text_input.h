#pragma once

#include "runtime/display/display_object.h"

#include <optional>

namespace tavin {

/// Something that an on-screen keyboard can type into.
class TextInput : public DisplayObject {
public:
    virtual QString text() const = 0;
    /// Sends no event.
    virtual void setText(const QString& text) = 0;
    /// The most characters that can be typed in; 0 for no limit.
    virtual int maxChars() const = 0;
    /// An empty range places the caret.
    virtual void setSelection(int begin, int end) = 0;

    /// What is to stay in view above the keyboard, in stage coordinates.
    std::optional<QRectF> areaOfInterest;
};

/// The on-screen keyboard, for modules that know it only from the class registry.
class SoftKeyboard {
public:
    virtual ~SoftKeyboard() = default;

    /// Slides in and types into `field`, which is on the stage.
    virtual void bind(TextInput& field) = 0;
    virtual void hide() = 0;
};

} // namespace tavin
