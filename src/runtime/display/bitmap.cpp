/*
 * Loads image files, refusing those that cannot be read or decoded or that were cut short, and
 * paints them at their natural size. In the other direction, drawToImage() renders a display
 * object into a new image.
 */
#include "runtime/display/bitmap.h"

#include "runtime/core/files.h"
#include "runtime/core/trace.h"
#include "runtime/display/raster.h"

#include <QPainter>

namespace tavin {
namespace {

/// Qt fills the rest of a JPEG that was cut short with grey, and reports no fault.
bool isUnfinishedJpeg(const QByteArray& bytes)
{
    // The last end marker must follow the last start of scan. An earlier one, as in an embedded
    // thumbnail, proves nothing. With a scan at 600 and no end marker, -1 < 600 reports the file
    // as unfinished.
    return bytes.startsWith("\xFF\xD8") && bytes.lastIndexOf("\xFF\xD9") < bytes.lastIndexOf("\xFF\xDA");
}

} // namespace

std::shared_ptr<Bitmap> Bitmap::load(const QString& url)
{
    const auto bytes = files::read(url);
    QImage image;
    if (!bytes || isUnfinishedJpeg(*bytes) || !image.loadFromData(*bytes)) {
        trace(u"Cannot load picture "_s + url);
        return nullptr;
    }
    return std::make_shared<Bitmap>(std::move(image));
}

void Bitmap::setImage(QImage image)
{
    // The image's size sets the bounds, so the old area is damaged before the change and the new
    // one after it. Otherwise a smaller image would leave the old one's rim on the screen.
    invalidate();
    image_ = std::move(image);
    invalidate();
}

void Bitmap::paint(QPainter& painter)
{
    painter.drawImage(localBounds(), image_);
}

QImage drawToImage(DisplayObject& object, const QRectF& area, double scale, const QColor& background)
{
    // Fractions of a pixel are cut off: 10.5 points at scale 1 give 10 pixels.
    QImage image(static_cast<int>(area.width() * scale), static_cast<int>(area.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(background);
    QPainter painter(&image);
    useSmoothPainting(painter);
    // Set while the painter still counts in pixels. With a clip in place, Container::paint() can
    // skip children outside the area.
    painter.setClipRect(image.rect());
    painter.scale(scale, scale);
    painter.translate(-area.topLeft());
    object.render(painter);
    return image;
}

} // namespace tavin
