/*
 * Places an object in its parent, renders it, finds what the pointer hits and reports what must be
 * painted again. Damage climbs the tree: damageParent() gives an area to the parent's
 * invalidate(), which drops the parent's layer, maps the area and passes it on until the Stage
 * receives it. Objects that do not affect the screen only drop the layers above them. A mask
 * stands outside the tree and reports through the object it masks, whose parent's coordinates it
 * shares.
 */
#include "runtime/display/display_object.h"

#include "runtime/display/pointer_tracker.h"
#include "runtime/display/raster.h"
#include "runtime/display/stage.h"

#include <QPainter>

#include <algorithm>

namespace tavin {
namespace {

QRectF grown(const QRectF& rect, double margin)
{
    // A null rectangle stays null, so an object without a picture gains no area from its filters.
    return rect.isNull() ? rect : rect.adjusted(-margin, -margin, margin, margin);
}

bool isStage(const DisplayObject& object)
{
    return dynamic_cast<const Stage*>(&object) != nullptr;
}

} // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

bool DisplayObject::isOnStage() const
{
    return parent_ ? parent_->isOnStage() : isStage(*this);
}

bool DisplayObject::isShown() const
{
    return visible_ && (parent_ ? parent_->isShown() : isStage(*this));
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent_->removeChild(*this);
}

EventDispatcher* DisplayObject::eventParent() const
{
    return parent_;
}

/// For a change of where or how the object stands in its parent, which leaves its own picture valid.
template <class Change>
void DisplayObject::rearrange(Change change)
{
    // The first call covers the place the object leaves, the second the one it takes. Without the
    // first, its old picture would remain on the screen.
    damagePlace();
    change();
    damagePlace();
}

void DisplayObject::setPosition(QPointF position)
{
    if (position != position_)
        rearrange([&] { position_ = position; });
}

void DisplayObject::setScale(double x, double y)
{
    if (x != scaleX_ || y != scaleY_)
        rearrange([&] { std::tie(scaleX_, scaleY_) = std::pair(x, y); });
}

void DisplayObject::setRotation(double degrees)
{
    if (degrees != rotation_)
        rearrange([&] { rotation_ = degrees; });
}

void DisplayObject::setAlpha(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    // The place stays the same, so one report is enough. The layer stays valid too, because
    // render() applies the opacity while painting it.
    if (std::exchange(alpha_, alpha) != alpha)
        damagePlace();
}

void DisplayObject::setVisible(bool visible)
{
    // An invisible object that is no mask damages nothing, so hiding is reported by the call
    // before the change and showing by the one after it.
    if (visible != visible_)
        rearrange([&] { visible_ = visible; });
}

void DisplayObject::setFilters(Filters filters)
{
    if (filters == filters_)
        return;
    // The layer has the old filters worked into its pixels. The place is reported twice because
    // the filters' reach may change as well.
    layer_.reset();
    rearrange([&] { filters_ = std::move(filters); });
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    if (mask_)
        mask_->masked_ = nullptr;
    mask_ = std::move(mask);
    if (mask_) {
        // The mask leaves its parent before masked_ is set. Otherwise the damage for the place it
        // vacates would go to the masked object instead of the old parent.
        mask_->removeFromParent();
        mask_->masked_ = this;
    }
    // The bounds ignore the mask, so this one report covers both the old and the new cut.
    damagePlace();
}

void DisplayObject::setCached(bool cached)
{
    cached_ = cached;
    layer_.reset();
}

void DisplayObject::setPointerEnabled(bool enabled)
{
    if (std::exchange(pointerEnabled_, enabled) != enabled && isOnStage())
        stage().pointer().sceneChanged();
}

QTransform DisplayObject::transform() const
{
    // A point is scaled first, then rotated, then moved. With scale 2, rotation 90 and position
    // (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    return QTransform::fromTranslate(x(), y()).rotate(rotation_).scale(scaleX_, scaleY_);
}

QTransform DisplayObject::stageTransform() const
{
    // In Qt's products the left factor applies first: the object's own transform, then those of
    // its ancestors.
    return parent_ ? transform() * parent_->stageTransform() : transform();
}

QPointF DisplayObject::localToStage(QPointF point) const
{
    return stageTransform().map(point);
}

QPointF DisplayObject::stageToLocal(QPointF point) const
{
    return stageTransform().inverted().map(point);
}

QRectF DisplayObject::bounds() const
{
    return transform().mapRect(localBounds());
}

QRectF DisplayObject::stageBounds() const
{
    return stageTransform().mapRect(localBounds());
}

QRectF DisplayObject::boundsIn(const DisplayObject& space) const
{
    // Goes up to the topmost ancestor and down again into `space`, so both objects must belong to
    // the same tree.
    return (stageTransform() * space.stageTransform().inverted()).mapRect(localBounds());
}

QRectF DisplayObject::filteredBounds() const
{
    // In the object's own coordinates, before its transform, with room for what the filters add
    // around the picture.
    return grown(paintBounds(), reachOf(filters_));
}

void DisplayObject::startDrag()
{
    stage().pointer().startDrag(*this);
}

void DisplayObject::stopDrag()
{
    stage().pointer().stopDrag(*this);
}

// Takes the point in the parent's coordinates and returns the object that should get the event, or
// null.
DisplayObject* DisplayObject::pointerTargetAt(QPointF point)
{
    if (!visible_ || !pointerEnabled_)
        return nullptr;
    // An object scaled to 0 has no inverse, and Qt would return the identity instead. The flag
    // makes that a miss rather than a test of the wrong point.
    bool invertible = false;
    const QPointF local = transform().inverted(&invertible).map(point);
    DisplayObject* hit = invertible ? hitTest(local) : nullptr;
    if (!hit || (mask_ && !mask_->maskPath().contains(point)))
        return nullptr;
    // A hit that is not interactive counts for its parent, if it has one.
    return hit->isInteractive() || !parent_ ? hit : parent_;
}

DisplayObject* DisplayObject::hitTest(QPointF point)
{
    return localBounds().contains(point) ? this : nullptr;
}

QPainterPath DisplayObject::maskArea() const
{
    QPainterPath area;
    area.addRect(localBounds());
    return area;
}

QPainterPath DisplayObject::maskPath() const
{
    return transform().map(maskArea());
}

void DisplayObject::render(QPainter& painter)
{
    if (!visible_ || alpha_ == 0)
        return;
    const QPainterPath letThrough = mask_ ? mask_->maskPath() : QPainterPath();
    // An empty mask lets nothing through, so there is nothing to paint.
    if (mask_ && letThrough.isEmpty())
        return;

    painter.save();
    // The clip is set before the object's transform, because the mask lies in the parent's
    // coordinates. Intersecting keeps the clips of the ancestors.
    if (mask_)
        painter.setClipPath(letThrough, Qt::IntersectClip);
    painter.setWorldTransform(transform(), true);
    // Opacities multiply down the tree: 0.5 within 0.5 gives 0.25.
    painter.setOpacity(painter.opacity() * alpha_);
    if (cached_ || !filters_.empty())
        paintThroughLayer(painter);
    else
        paint(painter);
    painter.restore();
}

void DisplayObject::prepare(const QTransform& toPixels, const QRectF& exposed)
{
    // Skips what render() would skip for being hidden or fully transparent, so no pictures are
    // prepared for it.
    if (visible_ && alpha_ != 0)
        prepareFor(transform() * toPixels, exposed);
}

void DisplayObject::paintThroughLayer(QPainter& painter)
{
    if (!layer_ || !layer_->suits(painter)) {
        // Filters are applied once, when the layer is made. Later paintings reuse it until it is
        // dropped or no longer suits the painter.
        layer_ =
            std::make_unique<Raster>(painter, filteredBounds(), [this](QPainter& inner) { paint(inner); });
        applyFilters(filters_, layer_->image(), layer_->scale());
    }
    layer_->paint(painter);
    // A layer is otherwise dropped on leaving the stage, which an object that is not on it will
    // not do.
    if (!isOnStage())
        layer_.reset();
}

void DisplayObject::stageChanged(bool onStage)
{
    // An override must pass the call on to here, or the layer is kept and the stage does not learn
    // that the object left.
    if (onStage)
        return;
    layer_.reset();
    stage().objectLeft(*this);
}

bool DisplayObject::affectsScreen() const
{
    // A mask has no parent of its own, so what counts is whether the object it cuts can be seen.
    if (masked_)
        return masked_->affectsScreen();
    return visible_ && (parent_ ? parent_->affectsScreen() : isStage(*this));
}

void DisplayObject::dropLayers()
{
    layer_.reset();
    // A mask is applied outside the masked object's layer, so that layer stays and only those
    // above it go. The climb ends at a hidden object: it is in no layer above, and showing it
    // again reports its place.
    const DisplayObject& placed = masked_ ? *masked_ : *this;
    if (placed.visible_ && placed.parent_)
        placed.parent_->dropLayers();
}

void DisplayObject::invalidate()
{
    // For a change of the picture itself, where the object's own layer is out of date too, unlike
    // in rearrange().
    layer_.reset();
    damagePlace();
}

void DisplayObject::invalidate(QRectF area)
{
    layer_.reset();
    // The area comes in this object's coordinates and leaves in the parent's. With a filter reach
    // of 4 and the position (100, 50), (0, 0, 10, 10) grows to (-4, -4, 18, 18) and arrives as
    // (96, 46, 18, 18).
    damageParent(transform().mapRect(grown(area, reachOf(filters_))));
}

void DisplayObject::damagePlace()
{
    // Off the screen the bounds are not worked out: a scene that is being built changes all the time.
    if (affectsScreen())
        damageParent(transform().mapRect(filteredBounds()));
    else
        dropLayers();
}

void DisplayObject::damageParent(const QRectF& area)
{
    // The area needs no mapping here, since mask and masked object share the same parent
    // coordinates. Below, a hidden object ends the climb, and a topmost object that is no Stage
    // drops the report.
    if (masked_)
        masked_->damageParent(area);
    else if (visible_ && parent_)
        parent_->invalidate(area);
    else if (auto* root = dynamic_cast<Stage*>(this))
        root->damage(area);
}

} // namespace tavin
