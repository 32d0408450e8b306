#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/raster.h"

#include <QString>

namespace tavin {

/// One colour emoji in a square from (0, 0). The font holds bitmaps: sharp up to about 80 points.
class Emoji : public DisplayObject {
public:
    Emoji(QString emoji, double size) : emoji_(std::move(emoji)), size_(size) {}

    QRectF localBounds() const override { return {0, 0, size_, size_}; }

protected:
    void paint(QPainter& painter) override;
    void stageChanged(bool onStage) override;
    void prepareFor(const QTransform& toPixels, const QRectF& exposed) override;

private:
    QString emoji_;
    double size_;
    RasterSlot raster_;
};

} // namespace tavin
