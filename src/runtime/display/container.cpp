/*
 * Keeps children in a list from bottom to top and passes painting, preparing, pointer tests and
 * masks on to them. The list owns the children, while each child points back with a bare parent_.
 * Additions go through addChildAt() and removals through detach(), which keep the two in step and
 * damage the place concerned. Stage changes are announced only after the tree has its new shape,
 * because handlers may change it again.
 */
#include "runtime/display/container.h"

#include "runtime/core/errors.h"

#include <QPainter>

#include <algorithm>

namespace tavin {

Container::~Container()
{
    // Others may still hold a child, which must not keep a pointer to a container that is gone.
    for (const auto& object : children_)
        object->parent_ = nullptr;
}

void Container::addChild(std::shared_ptr<DisplayObject> object)
{
    addChildAt(std::move(object), childCount());
}

void Container::addChildAt(std::shared_ptr<DisplayObject> object, int index)
{
    // A container placed below itself would close a circle of parents, and walks up the tree such
    // as isOnStage() would not end.
    if (!object || isWithin(*object))
        throw ContractError(u"A container cannot hold nothing, itself or one of its ancestors."_s);

    // Noted before the object leaves its old parent. A move from one place on the stage to another
    // thus sends `added` but no stage event.
    const bool wasOnStage = object->isOnStage();
    if (Container* previous = object->parent_)
        previous->detach(previous->indexOf(*object));
    // The index counts without the object, which has been detached by now: in A, B, C, moving A to
    // index 2 gives B, C, A. Clamping also covers the count that addChild() took before that.
    children_.insert(children_.begin() + std::clamp(index, 0, childCount()), object);
    object->parent_ = this;
    object->damagePlace();

    const bool onStage = isOnStage();
    object->dispatch(event::added);
    if (onStage != wasOnStage)
        announceStageChange(object, onStage);
}

std::shared_ptr<DisplayObject> Container::removeChild(const DisplayObject& object)
{
    return removeChildAt(indexOf(object));
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index)
{
    // Also catches the -1 that indexOf() gives for an object that is no child.
    if (index < 0 || index >= childCount())
        return nullptr;
    auto object = detach(index);
    if (isOnStage())
        announceStageChange(object, false);
    return object;
}

void Container::removeAllChildren()
{
    while (!children_.empty())
        removeChildAt(childCount() - 1);
}

std::shared_ptr<DisplayObject> Container::detach(int index)
{
    auto object = children_[index];
    // Damage travels through parent_, so it must be reported before the link is cut.
    object->damagePlace();
    object->parent_ = nullptr;
    children_.erase(children_.begin() + index);
    return object;
}

void Container::announceStageChange(const std::shared_ptr<DisplayObject>& root, bool onStage)
{
    // The subtree is noted first, because a handler may change it.
    Children subtree{root};
    // Runs by index because the list grows on the way: the root, then its children, then theirs.
    // The shared pointers keep them alive through the handlers.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        if (const auto* container = dynamic_cast<const Container*>(subtree[i].get()))
            subtree.insert(subtree.end(), container->children_.begin(), container->children_.end());
    }
    // The whole subtree is updated before the first event is sent, so handlers do not meet it half
    // changed.
    for (const auto& object : subtree)
        object->stageChanged(onStage);
    for (const auto& object : subtree) {
        // An earlier handler may have moved this object on or off the stage again, and then the
        // event would no longer be true.
        if (object->isOnStage() == onStage)
            object->dispatch(onStage ? event::addedToStage : event::removedFromStage);
    }
}

int Container::indexOf(const DisplayObject& object) const
{
    const auto found =
        std::ranges::find_if(children_, [&](const auto& held) { return held.get() == &object; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

std::shared_ptr<DisplayObject> Container::childNamed(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(children_, [name](const auto& held) { return held->name() == name; });
    return found == children_.end() ? nullptr : *found;
}

QRectF Container::localBounds() const
{
    QRectF bounds = graphics_.bounds();
    // Hidden children count here, unlike in paintBounds(), so hiding a child does not change the
    // container's size.
    for (const auto& object : children_)
        bounds |= object->bounds();
    return bounds;
}

QRectF Container::paintBounds() const
{
    QRectF bounds = graphics_.bounds();
    for (const auto& object : children_) {
        if (object->isVisible())
            bounds |= object->transform().mapRect(object->filteredBounds());
    }
    return bounds;
}

void Container::paint(QPainter& painter)
{
    graphics_.paint(painter);

    // A picture is placed on whole pixels, so it may reach a little beyond its bounds.
    constexpr double slack = 4;
    // Without a clip, Qt reports an empty clip rectangle. It must not be taken for the exposed
    // area, or nearly everything would be skipped.
    const bool clipped = painter.hasClipping();
    const QRectF exposed = painter.clipBoundingRect().adjusted(-slack, -slack, slack, slack);
    for (const auto& object : children_) {
        if (!object->isVisible())
            continue;
        const auto covered = [&object] {
            // QRectF::intersects() is false for a rectangle without width or height. The extra
            // point on each side lets a flat line be found.
            return object->transform().mapRect(object->filteredBounds()).adjusted(-1, -1, 1, 1);
        };
        if (!clipped || exposed.intersects(covered()))
            object->render(painter);
    }
}

void Container::prepareFor(const QTransform& toPixels, const QRectF& exposed)
{
    // `toPixels` already includes this container's transform, which prepare() multiplied in.
    // `exposed` goes down unchanged.
    for (const auto& object : children_)
        object->prepare(toPixels, exposed);
}

DisplayObject* Container::hitTest(QPointF point)
{
    // The topmost first.
    for (std::size_t index = children_.size(); index-- > 0;) {
        // The point is in this container's coordinates, as the child expects of its parent. The
        // answer may be this container itself, when the child hit is not interactive.
        if (DisplayObject* hit = children_[index]->pointerTargetAt(point))
            return pointerChildren_ ? hit : this;
    }
    return graphics_.contains(point) ? this : nullptr;
}

QPainterPath Container::maskArea() const
{
    // Each child's path arrives already mapped into this container's coordinates. Hidden children
    // let nothing through.
    QPainterPath area = graphics_.area();
    for (const auto& object : children_) {
        if (object->isVisible())
            area.addPath(object->maskPath());
    }
    return area;
}

} // namespace tavin
