/*
 * Paints one pupil's row: a card, a tick box, the name and, for the active pupil, a note at the
 * right. The row keeps its own copy of the user, so setActive() changes only what is painted here
 * and asks for a repaint.
 */
#include "teacher/users/user_list_item_renderer.h"

#include "runtime/text/font.h"
#include "teacher/look/theme.h"

#include <QPainter>

namespace tavin {

namespace {

void paintCheckBox(QPainter& painter, QPointF centre, bool ticked)
{
    painter.save();
    // Box and tick are drawn around the origin, so moving the origin places both.
    painter.translate(centre);
    painter.setPen(QPen(ticked ? theme::teal : theme::outline, 2));
    painter.setBrush(ticked ? theme::teal : Qt::white);
    painter.drawRoundedRect(QRectF(-12, -12, 24, 24), 7, 7);
    if (ticked) {
        painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{-6, 0.5}, {-1.5, 5.5}, {6.5, -5}}));
    }
    painter.restore();
}

} // namespace

UserListItemRenderer::UserListItemRenderer(QWidget& parent, const UserRow& user)
    : QWidget(&parent), user_(user)
{
    // Repaints the row when the pointer enters or leaves; without it the colour chosen by
    // underMouse() would go stale.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void UserListItemRenderer::setActive(bool active)
{
    user_.isActive = active;
    update();
}

void UserListItemRenderer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor resting = underMouse() ? theme::hovered : theme::stripe;
    const QColor fill = user_.isActive ? theme::selected : resting;
    // Two pixels less above and below leave a gap of four between neighbouring cards.
    const QRectF row = QRectF(rect()).adjusted(0, 2, 0, -2);
    theme::paintCard(painter, row, fill, user_.isActive ? theme::sun : fill);
    paintCheckBox(painter, {26, row.center().y()}, user_.isActive);
    // Starts at 52, clear of the box that ends at 38, and stops 96 before the right edge, where
    // the note stands.
    theme::paintLine(painter, row.adjusted(52, 0, -96, -2), user_.name, schoolFont(19, user_.isActive));
    if (user_.isActive) {
        theme::paintLine(painter, row.adjusted(0, 0, -16, 0), u"übt gerade"_s, schoolFont(14), theme::softInk,
                         Qt::AlignRight);
    }
}

} // namespace tavin
