#include "teacher/look/alert_box.h"

#include "teacher/look/image_button.h"
#include "teacher/look/theme.h"

#include <QLabel>
#include <QPainter>

namespace tavin {

namespace {

constexpr QRect box{190, 190, 420, 190};

} // namespace

AlertBox::AlertBox(QWidget& view)
    : QWidget(&view), message_(theme::addLabel(*this, box.adjusted(24, 12, -24, -78), 18))
{
    resize(view.size());
    message_->setObjectName("alert");
    message_->setAlignment(Qt::AlignCenter);

    auto* ok = new ImageButton(*this, u"alertOk"_s, DrucktasterOKSkin, u"OK"_s);
    ok->move((width() - ok->width()) / 2, box.bottom() - 68);
    ok->onClick([this] { hide(); });
    hide();
}

void AlertBox::showMessage(const QString& text)
{
    message_->setText(text);
    raise();
    show();
}

void AlertBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor veil = theme::ink;
    veil.setAlphaF(0.35F);
    painter.fillRect(rect(), veil);
    theme::paintCard(painter, box, theme::paper, theme::outline);
}

} // namespace tavin
