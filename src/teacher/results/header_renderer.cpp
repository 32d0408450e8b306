/*
 * Paints a header cell in layers, from the background up to the arrow of the sorted column. The
 * renderer's fields set the look, so one function serves screen and paper.
 */
#include "teacher/results/header_renderer.h"

#include "runtime/text/font.h"

#include <QPainter>

namespace tavin {

namespace {

void paintSortArrow(QPainter& painter, QPointF centre, Qt::SortOrder order)
{
    // y grows downwards, so -3 puts the tip above its base and ascending points up.
    const double tip = order == Qt::AscendingOrder ? -3 : 3;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::outline);
    painter.drawPolygon(QPolygonF({{-4.5, -tip}, {4.5, -tip}, {0, tip}}).translated(centre));
}

} // namespace

void HeaderRenderer::paint(QPainter& painter, const QRectF& cell, const QString& text, int fontSize,
                           std::optional<Qt::SortOrder> sorted) const
{
    painter.fillRect(cell, theme::sky);
    // The line separates a cell from its left neighbour, which the first one lacks.
    if (cell.left() > 0)
        painter.fillRect(QRectF(cell.topLeft(), QSizeF(1, cell.height())), separatorColor);
    theme::paintLine(painter, cell.translated(textInset, 0), text, schoolFont(fontSize, true));
    if (showsSortArrow && sorted)
        paintSortArrow(painter, {cell.right() - 11, cell.center().y() + 1}, *sorted);
}

} // namespace tavin
