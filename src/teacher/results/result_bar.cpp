/*
 * Draws three counts as adjoining stretches of one bar, and the key lines that tell what the
 * stretches mean. Both go through fill(), so a sample in the key has the colour and hatching of
 * its stretch. A part is an index shared by the counts and the two tables below, between which
 * useBlueColors chooses.
 */
#include "teacher/results/result_bar.h"

#include "runtime/text/font.h"
#include "teacher/look/theme.h"

#include <QPainter>

#include <numeric>

namespace tavin {

namespace {

struct Part {
    QStringView meaning;
    QColor colour;
};
using Parts = std::array<Part, 3>;

constexpr Parts exerciseParts{
    {{u"sofort richtig", theme::teal}, {u"im 2. Versuch", theme::sun}, {u"falsch", {0xF2, 0x70, 0x5B}}}};
constexpr Parts readingParts{{{u"gelesen", {0x2C, 0x62, 0xA8}},
                              {u"begonnen", {0x86, 0xBD, 0xEA}},
                              {u"nicht begonnen", {0xCF, 0xD8, 0xE3}}}};
constexpr QColor emptyColour{0xE9, 0xED, 0xF1};

/// Lines, not a pattern brush, whose pixels would grow with the stage.
void hatch(QPainter& painter, const QRectF& box)
{
    const double step = box.height() * 0.6;
    painter.save();
    // The lines overshoot the box at both ends. Intersecting keeps a clip that the caller has set.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(QPen(Qt::white, step / 4));
    // A line leans right by the box's height, so the first starts that far outside; otherwise the
    // upper left corner would stay bare.
    for (double x = box.left() - box.height(); x < box.right(); x += step)
        painter.drawLine(QLineF(x, box.bottom(), x + box.height(), box.top()));
    painter.restore();
}

} // namespace

QString ResultBar::meaning(std::size_t part) const
{
    return (useBlueColors ? readingParts : exerciseParts).at(part).meaning.toString();
}

void ResultBar::paint(QPainter& painter, const QRectF& box) const
{
    const auto counted = [](int count) { return static_cast<double>(std::max(count, 0)); };
    const double total = std::transform_reduce(counts.begin(), counts.end(), 0.0, std::plus(), counted);
    // Without this, the widths below would be divided by zero.
    if (total == 0) {
        painter.fillRect(box, emptyColour);
        return;
    }
    QRectF rest = box;
    for (std::size_t part = 0; part < counts.size(); ++part) {
        // Counts of 6, 3 and 1 on a bar 200 wide give 120, 60 and 20.
        const double width = box.width() * counted(counts[part]) / total;
        if (width > 0)
            fill(painter, part, QRectF(rest.topLeft(), QSizeF(width, box.height())));
        rest.setLeft(rest.left() + width);
    }
}

void ResultBar::paintKey(QPainter& painter, std::size_t part, const QRectF& line, int fontSize) const
{
    const double side = fontSize - 1;
    fill(painter, part, QRectF(line.left(), line.center().y() - side / 2 + 1, side, side));
    theme::paintLine(painter, line.adjusted(side * 1.5, 0, 0, 0), meaning(part), schoolFont(fontSize));
}

void ResultBar::fill(QPainter& painter, std::size_t part, const QRectF& box) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(box, (useBlueColors ? readingParts : exerciseParts).at(part).colour);
    if (part == counts.size() - 1)
        hatch(painter, box);
}

} // namespace tavin
