#include "runtime/display/emoji.h"

#include "runtime/display/raster.h"

#include <QPainter>

namespace tavin {
namespace {

/// The emoji at the one size that the font holds.
QImage glyphOf(const QString& emoji)
{
    constexpr int fontSize = 109;
    constexpr int side = 136;
    constexpr int baseline = 105;

    QFont font(u"Noto Color Emoji"_s);
    font.setPixelSize(fontSize);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(0, baseline, emoji);
    return image;
}

std::shared_ptr<Raster> rasterOf(const QString& emoji, double size, const QTransform& toPixels)
{
    return std::make_shared<Raster>(toPixels, QRectF(0, 0, size, size), [&](QPainter& inner) {
        // The painter's own smoothing drops pixels when it shrinks by much; QImage's does not.
        const int side = qRound(inner.worldTransform().map(QLineF(0, 0, size, 0)).length());
        const QImage glyph = glyphOf(emoji).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        inner.drawImage(QRectF(0, 0, size, size), glyph);
    });
}

} // namespace

void Emoji::prepareFor(const QTransform& toPixels, const QRectF& exposed)
{
    if (isOnStage() && !coming_.valid() && !(raster_ && raster_->suits(toPixels)) &&
        exposed.intersects(toPixels.mapRect(localBounds())))
        coming_ =
            drawInPool([emoji = emoji_, size = size_, toPixels] { return rasterOf(emoji, size, toPixels); });
}

void Emoji::paint(QPainter& painter)
{
    if (coming_.valid())
        raster_ = std::exchange(coming_, {}).get();
    const QTransform toPixels = Raster::toPixels(painter);
    if (!raster_ || !raster_->suits(toPixels))
        raster_ = rasterOf(emoji_, size_, toPixels);
    raster_->paint(painter);
}

void Emoji::stageChanged(bool onStage)
{
    DisplayObject::stageChanged(onStage);
    coming_ = {};
    raster_.reset();
}

} // namespace tavin
