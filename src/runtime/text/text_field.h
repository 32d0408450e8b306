#pragma once

#include "runtime/text/text_format.h"
#include "runtime/text/text_input.h"
#include "runtime/time/timer.h"

namespace tavin {

class TextLayout;

/// Text in a box from (0, 0), with a format for each character. "\n" breaks a line.
///
/// An input field with the focus edits its text after the listeners of a keyDown have run. It sends
/// event::textInput before typed text goes in, and event::change after each edit by the user.
/// Positions count 16-bit units; a range is [begin, end) and is brought within the text.
class TextField : public TextInput {
public:
    /// The space between the box and the text, on all sides.
    static constexpr double gutter = 2;

    /// With auto-size the box takes the size of its text, growing to the right and down.
    /// A field that wraps keeps its width.
    TextField(QString text, TextFormat format);
    /// A box of fixed size that cuts off what does not fit.
    explicit TextField(QSizeF size = {100, 100}, TextFormat format = {});
    ~TextField() override;

    QString text() const override { return text_; }
    int length() const { return static_cast<int>(text_.size()); }
    /// All of it gets the default format.
    void setText(const QString& text) override;
    /// New characters get the format of the character before them, or else the default format.
    void appendText(const QString& text) { replaceText(length(), length(), text); }
    void replaceText(int begin, int end, const QString& text);

    const TextFormat& defaultFormat() const { return defaultFormat_; }
    /// Leaves the present text as it is.
    void setDefaultFormat(const TextFormat& format);
    /// The default format where there is no character.
    const TextFormat& formatAt(int index) const;
    void setFormat(const TextFormat& format, int begin, int end);
    void setColor(std::uint32_t color, int begin, int end);

    QSizeF size() const;
    void setSize(QSizeF size);
    void setAutoSize(bool automatic);
    void setWordWrap(bool wrap);
    /// Whether Enter breaks the line in an input field.
    void setMultiline(bool multiline) { multiline_ = multiline; }

    bool isInput() const { return input_; }
    /// An input field is selectable too.
    void setInput(bool input);
    bool isSelectable() const { return selectable_ || input_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    int maxChars() const override { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count; }

    void setSelection(int begin, int end) override;
    int selectionBegin() const { return std::min(anchor_, caret_); }
    int selectionEnd() const { return std::max(anchor_, caret_); }
    int caretIndex() const { return caret_; }

    /// What the text takes up, without the gutter.
    QSizeF textSize() const;
    bool textFits() const;
    /// A character's advance by its line's height, in the field's coordinates.
    /// Nothing for a line break or a position without a character.
    std::optional<QRectF> characterBox(int index) const;
    int lineCount() const;
    int lineOf(int index) const;
    double lineHeight(int line) const;

    QRectF localBounds() const override { return {{0, 0}, size()}; }

protected:
    void paint(QPainter& painter) override;
    QRectF paintBounds() const override;
    bool isInteractive() const override { return true; }
    bool takesOverOnPress() const override { return isSelectable(); }
    void handleKey(const KeyEvent& key) override;
    void stageChanged(bool onStage) override;

private:
    const TextLayout& layout() const;
    void reflow(const std::function<void()>& change);
    void trackPointer(const PointerEvent& pointer);
    void typeText(const QString& typed);
    void erase(int begin, int end);
    std::optional<int> caretAfter(int keyCode) const;
    void restartBlinking();
    bool hasFocus() const;

    QString text_;
    std::vector<TextFormat> formats_; ///< One for each unit of the text.
    TextFormat defaultFormat_;
    QSizeF size_;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool input_ = false;
    bool selectable_ = false;
    int maxChars_ = 0;
    int anchor_ = 0;
    int caret_ = 0;
    bool selecting_ = false;
    bool caretLit_ = false;
    Timer blink_;
    mutable std::unique_ptr<TextLayout> layout_;
};

} // namespace tavin
