/*
 * Keeps a list of figures and plays it back on each paint, in the order of drawing, so later
 * figures cover earlier ones. The drawing calls all end in add(), which extends the stored bounds
 * and tells the owner to repaint. Hit tests and the mask area look at filled figures only.
 */
#include "runtime/display/graphics.h"

#include "runtime/display/display_object.h"

#include <QPainter>

#include <algorithm>

namespace tavin {

void Graphics::clear()
{
    if (figures_.empty())
        return;
    // Must come before the bounds are emptied, or the owner could no longer tell which area to
    // repaint.
    owner_.invalidate();
    figures_.clear();
    bounds_ = {};
}

void Graphics::drawRect(const QRectF& rect, const QBrush& fill, const QPen& line)
{
    QPainterPath path;
    path.addRect(rect.normalized());
    add({path, fill, line, line.style() == Qt::NoPen});
}

void Graphics::drawRoundedRect(const QRectF& rect, double radius, const QBrush& fill, const QPen& line)
{
    QPainterPath path;
    path.addRoundedRect(rect.normalized(), radius, radius);
    drawPath(path, fill, line);
}

void Graphics::drawEllipse(const QRectF& rect, const QBrush& fill, const QPen& line)
{
    QPainterPath path;
    path.addEllipse(rect);
    drawPath(path, fill, line);
}

void Graphics::drawLine(QPointF from, QPointF to, const QPen& line)
{
    QPainterPath path(from);
    path.lineTo(to);
    drawPath(path, Qt::NoBrush, line);
}

void Graphics::drawPath(const QPainterPath& path, const QBrush& fill, const QPen& line)
{
    add({path, fill, line});
}

void Graphics::add(Figure figure)
{
    // Half of a line's width lies outside its path: a pen of width 4 adds 2 on each side.
    const double edge = figure.line.style() == Qt::NoPen ? 0 : figure.line.widthF() / 2;
    const QRectF covered = figure.path.boundingRect().adjusted(-edge, -edge, edge, edge);
    bounds_ |= covered;
    figures_.push_back(std::move(figure));
    // One call after the change is enough, since the bounds only grow here and still cover the old
    // area.
    owner_.invalidate();
}

bool Graphics::contains(QPointF point) const
{
    return std::ranges::any_of(figures_, [point](const Figure& figure) {
        return figure.fill.style() != Qt::NoBrush && figure.path.contains(point);
    });
}

QPainterPath Graphics::area() const
{
    QPainterPath area;
    // Under the default odd-even rule, the overlap of two figures would be a hole in the area.
    area.setFillRule(Qt::WindingFill);
    for (const Figure& figure : figures_) {
        if (figure.fill.style() != Qt::NoBrush)
            area.addPath(figure.path);
    }
    return area;
}

void Graphics::paint(QPainter& painter) const
{
    for (const Figure& figure : figures_) {
        // On whole pixels a rectangle is filled much faster, and two that touch show no seam.
        if (figure.isPlainRect && !painter.worldTransform().isRotating()) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(figure.path.boundingRect(), figure.fill);
            // The figures that follow need smooth edges again.
            painter.setRenderHint(QPainter::Antialiasing, true);
            continue;
        }
        painter.setPen(figure.line);
        painter.setBrush(figure.fill);
        painter.drawPath(figure.path);
    }
}

} // namespace tavin
