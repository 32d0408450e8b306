#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/raster.h"

namespace tavin {

/// An SVG picture, sharp at any scale. Its bounds are its viewBox, which need not start at (0, 0).
/// It is drawn once for the screen's resolution, shared with its likes, and dropped off the stage.
/// The pictures of a new screen are drawn side by side, on the threads of Qt's pool.
class Artwork : public DisplayObject {
public:
    /// `name` "engine/sil" is the file "app:/art/engine/sil.svg". A file that is missing or damaged
    /// is traced. Its compiled-in spare ":/art/engine/sil.svg" stands in, and without one the picture is
    /// invalid and empty.
    explicit Artwork(const QString& name);

    static QString urlOf(const QString& name);

    bool isValid() const;

    /// Scales and moves the picture so that it stands in the middle of `box`, as large as fits.
    void fitInto(const QRectF& box);

    QRectF localBounds() const override;

protected:
    void paint(QPainter& painter) override;
    void stageChanged(bool onStage) override;
    void prepareFor(const QTransform& toPixels, const QRectF& exposed) override;

private:
    struct Source;

    std::shared_ptr<Source> source_;
    RasterSlot raster_; ///< After the source, which the drawing in the pool needs.
};

} // namespace tavin
