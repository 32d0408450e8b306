/*
 * Connects a Qt widget with the stage in both directions. Events pass through event(), which first
 * reports changes of the window's state and then translates mouse, touch, wheel and keys;
 * positions are mapped back through the stage's view transform. In return the stage uses the
 * window as its surface, to ask for sizes, repaints, full screen and cursors. Painting prepares
 * the stage for the exposed pixels and then renders it with the same painter.
 */
#include "runtime/window/stage_window.h"

#include "runtime/core/errors.h"
#include "runtime/display/pointer_tracker.h"
#include "runtime/display/raster.h"

#include <QPainter>
#include <QScreen>
#include <QTouchEvent>

namespace tavin {
namespace {

/// What shows where the stage has nothing.
constexpr std::uint32_t groundColor = 0xBCDCF5;

int keyCodeOf(int qtKey)
{
    // Several Qt keys may share a code: both Enter keys give `enter`, and Plus and Equal both give
    // `plus`.
    static constexpr std::pair<Qt::Key, int> named[] = {
        {Qt::Key_Backspace, key::backspace}, {Qt::Key_Tab, key::tab},           {Qt::Key_Return, key::enter},
        {Qt::Key_Enter, key::enter},         {Qt::Key_Escape, key::escape},     {Qt::Key_Space, key::space},
        {Qt::Key_PageUp, key::pageUp},       {Qt::Key_PageDown, key::pageDown}, {Qt::Key_End, key::end},
        {Qt::Key_Home, key::home},           {Qt::Key_Left, key::left},         {Qt::Key_Up, key::up},
        {Qt::Key_Right, key::right},         {Qt::Key_Down, key::down},         {Qt::Key_Delete, key::del},
        {Qt::Key_Plus, key::plus},           {Qt::Key_Equal, key::plus},        {Qt::Key_Minus, key::minus},
    };
    for (const auto& [known, code] : named) {
        if (known == qtKey)
            return code;
    }
    const bool isLetterOrDigit =
        (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
    // Qt numbers these keys by their ASCII characters, so Key_A passes through as 65. A key that
    // is in neither group gives 0.
    return isLetterOrDigit ? qtKey : 0;
}

} // namespace

StageWindow::StageWindow(Stage& stage) : stage_(stage)
{
    // Qt then skips clearing the background, which obliges paintEvent() to fill the whole exposed
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Accents typed with a dead key arrive through the input method.
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setMinimumSize(stageArea.size().toSize() / 2);
    resize(stageArea.size().toSize());
    stage_.setSurface(this);
}

StageWindow::~StageWindow()
{
    // The stage outlives the window and must not keep a pointer to it.
    stage_.setSurface(nullptr);
}

QSize StageWindow::screenSize() const
{
    return screen()->size();
}

void StageWindow::showAsFullScreen(bool fullScreen)
{
    // Changes just this one flag, so that a maximized window is still maximized after full screen.
    setWindowState(windowState().setFlag(Qt::WindowFullScreen, fullScreen));
}

void StageWindow::showCursor(Qt::CursorShape shape)
{
    if (cursor().shape() != shape)
        setCursor(shape);
}

QPointF StageWindow::toStage(QPointF position) const
{
    // The view transform leads from stage to window, so input needs its inverse: at a plain scale
    // of 2, window point (100, 60) is stage point (50, 30).
    return stage_.viewTransform().inverted().map(position);
}

bool StageWindow::event(QEvent* event)
{
    // Starts as true, so that an event whose handling is cut short by an error is not handed on to
    // QWidget as well.
    bool handled = true;
    guarded([&] {
        followWindowState(*event);
        handled = handleInput(*event);
    });
    // State changes are merely observed and still reach QWidget, as do paint events, which it
    // passes to paintEvent().
    if (!handled)
        return QWidget::event(event);
    // Qt sends the rest of a touch to the widget that accepted its beginning, and may turn an
    // unaccepted touch into mouse events.
    event->accept();
    return true;
}

void StageWindow::followWindowState(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Resize:
        return stage_.surfaceResized();
    case QEvent::WindowStateChange:
        return stage_.setFullScreen(isFullScreen());
    case QEvent::WindowActivate:
        return stage_.setActive(true);
    case QEvent::WindowDeactivate:
        // Later moves of a finger still down are ignored until a new press.
        finger_.reset();
        return stage_.setActive(false);
    case QEvent::Leave:
        return stage_.pointer().leave();
    case QEvent::Close:
        return stage_.quit();
    default:
        return;
    }
}

// Gives false for events that are not input. Keys are told by type, not by class: Qt also sends
// ShortcutOverride as a QKeyEvent, which handleKey() would take for a release. Text committed by
// an input method becomes a key press without a known key, and no release follows it.
bool StageWindow::handleInput(QEvent& event)
{
    if (const auto* mouse = dynamic_cast<QMouseEvent*>(&event))
        handleMouse(*mouse);
    else if (const auto* touch = dynamic_cast<QTouchEvent*>(&event))
        handleTouch(*touch);
    else if (const auto* wheel = dynamic_cast<QWheelEvent*>(&event))
        stage_.pointer().turnWheel(toStage(wheel->position()), wheel->angleDelta());
    else if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease)
        handleKey(static_cast<QKeyEvent&>(event));
    else if (const auto* input = dynamic_cast<QInputMethodEvent*>(&event);
             input && !input->commitString().isEmpty())
        handleKey(QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, {}, input->commitString()));
    else
        return false;
    return true;
}

// A double click arrives in place of the second press and counts as a press. Other buttons do
// nothing, yet their events count as handled.
void StageWindow::handleMouse(const QMouseEvent& mouse)
{
    const QPointF position = toStage(mouse.position());
    if (mouse.type() == QEvent::MouseMove)
        stage_.pointer().move(position);
    else if (mouse.button() == Qt::LeftButton && mouse.type() == QEvent::MouseButtonRelease)
        stage_.pointer().release(position);
    else if (mouse.button() == Qt::LeftButton)
        stage_.pointer().press(position);
}

void StageWindow::handleTouch(const QTouchEvent& touch)
{
    if (touch.type() == QEvent::TouchCancel || touch.type() == QEvent::TouchBegin)
        finger_.reset();
    if (touch.type() == QEvent::TouchCancel)
        return stage_.pointer().cancel();

    for (const QEventPoint& point : touch.points()) {
        const QPointF position = toStage(point.position());
        // The first finger down is followed until it lifts. Others are ignored meanwhile, and one
        // that is still down afterwards does not take over without a new press.
        if (!finger_ && point.state() == QEventPoint::Pressed) {
            finger_ = point.id();
            stage_.pointer().press(position);
        } else if (finger_ == point.id() && point.state() == QEventPoint::Updated) {
            stage_.pointer().move(position);
        } else if (finger_ == point.id() && point.state() == QEventPoint::Released) {
            finger_.reset();
            stage_.pointer().release(position);
            // Follows the release because a lifted finger, unlike a mouse, no longer points
            // anywhere.
            stage_.pointer().leave();
        }
    }
}

void StageWindow::handleKey(const QKeyEvent& key)
{
    const bool down = key.type() == QEvent::KeyPress;
    // While a key is held, Qt sends pairs of release and press. Dropping these releases leaves one
    // keyUp at the real end; the repeated presses go through, marked as such.
    if (!down && key.isAutoRepeat())
        return;

    // The character code is the first UTF-16 unit of the text, or 0 for a key without text. Longer
    // input is complete only in `text`.
    KeyEvent translated(down ? event::keyDown : event::keyUp, keyCodeOf(key.key()),
                        key.text().isEmpty() ? 0 : key.text()[0].unicode());
    translated.shift = key.modifiers().testFlag(Qt::ShiftModifier);
    translated.ctrl = key.modifiers().testFlag(Qt::ControlModifier);
    translated.alt = key.modifiers().testFlag(Qt::AltModifier);
    translated.autoRepeat = key.isAutoRepeat();
    translated.qtKey = key.key();
    translated.text = key.text();
    stage_.sendKey(translated);
}

void StageWindow::paintEvent(QPaintEvent* event)
{
    ++paintCount_;
    QPainter painter(this);
    painter.setClipRect(event->rect());
    // Filled before the view transform is set, since the exposed area is given in window
    // coordinates.
    painter.fillRect(event->rect(), rgb(groundColor));
    useSmoothPainting(painter);
    painter.setWorldTransform(stage_.viewTransform());
    guarded([&] {
        // Qt gives the exposed area in logical units, but prepare() gets it in device pixels: at a
        // ratio of 1.5, a width of 200 becomes 300.
        const double ratio = devicePixelRatioF();
        stage_.prepare(Raster::toPixels(painter),
                       QTransform::fromScale(ratio, ratio).mapRect(QRectF(event->rect())));
        stage_.render(painter);
    });
}

} // namespace tavin
