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

/// The raster that an object shows, and the one that may be on its way from the pool. What is on its way
/// is waited for before the slot lets go of it, so that the drawing may use what the object holds.
class RasterSlot {
public:
    RasterSlot() = default;
    RasterSlot(const RasterSlot&) = delete;
    RasterSlot& operator=(const RasterSlot&) = delete;
    ~RasterSlot() { drop(); }

    /// Whether a raster for `toPixels` is neither there nor on its way, while `bounds`, in the object's
    /// coordinates, reach into the pixels `exposed`.
    bool lacks(const QTransform& toPixels, const QRectF& bounds, const QRectF& exposed) const;
    void expect(ComingRaster coming) { coming_ = std::move(coming); }
    void hold(std::shared_ptr<Raster> raster) { raster_ = std::move(raster); }
    /// The raster held, once the one on its way has come, if it suits `toPixels`; or a null pointer.
    std::shared_ptr<Raster> suiting(const QTransform& toPixels);
    void drop();

private:
    std::shared_ptr<Raster> raster_;
    ComingRaster coming_;
};

/// Sets a painter up as the display tree expects it.
void useSmoothPainting(QPainter& painter);

} // namespace tavin
