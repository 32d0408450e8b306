#include "chapters/book/set_line.h"

#include "runtime/text/font.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>

namespace tavin {
namespace {

/// The outlines are taken at a size so large that rounding to pixels does not show in them.
constexpr int outlineSize = 256;

// Distances, in type sizes.
constexpr double wordSpace = 0.34;
/// The least white between two syllables, so that the edge of a cover cuts no letter.
constexpr double syllableClearance = 0.07;
/// The white that a word card shows on either side of its word.
constexpr double gapMargin = 0.14;
constexpr double gapClearance = gapMargin + syllableClearance / 2;

/// Sets pieces of text one after another. It keeps their ink apart, which the font does not promise.
class Compositor {
public:
    void space() { pen_ += wordSpace; }
    /// The next piece begins at least this far from the ink so far.
    void keepClear(double distance) { clearance_ = std::max(clearance_, distance); }

    QPainterPath set(const QString& text)
    {
        QPainterPath ink;
        ink.addText(0, 0, font_, text);
        ink = QTransform::fromScale(1.0 / outlineSize, 1.0 / outlineSize).map(ink);

        const QRectF box = ink.boundingRect();
        pen_ = std::max(pen_, inkEnd_ + clearance_ - box.left());
        ink.translate(pen_, 0);
        inkEnd_ = pen_ + box.right();
        pen_ += metrics_.horizontalAdvance(text) / outlineSize;
        clearance_ = 0;
        return ink;
    }

    double inkEnd() const { return inkEnd_; }

private:
    QFont font_ = schoolFont(outlineSize);
    QFontMetricsF metrics_{font_};
    double pen_ = 0;
    double inkEnd_ = 0;
    double clearance_ = 0;
};

void setWord(const MarkedWord& word, Compositor& compositor, SetLine& line)
{
    const QString text = word.text();
    const qsizetype gapEnd = word.gapStart + word.gapLength;
    qsizetype position = 0;
    bool isBlue = true;
    for (const QString& syllable : word.syllables) {
        QPainterPath ink;
        ink.setFillRule(Qt::WindingFill);
        compositor.keepClear(syllableClearance);

        // A gap divides its first and its last syllable from their punctuation.
        for (const qsizetype end = position + syllable.size(); position < end;) {
            const bool opensGap = word.isGap() && position == word.gapStart;
            const qsizetype edge = position < word.gapStart ? word.gapStart : gapEnd;
            const qsizetype pieceEnd = position < edge ? std::min(edge, end) : end;
            if (opensGap)
                compositor.keepClear(gapClearance);
            const QPainterPath piece = compositor.set(text.sliced(position, pieceEnd - position));
            if (opensGap)
                line.gaps.push_back({{.left = piece.boundingRect().left() - gapMargin}, word.gapText()});
            if (position >= word.gapStart && position < gapEnd)
                line.gaps.back().ascent = std::max(line.gaps.back().ascent, -piece.boundingRect().top());
            if (pieceEnd == gapEnd) {
                line.gaps.back().span.right = compositor.inkEnd() + gapMargin;
                compositor.keepClear(gapClearance);
            }
            ink.addPath(piece);
            position = pieceEnd;
        }
        line.syllables.push_back({.ink = ink, .isBlue = isBlue});
        isBlue = !isBlue;
    }
}

/// Neighbours meet in the middle of the white between them.
void shareOutSpans(SetLine& line)
{
    double left = 0;
    for (auto syllable = line.syllables.begin(); syllable != line.syllables.end(); ++syllable) {
        const auto next = std::next(syllable);
        const double right =
            next == line.syllables.end()
                ? line.width
                : (syllable->ink.boundingRect().right() + next->ink.boundingRect().left()) / 2;
        syllable->span = {left, right};
        left = right;
    }
}

} // namespace

SetLine setLine(const PrintedLine& words)
{
    SetLine line;
    Compositor compositor;
    for (const MarkedWord& word : words) {
        setWord(word, compositor, line);
        compositor.space();
    }
    line.width = compositor.inkEnd() + syllableClearance;
    shareOutSpans(line);
    return line;
}

} // namespace tavin
