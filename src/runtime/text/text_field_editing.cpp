// The half of TextField that the user works: caret, selection and typing.

#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_layout.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tavin {
namespace {

constexpr Duration blinkInterval = 500ms;

/// The caret position one whole character on or back, so that no edit splits a pair of units.
int neighbour(const QString& text, int position, bool forward)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(position);
    const qsizetype found = forward ? characters.toNextBoundary() : characters.toPreviousBoundary();
    // At either end of the text the finder returns -1. The position then stays, and erase gets an
    // empty range.
    return found < 0 ? position : static_cast<int>(found);
}

} // namespace

void TextField::setInput(bool input)
{
    input_ = input;
    restartBlinking();
}

void TextField::setSelection(int begin, int end)
{
    // The anchor stays while the caret moves, so anchor_ may be the larger. selectionBegin() and
    // selectionEnd() put them in order.
    anchor_ = std::clamp(begin, 0, length());
    caret_ = std::clamp(end, 0, length());
    // A caret that has just moved starts lit, whatever phase it was in.
    if (hasFocus())
        restartBlinking();
}

bool TextField::hasFocus() const
{
    return isOnStage() && stage().focus() == this;
}

void TextField::restartBlinking()
{
    blink_.stop();
    // Worked out afresh on each call, so losing the focus, leaving the stage or ceasing to be an
    // input field turns the caret off, with the timer already stopped.
    caretLit_ = input_ && hasFocus();
    if (caretLit_) {
        blink_.startRepeating(blinkInterval, [this] {
            caretLit_ = !caretLit_;
            invalidate();
        });
    }
    invalidate();
}

void TextField::stageChanged(bool onStage)
{
    TextInput::stageChanged(onStage);
    restartBlinking();
    // layout() builds it again when something asks for it.
    if (!onStage)
        layout_.reset();
}

void TextField::trackPointer(const PointerEvent& pointer)
{
    const bool down = pointer.type() == event::pointerDown;
    // A press starts the selection and moves continue it. Any other event, such as a release, ends
    // it, and a move without a press before it does nothing.
    selecting_ = isSelectable() && (down || (selecting_ && pointer.type() == event::pointerMove));
    if (!selecting_)
        return;
    const int index = layout().indexAt(stageToLocal(pointer.stagePosition) - QPointF(gutter, gutter));
    // A press puts both ends at the pointer; a move takes only the caret along.
    setSelection(down ? index : anchor_, index);
}

void TextField::handleKey(const KeyEvent& key)
{
    if (!input_ || key.type() != event::keyDown)
        return;

    const bool hasSelection = anchor_ != caret_;
    // With anchor 2 and caret 5, Left puts both at 4; with Shift the anchor stays at 2 and the
    // caret goes to 4.
    if (const auto position = caretAfter(key.keyCode))
        setSelection(key.shift ? anchor_ : *position, *position);
    else if (key.keyCode == key::backspace)
        erase(hasSelection ? selectionBegin() : neighbour(text_, caret_, false), selectionEnd());
    else if (key.keyCode == key::del)
        erase(selectionBegin(), hasSelection ? selectionEnd() : neighbour(text_, caret_, true));
    else if (key.keyCode == key::enter && multiline_)
        typeText(u"\n"_s);
    else if (key.keyCode == 'A' && key.ctrl && !key.alt)
        setSelection(0, length());
    else if (!key.text.isEmpty() && key.text[0].isPrint() && (!key.ctrl || key.alt))
        typeText(key.text);
}

std::optional<int> TextField::caretAfter(int keyCode) const
{
    const int line = lineOf(caret_);
    const QRectF caret = layout().boxOf(line, caret_, caret_);
    switch (keyCode) {
    case key::left:
    case key::right:
        return neighbour(text_, caret_, keyCode == key::right);
    case key::up:
        // One point above the caret's line lies in the line before it. On the first line indexAt
        // falls back to that same line, and below the last one it does likewise.
        return layout().indexAt({caret.x(), caret.top() - 1});
    case key::down:
        return layout().indexAt({caret.x(), caret.bottom() + 1});
    case key::home:
        return layout().lineRange(line).first;
    case key::end:
        return layout().lineRange(line).second;
    case key::pageUp:
        return 0;
    case key::pageDown:
        return length();
    default:
        return std::nullopt;
    }
}

void TextField::typeText(const QString& typed)
{
    TextEvent announcement(event::textInput, typed);
    dispatch(announcement);

    // Read after the dispatch, because a listener may have changed the text or the selection.
    const int begin = selectionBegin();
    const int end = selectionEnd();
    const int added = static_cast<int>(typed.size());
    // The limit applies to the resulting length: 10 units with 3 selected and 2 typed make 9. Text
    // that would exceed it is refused whole, not shortened.
    if (announcement.isDefaultPrevented() || (maxChars_ > 0 && length() - (end - begin) + added > maxChars_))
        return;
    replaceText(begin, end, typed);
    // replaceText only brings the old selection within the text, so the caret is put behind the
    // new characters here, before listeners hear of the change.
    setSelection(begin + added, begin + added);
    dispatch(event::change);
}

void TextField::erase(int begin, int end)
{
    // Backspace at the start and Delete at the end of the text arrive here with an empty range and
    // send no event.
    if (begin == end)
        return;
    replaceText(begin, end, {});
    setSelection(begin, begin);
    dispatch(event::change);
}

} // namespace tavin
