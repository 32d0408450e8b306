/*
 * Splits a sheet into a head, a foot and the body between them, which the subclass paints. paint()
 * changes nothing in the layout, so the caller moves the body and pageIndex on between sheets.
 */
#include "teacher/printing/print_layout.h"

#include "runtime/text/font.h"
#include "teacher/look/theme.h"

#include <QPainter>

namespace tavin {

namespace {

constexpr double headHeight = 44;
constexpr double footHeight = 26;
constexpr double smallLine = 16;

} // namespace

QSizeF PrintLayout::bodySize() const
{
    // A page 800 high leaves 730 for the body.
    return {size_.width(), size_.height() - headHeight - footHeight};
}

void PrintLayout::paint(QPainter& painter) const
{
    const QFont small = schoolFont(8);
    const QRectF foot(0, size_.height() - smallLine, size_.width(), smallLine);
    painter.fillRect(QRectF({}, size_), Qt::white);
    theme::paintHeading(painter, {0, 0, size_.width(), 24}, headline, schoolFont(13, true));
    painter.fillRect(QRectF(0, 25, size_.width(), 1), theme::outline);
    theme::paintLine(painter, {0, 26, size_.width(), smallLine}, description, small, theme::softInk);

    // The body may move the painter, but the foot is placed from the page's own corner.
    painter.save();
    painter.translate(0, headHeight);
    paintBody(painter);
    painter.restore();

    theme::paintLine(painter, foot, imprint, small, theme::softInk);
    theme::paintLine(painter, foot, u"Seite %1"_s.arg(pageIndex), small, theme::softInk, Qt::AlignRight);
}

} // namespace tavin
