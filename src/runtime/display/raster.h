#pragma once

#include <QImage>
#include <QTransform>

#include <functional>

namespace tavin {

/// A picture made for the very pixels that a painter paints on, so that showing it again is a plain
/// copy. It serves wherever the painter has moved to, as long as scale and rotation are the same.
class Raster {
public:
    /// Lets `draw` paint the area `bounds`, with a painter in the same coordinates as `target`.
    Raster(const QPainter& target, const QRectF& bounds, const std::function<void(QPainter&)>& draw);

    bool suits(const QPainter& target) const;
    void paint(QPainter& target) const;

    QImage& image() { return image_; }
    /// Pixels to a point.
    double scale() const;

private:
    QTransform toImage_;
    QImage image_;
};

/// Sets a painter up as the display tree expects it.
void useSmoothPainting(QPainter& painter);

} // namespace tavin
