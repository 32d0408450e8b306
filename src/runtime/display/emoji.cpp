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

/// Scaling the glyph is the bulk of the work, and may be done on any thread. Drawing it is for the event
/// thread only, since each thread that draws text keeps its own copy of the font and its glyphs.
std::shared_ptr<Raster> rasterOf(const QImage& glyph, double size, const QTransform& toPixels)
{
    return std::make_shared<Raster>(toPixels, QRectF(0, 0, size, size), [&](QPainter& inner) {
        // The painter's own smoothing drops pixels when it shrinks by much; QImage's does not.
        const int side = qRound(inner.worldTransform().map(QLineF(0, 0, size, 0)).length());
        inner.drawImage(QRectF(0, 0, size, size),
                        glyph.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
}

} // namespace

void Emoji::prepareFor(const QTransform& toPixels, const QRectF& exposed)
{
    if (isOnStage() && raster_.lacks(toPixels, localBounds(), exposed))
        raster_.expect(drawInPool(
            [glyph = glyphOf(emoji_), size = size_, toPixels] { return rasterOf(glyph, size, toPixels); }));
}

void Emoji::paint(QPainter& painter)
{
    const QTransform toPixels = Raster::toPixels(painter);
    auto raster = raster_.suiting(toPixels);
    if (!raster) {
        raster = rasterOf(glyphOf(emoji_), size_, toPixels);
        raster_.hold(raster);
    }
    raster->paint(painter);
}

void Emoji::stageChanged(bool onStage)
{
    DisplayObject::stageChanged(onStage);
    raster_.drop();
}

} // namespace tavin
