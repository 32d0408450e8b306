#pragma once

#include "runtime/display/display_object.h"

namespace tavin {

/// A piece cut from another display object, beginning at (0, 0). It holds no pixels of its own, so it is
/// as sharp as its source at any scale. The source must not change.
class Bildausschnitt : public DisplayObject {
public:
    /// `bereich` is given in the coordinates of the source's parent. `radius` rounds the corners.
    Bildausschnitt(std::shared_ptr<DisplayObject> quelle, const QRectF& bereich, double radius);

    QRectF localBounds() const override { return {QPointF(), bereich_.size()}; }

protected:
    void paint(QPainter& painter) override;

private:
    std::shared_ptr<DisplayObject> quelle_;
    QRectF bereich_;
    double radius_;
};

} // namespace tavin
