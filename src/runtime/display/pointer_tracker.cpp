/*
 * Keeps the pointer's position, the current press, the dragged object and the chain of hovered
 * objects, and derives events from their changes. Each input first goes through follow(), which
 * moves the dragged object and then renews the hover chain; the event itself is sent after that.
 * Listeners may remove or destroy objects at any point, so objects are held by Watch and tested
 * again after a dispatch.
 */
#include "runtime/display/pointer_tracker.h"

#include "runtime/display/stage.h"

#include <algorithm>
#include <cmath>

namespace tavin {
namespace {

// In stage units. Both limits still count as a swipe: exactly 40 units in exactly 700 ms is one.
constexpr double shortestSwipe = 40;
constexpr Duration longestSwipe = 700ms;

using Chain = std::vector<Watch<DisplayObject>>;

bool contains(const Chain& chain, const Watch<DisplayObject>& object)
{
    return std::ranges::any_of(chain, [&object](const auto& link) { return link.get() == object.get(); });
}

} // namespace

void PointerTracker::move(QPointF position)
{
    follow(position);
    receiver().dispatch(PointerEvent(event::pointerMove, position_));
    // A widget host knows only now what the pointer is on.
    updateCursor();
}

void PointerTracker::press(QPointF position)
{
    // A press that never saw its release is ended first, so its target isn't left waiting.
    if (press_)
        cancel();
    follow(position);
    const Watch<DisplayObject> target = &objectUnderPointer();
    press_ = Press{target, position, theClock().now()};
    if (target->takesOverOnPress())
        stage_.setFocus(target.get());
    // Taking the focus can run listeners that destroy the target, hence the test.
    if (target)
        target->dispatch(PointerEvent(event::pointerDown, position));
}

void PointerTracker::release(QPointF position)
{
    // A release that lands somewhere new is a move first, so that a drag ends where the pointer is.
    if (position != position_)
        move(position);
    if (!press_)
        return;

    // Must be found while the press is still set, because receiver() may choose the pressed object
    // wherever the pointer is.
    const Watch<DisplayObject> target = &receiver();
    const Press press = *std::exchange(press_, std::nullopt);
    const bool onPressed = target.get() == press.target.get();
    // Before the release, so that whoever makes clicks of their own out of releases knows better.
    const bool swiped = detectSwipe(press);
    if (target)
        target->dispatch(PointerEvent(event::pointerUp, position));
    if (press.target && !onPressed)
        press.target->dispatch(PointerEvent(event::releaseOutside, position));

    // The listeners of pointerUp may have taken the target off the stage, and then there is no
    // click.
    if (!swiped && onPressed && target && target->isOnStage())
        target->dispatch(PointerEvent(event::click, position));
    // Without the press, the hover goes back to what really lies under the pointer.
    updateHover();
}

void PointerTracker::turnWheel(QPointF position, QPoint angleDelta)
{
    follow(position);
    objectUnderPointer().dispatch(WheelEvent(position, angleDelta));
}

void PointerTracker::leave()
{
    inside_ = false;
    updateHover();
}

void PointerTracker::cancel()
{
    if (const auto press = std::exchange(press_, std::nullopt); press && press->target) {
        // Whoever drags an object waits for its release.
        const bool isDragged = dragged_ && press->target->isWithin(*dragged_);
        press->target->dispatch(
            PointerEvent(isDragged ? event::pointerUp : event::releaseOutside, position_));
    }
    leave();
}

void PointerTracker::sceneChanged()
{
    // Changes that come while a check is pending share it.
    if (inside_ && !hoverCheck_.isRunning())
        hoverCheck_.start(framePeriod, [this] { updateHover(); });
}

void PointerTracker::startDrag(DisplayObject& object)
{
    dragged_ = &object;
    const Container* parent = object.parent();
    // Measured in the parent's coordinates, as follow() uses it. An object at (100, 50) grabbed at
    // (110, 60) gets (-10, -10), so a pointer at (210, 60) puts it at (200, 50).
    dragOffset_ = object.position() - (parent ? parent->stageToLocal(position_) : position_);
}

void PointerTracker::stopDrag(const DisplayObject& object)
{
    if (dragged_.get() == &object)
        dragged_ = nullptr;
}

DisplayObject& PointerTracker::objectUnderPointer() const
{
    DisplayObject* object = stage_.pointerTargetAt(position_);
    return object ? *object : stage_;
}

DisplayObject& PointerTracker::receiver() const
{
    // A pressed object keeps the pointer if it takes over on press or is being dragged, itself or
    // through an ancestor. Once off the stage it loses that hold.
    if (press_ && press_->target && press_->target->isOnStage()) {
        DisplayObject& pressed = *press_->target;
        if (pressed.takesOverOnPress() || (dragged_ && pressed.isWithin(*dragged_)))
            return pressed;
    }
    return objectUnderPointer();
}

void PointerTracker::follow(QPointF position)
{
    position_ = position;
    inside_ = true;
    if (dragged_ && dragged_->parent())
        dragged_->setPosition(dragged_->parent()->stageToLocal(position) + dragOffset_);
    updateHover();
}

void PointerTracker::updateHover()
{
    Chain now;
    for (DisplayObject* object = inside_ ? &receiver() : nullptr; object; object = object->parent())
        now.emplace_back(object);
    // Stored before any dispatch, so that a listener that leads back here compares with the new
    // chain.
    const Chain before = std::exchange(hovered_, now);

    // Leaving runs from the innermost object outwards, entering from the outermost inwards. Going
    // from one child to its sibling sends nothing to their common parent. The events don't bubble,
    // since each ancestor in the chain gets its own.
    for (const auto& object : before) {
        if (object && !contains(now, object))
            object->dispatch(PointerEvent(event::pointerLeave, position_, Bubbles::No));
    }
    for (std::size_t index = now.size(); index-- > 0;) {
        if (const auto& object = now[index]; object && !contains(before, object))
            object->dispatch(PointerEvent(event::pointerEnter, position_, Bubbles::No));
    }
    updateCursor();
}

void PointerTracker::updateCursor()
{
    const bool hand =
        std::ranges::any_of(hovered_, [](const auto& object) { return object && object->hasHandCursor(); });
    if (stage_.surface_)
        stage_.surface_->showCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool PointerTracker::detectSwipe(const Press& press)
{
    const QPointF way = position_ - press.position;
    // The longer axis decides, and a tie counts as horizontal. A way of (-60, 20) gives distance
    // -60 and so the direction (-1, 0).
    const bool horizontal = std::abs(way.x()) >= std::abs(way.y());
    const double distance = horizontal ? way.x() : way.y();
    if (!swipes_ || std::abs(distance) < shortestSwipe || theClock().now() - press.time > longestSwipe)
        return false;

    const int direction = distance > 0 ? 1 : -1;
    DisplayObject& target = press.target && press.target->isOnStage() ? *press.target : stage_;
    target.dispatch(SwipeEvent(press.position, horizontal ? direction : 0, horizontal ? 0 : direction));
    return true;
}

} // namespace tavin
