#pragma once

#include "runtime/text/text_format.h"

#include <QTextLayout>

#include <deque>
#include <optional>
#include <span>

namespace tavin {

/// A formatted text broken into lines, from (0, 0). All measures are in points.
class TextLayout {
public:
    struct Room {
        std::optional<double> width; ///< What lines are aligned in; without one, the widest line.
        bool wrap = false;
    };

    /// `formats` has one entry for each unit of the text; `fallback` serves an empty text.
    TextLayout(const QString& text, std::span<const TextFormat> formats, const TextFormat& fallback,
               Room room);

    QSizeF size() const { return size_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int lineOf(int index) const;
    /// The positions before the first and after the last character of a line.
    std::pair<int, int> lineRange(int line) const;
    double lineHeight(int line) const { return lines_[line].box.height(); }

    /// The part of a line that the characters [begin, end) take up.
    QRectF boxOf(int line, int begin, int end) const;
    /// The caret position nearest to a point.
    int indexAt(QPointF point) const;

    void paint(QPainter& painter) const;

private:
    struct Line {
        QTextLine glyphs;
        int paragraphBegin = 0;
        QRectF box;
        double baseline = 0;
        Align align = Align::Left;
    };

    void addParagraph(const QString& text, int begin, std::span<const TextFormat> formats,
                      const TextFormat& first, Room room);

    std::deque<QTextLayout> paragraphs_;
    std::vector<Line> lines_;
    QSizeF size_{0, 0};
};

} // namespace tavin
