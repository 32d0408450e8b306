/*
 * A label for rich text that its owner moves and shows. Set the text before calling follow(),
 * which goes by the resulting width.
 */
#include "teacher/results/custom_tool_tip.h"

#include "runtime/text/font.h"
#include "teacher/look/theme.h"
#include "text/farben.h"

namespace tavin {

CustomToolTip::CustomToolTip(QWidget& view) : QLabel(&view)
{
    setObjectName("toolTip");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::RichText);
    setMinimumSize(50, 20);
    setFont(schoolFont(18));
    setStyleSheet(
        u"background: white; color: %1; border: 2px solid %2; border-radius: 10px; padding: 0 4px"_s.arg(
            QColor(Farben::KLATSCHSILBENBLAU).name(), theme::outline.name()));
    hide();
}

void CustomToolTip::setHtmlText(const QString& html)
{
    setText(html);
    adjustSize();
}

void CustomToolTip::follow(QPoint pointer)
{
    // A box 200 wide gets an x of at most the view's width less 210, which leaves 10 free on the
    // right.
    move(std::min(pointer.x() + 11, theme::viewSize.width() - width() - 10), pointer.y() + 22);
}

} // namespace tavin
