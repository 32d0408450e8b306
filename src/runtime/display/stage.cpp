/*
 * Ties the display tree to the window: it maps stage points onto window pixels, turns damage into
 * repaint requests, hands keys to the focused object and tells listeners when size, full screen or
 * activity changes. New state is stored before the event that tells of it, so handlers read the
 * new value, and setting the same value again sends nothing. Without a surface the stage still
 * works, with stageArea taken as its window.
 */
#include "runtime/display/stage.h"

#include "runtime/core/class_wide.h"
#include "runtime/display/pointer_tracker.h"

#include <QTransform>

namespace tavin {

Stage::Stage() : pointer_(std::make_unique<PointerTracker>(*this)) {}

Stage::~Stage() = default;

void Stage::setScaleMode(ScaleMode mode)
{
    if (std::exchange(scaleMode_, mode) != mode)
        viewChanged();
}

QSizeF Stage::stageSize() const
{
    return scaleMode_ == ScaleMode::NoScale && surface_ ? surface_->surfaceSize() : stageArea.size();
}

QSize Stage::screenSize() const
{
    return surface_ ? surface_->screenSize() : stageArea.size().toSize();
}

QTransform Stage::viewTransform() const
{
    // At least one pixel each way, so that the scale never becomes zero and the transform can be
    // inverted.
    const QSizeF window = surface_ ? surface_->surfaceSize().expandedTo({1, 1}) : stageArea.size();
    const double fit = std::min(window.width() / stageArea.width(), window.height() / stageArea.height());
    const double scale = scaleMode_ == ScaleMode::ShowAll ? fit : 1;
    // A window of 1000 by 600 gives a fit of 1 and a margin of 100 on the left. Without scaling, a
    // window smaller than stageArea gives a negative margin, which cuts off both sides alike.
    const QSizeF margin = (window - stageArea.size() * scale) / 2;
    return QTransform::fromTranslate(qRound(margin.width()), qRound(margin.height())).scale(scale, scale);
}

void Stage::setFullScreen(bool fullScreen)
{
    if (std::exchange(fullScreen_, fullScreen) == fullScreen)
        return;
    if (surface_)
        surface_->showAsFullScreen(fullScreen);
    dispatch(event::fullScreen);
}

void Stage::setFocus(DisplayObject* object)
{
    const Watch<DisplayObject> previous = std::exchange(focus_, object);
    if (previous.get() == object)
        return;
    if (previous)
        previous->dispatch(Event(event::focusOut, Bubbles::Yes));
    // A handler of focusOut may have moved the focus again.
    if (object && focus_.get() == object)
        object->dispatch(Event(event::focusIn, Bubbles::Yes));
}

QPointF Stage::pointerPosition() const
{
    return pointer_->position();
}

void Stage::enableSwipes()
{
    pointer_->enableSwipes();
}

void Stage::setSurface(Surface* surface)
{
    surface_ = surface;
}

void Stage::surfaceResized()
{
    viewChanged();
}

void Stage::setActive(bool active)
{
    if (std::exchange(active_, active) == active)
        return;
    if (!active)
        pointer_->cancel();
    dispatch(active ? event::activate : event::deactivate);
}

void Stage::sendKey(KeyEvent& key)
{
    if (key.keyCode == key::escape && fullScreen_) {
        setFullScreen(false);
        return;
    }
    const Watch<DisplayObject> target = focus_ && focus_->isOnStage() ? focus_.get() : this;
    const auto keptAlive = target->weak_from_this().lock();
    target->dispatch(key);
    // A handler may have moved the focus or prevented the default, and either one stops the
    // object's own handling. The stage, when it only hears the key for want of a focused object,
    // is left out too.
    if (target && target.get() == focus_.get() && !key.isDefaultPrevented())
        target->handleKey(key);
}

DisplayObject* Stage::hitTest(QPointF point)
{
    DisplayObject* hit = Container::hitTest(point);
    return hit ? hit : this;
}

void Stage::damage(const QRectF& area)
{
    pointer_->sceneChanged();
    if (surface_ && !area.isNull()) {
        // Smoothed edges and pictures placed on whole pixels reach a little further.
        constexpr int slack = 2;
        surface_->repaintLater(
            viewTransform().mapRect(area).toAlignedRect().adjusted(-slack, -slack, slack, slack));
    }
}

void Stage::objectLeft(const DisplayObject& object)
{
    if (focus_.get() == &object)
        focus_ = nullptr;
    pointer_->stopDrag(object);
}

void Stage::viewChanged()
{
    if (surface_)
        surface_->repaintLater({{0, 0}, surface_->surfaceSize()});
    // Under ShowAll the size stays that of stageArea, so resizing the window repaints it but sends
    // no event.
    if (std::exchange(announcedSize_, stageSize()) != stageSize())
        dispatch(event::resize);
}

Stage& stage()
{
    return classWide<Stage>();
}

} // namespace tavin
