/*
 * Stacks an optional control bar over a content widget in a vertical layout without margins or
 * gaps, and paints one colour behind both. The style sheet set on this root also reaches the
 * widgets below it. The bar is made on first use and afterwards only shown or hidden.
 */
#include "teacher/look/custom_application_skin.h"

#include "teacher/look/image_button.h"
#include "teacher/look/theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tavin {

CustomApplicationSkin::CustomApplicationSkin()
    : layout_(new QVBoxLayout(this)), contentGroup_(new QWidget(this))
{
    setFixedSize(theme::viewSize);
    setStyleSheet(theme::styleSheet());
    setAttribute(Qt::WA_NoSystemBackground);
    layout_->setContentsMargins({});
    layout_->setSpacing(0);
    layout_->addWidget(contentGroup_);
}

void CustomApplicationSkin::setBackgroundColor(const QColor& colour)
{
    backgroundColor_ = colour;
    update();
}

void CustomApplicationSkin::setControlBarShown(bool shown)
{
    if (shown && !controlBarGroup_) {
        controlBarGroup_ = new QWidget(this);
        controlBarGroup_->setFixedHeight(ImageButton::roundSize.height());
        // Index 0 puts the bar above the content, which the constructor has already added. While
        // hidden, the bar takes no room in the layout.
        layout_->insertWidget(0, controlBarGroup_);
    }
    if (controlBarGroup_)
        controlBarGroup_->setVisible(shown);
}

void CustomApplicationSkin::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), backgroundColor_);
}

} // namespace tavin
