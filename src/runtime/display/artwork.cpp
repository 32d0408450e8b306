#include "runtime/display/artwork.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/files.h"
#include "runtime/core/trace.h"
#include "runtime/display/raster.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tavin {

/// One file, shared by all artworks that show it for as long as any of them lives.
struct Artwork::Source {
    static std::shared_ptr<Source> of(const QString& name);
    bool load(const QString& url);
    std::shared_ptr<Raster> rasterFor(const QPainter& target);

    QSvgRenderer renderer;
    QRectF bounds;
    std::vector<std::weak_ptr<Raster>> rasters;
};

std::shared_ptr<Artwork::Source> Artwork::Source::of(const QString& name)
{
    const QString url = urlOf(name);
    std::weak_ptr<Source>& known = classWide<std::map<QString, std::weak_ptr<Source>>>()[url];
    if (auto source = known.lock())
        return source;

    auto source = std::make_shared<Source>();
    if (!source->load(url)) {
        trace(u"Cannot load picture "_s + url);
        source->load(u":/art/"_s + name + u".svg"_s);
    }
    known = source;
    return source;
}

bool Artwork::Source::load(const QString& url)
{
    if (const auto bytes = files::read(url); bytes && renderer.load(*bytes))
        bounds = renderer.viewBoxF();
    return !bounds.isEmpty();
}

std::shared_ptr<Raster> Artwork::Source::rasterFor(const QPainter& target)
{
    std::erase_if(rasters, [](const auto& raster) { return raster.expired(); });
    for (const auto& known : rasters) {
        if (auto raster = known.lock(); raster->suits(target))
            return raster;
    }
    auto raster = std::make_shared<Raster>(target, bounds,
                                           [this](QPainter& painter) { renderer.render(&painter, bounds); });
    rasters.push_back(raster);
    return raster;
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
    const double scale = std::min(box.width() / own.width(), box.height() / own.height());
    setScale(scale);
    setPosition(box.center() - own.center() * scale);
}

void Artwork::paint(QPainter& painter)
{
    if (!isValid())
        return;
    const auto raster = source_->rasterFor(painter);
    raster->paint(painter);
    if (isOnStage())
        raster_ = raster;
}

void Artwork::stageChanged(bool onStage)
{
    DisplayObject::stageChanged(onStage);
    raster_.reset();
}

} // namespace tavin
