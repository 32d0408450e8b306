/*
 * Keeps a Qt widget in a graphics scene that is never shown and translates between that scene and
 * the display tree. Pointer, wheel, key and focus events become Qt events sent to the scene, whose
 * proxy passes them to the widget. Areas that the scene reports as changed come back as
 * invalidate(), and the next paint() renders the widget directly, without going through the scene.
 */
#include "runtime/display/widget_host.h"

#include "runtime/display/raster.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace tavin {

namespace {

/// Qt does this itself only for clicks that come straight from the window system.
void focusAsByClick(QWidget* widget)
{
    // Climbs from the widget hit to the nearest one that is enabled and accepts focus by click. If
    // there is none, the focus stays where it is.
    while (widget && !(widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)))
        widget = widget->parentWidget();
    if (widget)
        widget->setFocus(Qt::MouseFocusReason);
}

} // namespace

WidgetHost::WidgetHost(std::unique_ptr<QWidget> widget)
    : scene_(std::make_unique<QGraphicsScene>()), proxy_(scene_->addWidget(widget.release()))
{
    // With the widget at the scene's origin, scene and local coordinates are the same, which
    // invalidating and forwarding rely on.
    proxy_->setPos(0, 0);
    // No view ever shows this scene, and only an active one hands out the focus.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(scene_.get(), &activation);

    QObject::connect(scene_.get(), &QGraphicsScene::changed, [this](const QList<QRectF>& areas) {
        for (const QRectF& area : areas)
            invalidate(area);
    });

    for (const auto type : {event::pointerDown, event::pointerMove, event::pointerUp, event::releaseOutside,
                            event::pointerLeave})
        on(type, this, &WidgetHost::forwardPointer);
    // A swipe is no click, wherever it ends.
    on(event::swipe, this, [this] { forwardPointer(PointerEvent(event::releaseOutside, {})); });
    on(event::wheel, this, &WidgetHost::forwardWheel);
    on(event::focusIn, this, [this] { scene_->setFocus(); });
    on(event::focusOut, this, [this] { scene_->clearFocus(); });
}

WidgetHost::~WidgetHost()
{
    // The scene is destroyed only after this body, and a change reported by then would call
    // invalidate() on a half-destroyed host.
    scene_->disconnect();
}

QWidget& WidgetHost::widget() const
{
    return *proxy_->widget();
}

QRectF WidgetHost::localBounds() const
{
    return proxy_->geometry();
}

void WidgetHost::paint(QPainter& painter)
{
    const QRectF exposed = painter.hasClipping() ? localBounds() & painter.clipBoundingRect() : localBounds();
    // Grown to whole units and one more each way, then cut to the widget: an exposed span from
    // 10.4 to 20.6 becomes 9 to 22.
    const QRect area = exposed.toAlignedRect().adjusted(-1, -1, 1, 1) & widget().rect();
    if (area.isEmpty())
        return;
    // On a painter that has a clip of its own, Qt lets text run out of scroll areas.
    Raster(painter, area, [&](QPainter& unclipped) {
        // The offset equals the corner of the source area, so that the part rendered lands where
        // it belongs in the whole widget.
        widget().render(&unclipped, area.topLeft(), area);
    }).paint(painter);
}

void WidgetHost::forwardPointer(const PointerEvent& pointer)
{
    const bool down = pointer.type() == event::pointerDown;
    const bool up = pointer.type() == event::pointerUp || pointer.type() == event::releaseOutside;
    const bool elsewhere = pointer.type() == event::pointerLeave || pointer.type() == event::releaseOutside;
    // A point outside the widget, so that hovering ends and a release there does not click a
    // button.
    const QPointF position = elsewhere ? QPointF(-1, -1) : stageToLocal(pointer.stagePosition);
    if (down) {
        pressPosition_ = position;
        proxy_->setFocus(Qt::MouseFocusReason);
        focusAsByClick(widget().childAt(position.toPoint()));
    }
    // Stays set through moves and pointerLeave until the release, so that a drag keeps its button
    // outside the widget too.
    pressed_ = down || (pressed_ && !up);

    QGraphicsSceneMouseEvent mouse(down ? QEvent::GraphicsSceneMousePress
                                   : up ? QEvent::GraphicsSceneMouseRelease
                                        : QEvent::GraphicsSceneMouseMove);
    mouse.setScenePos(position);
    mouse.setScreenPos(position.toPoint());
    mouse.setLastScenePos(lastPosition_);
    mouse.setLastScreenPos(lastPosition_.toPoint());
    mouse.setButtonDownScenePos(Qt::LeftButton, pressPosition_);
    mouse.setButtonDownScreenPos(Qt::LeftButton, pressPosition_.toPoint());
    mouse.setButton(down || up ? Qt::LeftButton : Qt::NoButton);
    // This is the state after the event: a release names the left button in setButton() but holds
    // none here.
    mouse.setButtons(pressed_ ? Qt::LeftButton : Qt::NoButton);
    lastPosition_ = position;
    QApplication::sendEvent(scene_.get(), &mouse);

    const QWidget* below = widget().childAt(position.toPoint());
    setHandCursor(below && below->cursor().shape() == Qt::PointingHandCursor);
}

void WidgetHost::forwardWheel(const WheelEvent& wheel)
{
    // The scene's wheel event carries one axis, and vertical wins when both turn: a delta of (30,
    // 120) is sent as 120 vertical, and the 30 is dropped.
    const bool vertical = wheel.angleDelta.y() != 0;
    const QPointF position = stageToLocal(wheel.stagePosition);
    QGraphicsSceneWheelEvent turn(QEvent::GraphicsSceneWheel);
    turn.setScenePos(position);
    turn.setScreenPos(position.toPoint());
    turn.setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    turn.setDelta(vertical ? wheel.angleDelta.y() : wheel.angleDelta.x());
    QApplication::sendEvent(scene_.get(), &turn);
}

void WidgetHost::handleKey(const KeyEvent& key)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, key.shift)
        .setFlag(Qt::ControlModifier, key.ctrl)
        .setFlag(Qt::AltModifier, key.alt);
    QKeyEvent forwarded(key.type() == event::keyDown ? QEvent::KeyPress : QEvent::KeyRelease, key.qtKey,
                        modifiers, key.text, key.autoRepeat);
    QApplication::sendEvent(scene_.get(), &forwarded);
}

void WidgetHost::stageChanged(bool onStage)
{
    DisplayObject::stageChanged(onStage);
    // A caret would go on blinking, and waking the program, off the stage.
    if (onStage)
        return;
    scene_->clearFocus();
    // Or the first click after its return, wherever it falls, would hand the focus back.
    if (QWidget* focused = widget().focusWidget())
        focused->clearFocus();
}

} // namespace tavin
