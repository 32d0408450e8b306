/*
 * Breaks a formatted text into lines and tells where characters, lines and points lie. The
 * constructor splits the text at "\n", addParagraph has Qt lay out each part and stacks the lines
 * downward by means of size_, and a last pass aligns them once the widest is known. Qt works on a
 * scale ten times larger, so lengths are converted wherever they pass between it and the boxes.
 * Positions given to callers count through the whole text, while Qt's count from the start of a
 * paragraph. Each line refers to a layout in paragraphs_, a deque because its elements stay put as
 * it grows.
 */
#include "runtime/text/text_layout.h"

#include "runtime/text/font.h"

#include <QPainter>

#include <algorithm>

namespace tavin {
namespace {

/// Qt's fonts come in whole pixels. Text is set this much larger and painted smaller, so that a
/// size of 8.5 points is what it says.
constexpr double magnification = 10;

/// Where the baseline lies below the middle of a line, as a share of the size. It puts the
/// stretch from the capitals' umlaut dots to the descenders in the middle.
constexpr double baselineBelowMiddle = 0.34;

QFont fontOf(const TextFormat& format)
{
    // 8.5 points become 85 pixels. The lower limit is there because Qt accepts only pixel sizes
    // above zero.
    return schoolFont(std::max(1, qRound(format.size * magnification)), format.bold);
}

QList<QTextLayout::FormatRange> runsOf(std::span<const TextFormat> formats)
{
    QList<QTextLayout::FormatRange> runs;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // Equal neighbours share a run: formats A, A, B give one run of length 2 at 0 and one of
        // length 1 at 2.
        if (i > 0 && formats[i] == formats[i - 1]) {
            ++runs.last().length;
            continue;
        }
        QTextCharFormat look;
        look.setFont(fontOf(formats[i]));
        look.setForeground(QColor::fromRgb(formats[i].color));
        runs.append({static_cast<int>(i), 1, look});
    }
    return runs;
}

} // namespace

TextLayout::TextLayout(const QString& text, std::span<const TextFormat> formats, const TextFormat& fallback,
                       Room room)
{
    std::size_t begin = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        // After a final "\n" the last paragraph begins at formats.size(), so it takes the format
        // of the break: in "ab\n" it begins at 3 and uses entry 2.
        const TextFormat& first = formats.empty() ? fallback : formats[std::min(begin, formats.size() - 1)];
        addParagraph(paragraph, static_cast<int>(begin), formats.subspan(begin, paragraph.size()), first,
                     room);
        // One more for the "\n" that split removed.
        begin += paragraph.size() + 1;
    }

    for (Line& line : lines_) {
        // In a room of 96, a line of 56 has 40 to spare and moves 20 when centred. A line wider
        // than the room has none and stays at the left.
        const double spare = std::max(0.0, room.width.value_or(size_.width()) - line.box.width());
        line.box.moveLeft(line.align == Align::Left ? 0 : line.align == Align::Center ? spare / 2 : spare);
    }
}

void TextLayout::addParagraph(const QString& text, int begin, std::span<const TextFormat> formats,
                              const TextFormat& first, Room room)
{
    const bool wrap = room.wrap && room.width;
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTabStopDistance(2 * first.size * magnification);

    QTextLayout& paragraph = paragraphs_.emplace_back(text, fontOf(first));
    paragraph.setTextOption(option);
    // Keeps the shaped glyphs after endLayout, for the later calls that measure and draw.
    paragraph.setCacheEnabled(true);
    paragraph.setFormats(runsOf(formats));
    paragraph.beginLayout();
    for (QTextLine glyphs = paragraph.createLine(); glyphs.isValid(); glyphs = paragraph.createLine()) {
        // Far wider than an ordinary line, so that an unwrapped paragraph stays on one.
        constexpr double unlimited = 1e6;
        glyphs.setLineWidth(wrap ? *room.width * magnification : unlimited);

        const auto onLine = formats.subspan(glyphs.textStart(), glyphs.textLength());
        // The largest character sets the height: sizes 16 and 24 with a spacing of 1.25 make a
        // line of 30. An empty line has no characters and takes the paragraph's size.
        const double size =
            onLine.empty() ? first.size : std::ranges::max_element(onLine, {}, &TextFormat::size)->size;
        const QRectF box(0, size_.height(), glyphs.naturalTextWidth() / magnification,
                         size * first.lineSpacing);
        // For size 16 in a line of 20 from the top, the baseline lies at 10 + 5.44 = 15.44.
        lines_.push_back({glyphs, begin, box, box.center().y() + size * baselineBelowMiddle, first.align});
        // The bottom of this line is the top of the next, across paragraphs too.
        size_ = {std::max(size_.width(), box.width()), box.bottom()};
    }
    paragraph.endLayout();
}

int TextLayout::lineOf(int index) const
{
    int line = 0;
    // Finds the last line that begins at or before the index, so a position where a line wraps
    // belongs to the line after it. An index before the text gives the first line, one beyond it
    // the last.
    while (line + 1 < lineCount() && lineRange(line + 1).first <= index)
        ++line;
    return line;
}

std::pair<int, int> TextLayout::lineRange(int line) const
{
    const Line& found = lines_[line];
    const int begin = found.paragraphBegin + found.glyphs.textStart();
    return {begin, begin + found.glyphs.textLength()};
}

QRectF TextLayout::boxOf(int line, int begin, int end) const
{
    const Line& found = lines_[line];
    const auto xOf = [&found, range = lineRange(line)](int index) {
        // Cut to the line, then made relative to the paragraph as Qt expects. Equal ends give a
        // box without width, which serves as the caret.
        const int inParagraph = std::clamp(index, range.first, range.second) - found.paragraphBegin;
        return found.box.left() + found.glyphs.cursorToX(inParagraph) / magnification;
    };
    return {QPointF(xOf(begin), found.box.top()), QPointF(xOf(end), found.box.bottom())};
}

int TextLayout::indexAt(QPointF point) const
{
    // A point above the text falls to the first line, one below it to the last.
    const auto below =
        std::ranges::find_if(lines_, [point](const Line& line) { return point.y() < line.box.bottom(); });
    const Line& line = below == lines_.end() ? lines_.back() : *below;
    return line.paragraphBegin + line.glyphs.xToCursor((point.x() - line.box.left()) * magnification);
}

void TextLayout::paint(QPainter& painter) const
{
    painter.save();
    painter.scale(1 / magnification, 1 / magnification);
    for (const Line& line : lines_) {
        const QPointF origin = QPointF(line.box.left(), line.baseline) * magnification;
        // Qt draws a line from its top, so the ascent is taken off to bring the baseline to the
        // origin.
        line.glyphs.draw(&painter, origin - QPointF(0, line.glyphs.ascent()));
    }
    painter.restore();
}

} // namespace tavin
