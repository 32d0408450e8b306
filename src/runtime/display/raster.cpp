#include "runtime/display/raster.h"

#include <QPainter>

#include <cmath>

namespace tavin {
namespace {

QTransform toPixels(const QPainter& painter)
{
    const double ratio = painter.device()->devicePixelRatioF();
    return painter.worldTransform() * QTransform::fromScale(ratio, ratio);
}

} // namespace

Raster::Raster(const QPainter& target, const QRectF& bounds, const std::function<void(QPainter&)>& draw)
{
    // The origin lies on a whole pixel, so that pictures inside pictures never shift against each other.
    const QTransform placed = toPixels(target);
    const QTransform linear(placed.m11(), placed.m12(), placed.m21(), placed.m22(), 0, 0);
    const QRect pixels = linear.mapRect(bounds).toAlignedRect();
    toImage_ = linear * QTransform::fromTranslate(-pixels.x(), -pixels.y());

    image_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image_.isNull())
        return;
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    useSmoothPainting(painter);
    painter.setWorldTransform(toImage_);
    draw(painter);
}

bool Raster::suits(const QPainter& target) const
{
    const QTransform placed = toPixels(target);
    return std::abs(placed.m11() - toImage_.m11()) + std::abs(placed.m12() - toImage_.m12()) +
               std::abs(placed.m21() - toImage_.m21()) + std::abs(placed.m22() - toImage_.m22()) <
           1e-6;
}

void Raster::paint(QPainter& target) const
{
    const QTransform placed = toPixels(target);
    const QTransform world = target.worldTransform();
    const double ratio = target.device()->devicePixelRatioF();
    target.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    target.drawImage(qRound(placed.dx() - toImage_.dx()), qRound(placed.dy() - toImage_.dy()), image_);
    target.setWorldTransform(world);
}

double Raster::scale() const
{
    return std::sqrt(std::abs(toImage_.determinant()));
}

void useSmoothPainting(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

} // namespace tavin
