#pragma once

#include <QImage>
#include <QTransform>

#include <functional>
#include <future>

namespace tavin {

/// A picture made for the very pixels that a painter paints on, so that showing it again is a plain
/// copy. It serves wherever the painter has moved to, as long as scale and rotation are the same.
class Raster {
public:
    /// Lets `draw` paint the area `bounds`, with a painter in the same coordinates as `target`.
    Raster(const QPainter& target, const QRectF& bounds, const std::function<void(QPainter&)>& draw);
    /// The same for a painter whose coordinates `placed` maps onto the pixels of its device. Any thread
    /// may make a raster.
    Raster(const QTransform& placed, const QRectF& bounds, const std::function<void(QPainter&)>& draw);

    /// Maps the painter's coordinates onto the pixels of its device.
    static QTransform toPixels(const QPainter& painter);

    /// Whether one raster serves both: the same scale and rotation, wherever they move to.
    static bool sameScale(const QTransform& one, const QTransform& other);

    bool suits(const QPainter& target) const { return suits(toPixels(target)); }
    bool suits(const QTransform& toPixels) const { return sameScale(toPixels, toImage_); }
    void paint(QPainter& target) const;

    QImage& image() { return image_; }
    /// Pixels to a point.
    double scale() const;

private:
    QTransform toImage_;
    QImage image_;
};

/// A raster that a thread of Qt's pool is making.
using ComingRaster = std::shared_future<std::shared_ptr<Raster>>;
ComingRaster drawInPool(std::function<std::shared_ptr<Raster>()> draw);

/// Sets a painter up as the display tree expects it.
void useSmoothPainting(QPainter& painter);

} // namespace tavin
