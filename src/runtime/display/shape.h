/*
 * Makes a display object out of a single Graphics: painting, bounds, hits and masks are all
 * answered from that one drawing, so callers change them together by drawing through graphics().
 */
#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/graphics.h"

namespace tavin {

/// A drawing layer and nothing else.
class Shape : public DisplayObject {
public:
    Shape() = default;
    /// A filled rectangle.
    Shape(const QRectF& rect, const QBrush& fill) { graphics_.drawRect(rect, fill); }

    Graphics& graphics() { return graphics_; }
    QRectF localBounds() const override { return graphics_.bounds(); }

protected:
    void paint(QPainter& painter) override { graphics_.paint(painter); }
    DisplayObject* hitTest(QPointF point) override { return graphics_.contains(point) ? this : nullptr; }
    QPainterPath maskArea() const override { return graphics_.area(); }

private:
    Graphics graphics_{*this};
};

} // namespace tavin
