#pragma once

#include "runtime/display/display_object.h"

#include <QColor>
#include <QImage>

namespace tavin {

/// Shows an image, smoothed, one pixel to a point.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(QImage image = {}) : image_(std::move(image)) {}

    /// Reads a PNG or JPEG file. Null, with a trace line, if it is missing or damaged.
    static std::shared_ptr<Bitmap> load(const QString& url);

    const QImage& image() const { return image_; }
    void setImage(QImage image);

    QRectF localBounds() const override { return image_.rect(); }

protected:
    void paint(QPainter& painter) override;

private:
    QImage image_;
};

/// Draws `area` of an object into an image with `scale` pixels to a point. The area is given in the
/// coordinates of the object's parent, so the object's position and scale count.
QImage drawToImage(DisplayObject& object, const QRectF& area, double scale = 1,
                   const QColor& background = Qt::transparent);

} // namespace tavin
