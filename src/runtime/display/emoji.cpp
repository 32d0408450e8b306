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

} // namespace

void Emoji::paint(QPainter& painter)
{
    if (!raster_ || !raster_->suits(painter)) {
        raster_ = std::make_shared<Raster>(painter, localBounds(), [this](QPainter& inner) {
            // The painter's own smoothing drops pixels when it shrinks by much; QImage's does not.
            const int side = qRound(inner.worldTransform().map(QLineF(0, 0, size_, 0)).length());
            const QImage glyph =
                glyphOf(emoji_).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            inner.drawImage(localBounds(), glyph);
        });
    }
    raster_->paint(painter);
}

void Emoji::stageChanged(bool onStage)
{
    DisplayObject::stageChanged(onStage);
    raster_.reset();
}

} // namespace tavin
