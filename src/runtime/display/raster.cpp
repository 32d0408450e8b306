/*
 * Draws something once into an image at the screen's resolution and then copies that image pixel
 * for pixel. A slot holds one such picture, and possibly one that is still being made in the
 * thread pool. lacks() tells whether to order one, suiting() collects it, and the caller draws its
 * own when that returns null.
 */
#include "runtime/display/raster.h"

#include <QPainter>
#include <QThreadPool>

#include <cmath>

namespace tavin {

QTransform Raster::toPixels(const QPainter& painter)
{
    const double ratio = painter.device()->devicePixelRatioF();
    return painter.worldTransform() * QTransform::fromScale(ratio, ratio);
}

Raster::Raster(const QPainter& target, const QRectF& bounds, const std::function<void(QPainter&)>& draw)
    : Raster(toPixels(target), bounds, draw)
{
}

Raster::Raster(const QTransform& placed, const QRectF& bounds, const std::function<void(QPainter&)>& draw)
{
    // The origin lies on a whole pixel, so that pictures inside pictures never shift against each other.
    const QTransform linear(placed.m11(), placed.m12(), placed.m21(), placed.m22(), 0, 0);
    // Rounded outwards so nothing is cut off: -4.5 to 19.5 becomes -5 to 20, which makes 25 pixels
    // and an offset of 5.
    const QRect pixels = linear.mapRect(bounds).toAlignedRect();
    toImage_ = linear * QTransform::fromTranslate(-pixels.x(), -pixels.y());

    image_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    // Empty bounds give a null image, which no painter can draw on, so `draw` isn't called.
    if (image_.isNull())
        return;
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    useSmoothPainting(painter);
    painter.setWorldTransform(toImage_);
    draw(painter);
}

bool Raster::sameScale(const QTransform& one, const QTransform& other)
{
    // The translation is left out, so a mere move doesn't count as a change.
    return std::abs(one.m11() - other.m11()) + std::abs(one.m12() - other.m12()) +
               std::abs(one.m21() - other.m21()) + std::abs(one.m22() - other.m22()) <
           1e-6;
}

void Raster::paint(QPainter& target) const
{
    const QTransform placed = toPixels(target);
    const QTransform world = target.worldTransform();
    const double ratio = target.device()->devicePixelRatioF();
    // Makes one unit one device pixel, so the image is copied without scaling.
    target.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    target.drawImage(qRound(placed.dx() - toImage_.dx()), qRound(placed.dy() - toImage_.dy()), image_);
    target.setWorldTransform(world);
}

double Raster::scale() const
{
    // The mean of both directions: factors 2 and 0.5 give 1. Mirroring makes the determinant
    // negative.
    return std::sqrt(std::abs(toImage_.determinant()));
}

ComingRaster drawInPool(std::function<std::shared_ptr<Raster>()> draw)
{
    // A packaged_task can't be copied but the pool's function must be, hence the shared pointer.
    auto task = std::make_shared<std::packaged_task<std::shared_ptr<Raster>()>>(std::move(draw));
    ComingRaster raster = task->get_future().share();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    return raster;
}

bool RasterSlot::lacks(const QTransform& toPixels, const QRectF& bounds, const QRectF& exposed) const
{
    return !coming_.valid() && !(raster_ && raster_->suits(toPixels)) &&
           exposed.intersects(toPixels.mapRect(bounds));
}

std::shared_ptr<Raster> RasterSlot::suiting(const QTransform& toPixels)
{
    if (coming_.valid())
        raster_ = std::exchange(coming_, {}).get();
    return raster_ && raster_->suits(toPixels) ? raster_ : nullptr;
}

void RasterSlot::drop()
{
    if (coming_.valid())
        std::exchange(coming_, {}).wait();
    raster_.reset();
}

void useSmoothPainting(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

} // namespace tavin
