/*
 * Holds a text, one format for each of its units and the settings of its box, and derives a layout
 * of lines from them on demand. Changes to text, formats or box run inside reflow, which discards
 * the layout; the next measurement or painting builds a new one through layout(). The box is the
 * stored size or, with auto-size, the measured text plus the gutters. The layout's coordinates
 * begin inside the gutter, so they are shifted by inset on their way to the field's own.
 */
#include "runtime/text/text_field.h"

#include "runtime/display/graphics.h"
#include "runtime/text/text_layout.h"

#include <QPainter>

#include <algorithm>

namespace tavin {
namespace {

constexpr QPointF inset(TextField::gutter, TextField::gutter);
constexpr QSizeF gutters(2 * TextField::gutter, 2 * TextField::gutter);
constexpr std::uint32_t selectionColor = 0xBCDCF5;

} // namespace

// The 100 by 100 stays in size_, and its width takes effect if wrapping is switched on later.
TextField::TextField(QString text, TextFormat format) : TextField(QSizeF(100, 100), std::move(format))
{
    autoSize_ = true;
    text_ = std::move(text);
    formats_.assign(text_.size(), defaultFormat_);
}

TextField::TextField(QSizeF size, TextFormat format) : defaultFormat_(std::move(format)), size_(size)
{
    for (const auto type : {event::pointerDown, event::pointerMove, event::pointerUp, event::releaseOutside})
        on(type, this, &TextField::trackPointer);
    on(event::focusIn, this, &TextField::restartBlinking);
    on(event::focusOut, this, &TextField::restartBlinking);
}

// Defined here because deleting layout_ needs the complete TextLayout, which the header only
// declares.
TextField::~TextField() = default;

const TextLayout& TextField::layout() const
{
    if (!layout_) {
        TextLayout::Room room{.wrap = wordWrap_};
        // A box 100 wide leaves 96 for the text, and a very narrow one still leaves 1. Without a
        // width, lines are aligned within the widest of them.
        if (!autoSize_ || wordWrap_)
            room.width = std::max(1.0, size_.width() - gutters.width());
        layout_ = std::make_unique<TextLayout>(text_, formats_, defaultFormat_, room);
    }
    return *layout_;
}

void TextField::reflow(const std::function<void()>& change)
{
    // The bounds can differ before and after the change, so both states are invalidated.
    invalidate();
    change();
    // Reset after the change, so that a layout built while it ran, when text and formats may be
    // half updated, does not stay.
    layout_.reset();
    invalidate();
}

void TextField::setText(const QString& text)
{
    reflow([&] {
        text_ = text;
        formats_.assign(text_.size(), defaultFormat_);
        // Brings the old selection within the new text: a caret at 8 moves to 3 in a text of three
        // units.
        setSelection(anchor_, caret_);
    });
}

void TextField::replaceText(int begin, int end, const QString& text)
{
    begin = std::clamp(begin, 0, length());
    // With begin as the lower limit, a reversed range turns into an insertion: (4, 2) becomes (4,
    // 4).
    end = std::clamp(end, begin, length());
    // A copy, taken before the vector changes. At the start of the text the index is -1, which
    // gives the default format.
    const TextFormat format = formatAt(begin - 1);
    reflow([&] {
        text_.replace(begin, end - begin, text);
        // erase returns the place of the gap, and the insertion there keeps formats_ exactly as
        // long as text_, which the layout relies on.
        const auto gap = formats_.erase(formats_.begin() + begin, formats_.begin() + end);
        formats_.insert(gap, text.size(), format);
        setSelection(anchor_, caret_);
    });
}

void TextField::setDefaultFormat(const TextFormat& format)
{
    reflow([&] { defaultFormat_ = format; });
}

const TextFormat& TextField::formatAt(int index) const
{
    return index >= 0 && index < length() ? formats_[index] : defaultFormat_;
}

void TextField::setFormat(const TextFormat& format, int begin, int end)
{
    reflow([&] {
        for (int i = std::max(begin, 0); i < std::min(end, length()); ++i)
            formats_[i] = format;
    });
}

void TextField::setColor(std::uint32_t color, int begin, int end)
{
    reflow([&] {
        for (int i = std::max(begin, 0); i < std::min(end, length()); ++i)
            formats_[i].color = color;
    });
}

QSizeF TextField::size() const
{
    if (!autoSize_)
        return size_;
    // A text of 50 by 20 needs a box of 54 by 24.
    const QSizeF needed = textSize() + gutters;
    return {wordWrap_ ? size_.width() : needed.width(), needed.height()};
}

void TextField::setSize(QSizeF size)
{
    reflow([&] { size_ = size; });
}

void TextField::setAutoSize(bool automatic)
{
    reflow([&] { autoSize_ = automatic; });
}

void TextField::setWordWrap(bool wrap)
{
    reflow([&] { wordWrap_ = wrap; });
}

QSizeF TextField::textSize() const
{
    return layout().size();
}

bool TextField::textFits() const
{
    // An auto-sized box has a spare of about zero, which rounding can push slightly below it.
    constexpr double tolerance = 0.01;
    const QSizeF spare = size() - gutters - textSize();
    return spare.width() > -tolerance && spare.height() > -tolerance;
}

std::optional<QRectF> TextField::characterBox(int index) const
{
    if (index < 0 || index >= length() || text_[index] == u'\n')
        return std::nullopt;
    return layout().boxOf(lineOf(index), index, index + 1).translated(inset);
}

int TextField::lineCount() const
{
    return layout().lineCount();
}

int TextField::lineOf(int index) const
{
    return layout().lineOf(index);
}

double TextField::lineHeight(int line) const
{
    // There is at least one line, even for an empty text, so the upper limit is not negative.
    return layout().lineHeight(std::clamp(line, 0, lineCount() - 1));
}

QRectF TextField::paintBounds() const
{
    if (!autoSize_)
        return localBounds();
    // The tail of a "j" reaches beyond its advance, and accents beyond a tight line.
    const double overhang = layout().lineHeight(0) / 4;
    return localBounds().adjusted(-overhang, -overhang, overhang, overhang);
}

void TextField::paint(QPainter& painter)
{
    // Clipped before the shift by inset, because localBounds() is in the field's coordinates.
    if (!autoSize_)
        painter.setClipRect(localBounds(), Qt::IntersectClip);
    painter.translate(inset);
    if (hasFocus() && anchor_ != caret_) {
        // Painted before the glyphs, so that it lies behind them. boxOf cuts the range to each
        // line, so first, middle and last lines need no cases of their own.
        for (int line = lineOf(selectionBegin()); line <= lineOf(selectionEnd()); ++line)
            painter.fillRect(layout().boxOf(line, selectionBegin(), selectionEnd()), rgb(selectionColor));
    }
    layout().paint(painter);
    // The empty range gives a box without width; one point on either side makes the caret two
    // points wide.
    if (caretLit_)
        painter.fillRect(layout().boxOf(lineOf(caret_), caret_, caret_).adjusted(-1, 0, 1, 0), Qt::black);
}

} // namespace tavin
