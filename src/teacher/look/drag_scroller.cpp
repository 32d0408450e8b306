/*
 * Turns pointer movement over a scroll area into changes of its vertical scroll bar, by filtering
 * the mouse events of the viewport and of widgets passed to watch(). A press is noted but let
 * through, and a move beyond the slack makes it a drag. From then on the moves and the release are
 * swallowed.
 */
#include "teacher/look/drag_scroller.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>

namespace tavin {

namespace {

/// How far a finger may slip in a tap.
constexpr int slack = 10;

} // namespace

DragScroller::DragScroller(QAbstractScrollArea& area) : QObject(&area), area_(area)
{
    watch(*area.viewport());
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A menu would be a window of its own.
    area.setContextMenuPolicy(Qt::NoContextMenu);
    area.verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

DragScroller& DragScroller::attachTo(QAbstractScrollArea& area)
{
    return *new DragScroller(area);
}

void DragScroller::watch(QWidget& widget)
{
    widget.installEventFilter(this);
}

bool DragScroller::eventFilter(QObject* watched, QEvent* input)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(input);
    if (!mouse)
        return false;
    QScrollBar& bar = *area_.verticalScrollBar();
    // Measured in the area's coordinates, since a watched widget inside it shifts with the content
    // as it scrolls.
    const int y = static_cast<QWidget*>(watched)->mapTo(&area_, mouse->pos()).y();

    switch (input->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        press_ = Press{y, bar.value()};
        return false;
    case QEvent::MouseMove:
        if (!press_ || mouse->buttons() == Qt::NoButton)
            return false;
        press_->dragging = press_->dragging || std::abs(y - press_->y) > slack;
        // A press at 200 with the bar at 50, moved to 170, sets the bar to 80, so the content
        // follows the finger.
        if (press_->dragging)
            bar.setValue(press_->scrollPosition + press_->y - y);
        return press_->dragging;
    case QEvent::MouseButtonRelease:
        // Forgets the press. Without one, the default Press is not dragging and the release goes
        // through.
        return std::exchange(press_, std::nullopt).value_or(Press{}).dragging;
    default:
        return false;
    }
}

} // namespace tavin
