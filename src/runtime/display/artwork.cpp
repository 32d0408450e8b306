/*
 * Draws SVG pictures by way of rasters, which artworks of the same file share through one Source.
 * Ahead of painting, prepareFor() takes a raster that is already known or has one drawn in the
 * pool. paint() uses what its slot offers and otherwise draws at once on its own thread. The
 * Source refers to finished rasters only weakly, so they last as long as some artwork's slot holds
 * them.
 */
#include "runtime/display/artwork.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/files.h"
#include "runtime/core/trace.h"
#include "runtime/display/raster.h"

#include <QPainter>
#include <QSvgRenderer>

#include <mutex>

namespace tavin {

/// One file, shared by all artworks that show it for as long as any of them lives.
/// Only draw() may be called off the event thread.
struct Artwork::Source {
    static std::shared_ptr<Source> of(const QString& name);
    bool load(const QString& url);
    /// What the pool has finished is known from now on, and kept no longer than the likes show it.
    void collect();
    /// A raster of this scale that one of the likes has, or a null pointer.
    std::shared_ptr<Raster> knownRaster(const QTransform& toPixels);
    std::shared_ptr<Raster> rasterFor(const QTransform& toPixels);
    /// Has a raster drawn in the pool, or joins one that is being drawn.
    ComingRaster comingRaster(const QTransform& toPixels);
    std::shared_ptr<Raster> draw(const QTransform& toPixels);

    QSvgRenderer renderer;
    std::mutex drawing; ///< The renderer draws one picture at a time.
    QRectF bounds;
    std::vector<std::weak_ptr<Raster>> rasters;
    std::vector<std::pair<QTransform, ComingRaster>> coming;
};

std::shared_ptr<Artwork::Source> Artwork::Source::of(const QString& name)
{
    const QString url = urlOf(name);
    // The map holds weak pointers: the entry stays, but the file is read again once its last
    // artwork is gone.
    std::weak_ptr<Source>& known = classWide<std::map<QString, std::weak_ptr<Source>>>()[url];
    if (auto source = known.lock())
        return source;

    auto source = std::make_shared<Source>();
    if (!source->load(url)) {
        trace(u"Cannot load picture "_s + url);
        // The result is not needed: if the spare fails too, the bounds stay empty and isValid() is
        // false.
        source->load(u":/art/"_s + name + u".svg"_s);
    }
    known = source;
    return source;
}

bool Artwork::Source::load(const QString& url)
{
    // The bounds change only after the renderer took the bytes. An SVG with an empty viewBox also
    // counts as not loaded.
    if (const auto bytes = files::read(url); bytes && renderer.load(*bytes))
        bounds = renderer.viewBoxF();
    return !bounds.isEmpty();
}

void Artwork::Source::collect()
{
    // Waiting for zero seconds only asks whether a drawing is finished. Erasing its entry gives up
    // the Source's strong hold, so a raster that no slot has taken expires here and the second
    // pass forgets it at once.
    std::erase_if(coming, [this](const auto& entry) {
        const ComingRaster& raster = entry.second;
        if (raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        rasters.push_back(raster.get());
        return true;
    });
    std::erase_if(rasters, [](const auto& raster) { return raster.expired(); });
}

std::shared_ptr<Raster> Artwork::Source::knownRaster(const QTransform& toPixels)
{
    // This must come first: it removes the expired entries, and the loop uses what lock() returns
    // without testing it.
    collect();
    for (const auto& known : rasters) {
        if (auto raster = known.lock(); raster->suits(toPixels))
            return raster;
    }
    return nullptr;
}

std::shared_ptr<Raster> Artwork::Source::rasterFor(const QTransform& toPixels)
{
    if (auto raster = knownRaster(toPixels))
        return raster;
    auto raster = draw(toPixels);
    rasters.push_back(raster);
    return raster;
}

ComingRaster Artwork::Source::comingRaster(const QTransform& toPixels)
{
    for (const auto& [scale, raster] : coming) {
        if (Raster::sameScale(scale, toPixels))
            return raster;
    }
    // The task holds a bare `this`, so the Source must outlive it. Noting the drawing in `coming`
    // lets the next request of the same scale join it instead of starting another.
    ComingRaster raster = drawInPool([this, toPixels] { return draw(toPixels); });
    coming.emplace_back(toPixels, raster);
    return raster;
}

std::shared_ptr<Raster> Artwork::Source::draw(const QTransform& toPixels)
{
    // Drawings of different scales may run in the pool at once, or beside one made by rasterFor(),
    // and they share one renderer.
    const std::lock_guard lock(drawing);
    return std::make_shared<Raster>(toPixels, bounds,
                                    [this](QPainter& painter) { renderer.render(&painter, bounds); });
}

Artwork::Artwork(const QString& name) : source_(Source::of(name)) {}

QString Artwork::urlOf(const QString& name)
{
    return u"app:/art/"_s + name + u".svg"_s;
}

bool Artwork::isValid() const
{
    return !source_->bounds.isEmpty();
}

QRectF Artwork::localBounds() const
{
    return source_->bounds;
}

void Artwork::fitInto(const QRectF& box)
{
    if (!isValid())
        return;
    const QRectF own = localBounds();
    // The smaller ratio makes both sides fit. A viewBox (10, 0, 200, 100) in a box (0, 0, 100,
    // 100) gets the scale 0.5 and the position (50, 50) - (55, 25) = (-5, 25), so it covers x from
    // 0 to 100 and y from 25 to 75.
    const double scale = std::min(box.width() / own.width(), box.height() / own.height());
    setScale(scale);
    setPosition(box.center() - own.center() * scale);
}

void Artwork::prepareFor(const QTransform& toPixels, const QRectF& exposed)
{
    if (!isValid() || !isOnStage() || !raster_.lacks(toPixels, localBounds(), exposed))
        return;
    if (auto known = source_->knownRaster(toPixels))
        raster_.hold(std::move(known));
    else
        raster_.expect(source_->comingRaster(toPixels));
}

void Artwork::paint(QPainter& painter)
{
    if (!isValid())
        return;
    const QTransform toPixels = Raster::toPixels(painter);
    auto raster = raster_.suiting(toPixels);
    if (!raster)
        raster = source_->rasterFor(toPixels);
    raster->paint(painter);
    // Off the stage the slot stays empty, so a raster made for a single drawing does not linger.
    raster_.hold(isOnStage() ? raster : nullptr);
}

void Artwork::stageChanged(bool onStage)
{
    DisplayObject::stageChanged(onStage);
    // Dropped before collect(), so that a raster only this artwork held has already expired and is
    // forgotten in the same pass.
    raster_.drop();
    source_->collect();
}

} // namespace tavin
