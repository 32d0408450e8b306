/*
 * Gives the views their common look: a style sheet for Qt's own widgets, and functions that paint
 * pictures, cards and lines of text. View, Card and Heading hand their paint events to these
 * functions. Picture renderers are kept by name for reuse, while text is fitted to its box at each
 * painting.
 */
#include "teacher/look/theme.h"

#include "runtime/core/class_wide.h"
#include "runtime/text/font.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <map>

namespace tavin::theme {

namespace {

struct Pictures {
    // QSvgRenderer can be neither copied nor moved, so each one is built in its map node and stays
    // there.
    std::map<QString, QSvgRenderer> byName;
};

} // namespace

// The arguments fill %1 to %5 in order: ink, sky, frame, outline, error. The rule for `invalid`
// reads a dynamic property, and Qt does not look at it again by itself when it changes: the
// field's style must be polished anew for the border to follow.
QString styleSheet()
{
    return uR"(
        QLabel { color: %1; }
        QAbstractScrollArea { background: transparent; border: none; color: %1; }
        QScrollBar:vertical { background: %2; width: 16px; margin: 0 0 0 2px; border-radius: 7px; }
        QScrollBar::handle:vertical { background: %4; min-height: 44px; border-radius: 7px; }
        QScrollBar::add-line, QScrollBar::sub-line { height: 0; }
        QScrollBar::add-page, QScrollBar::sub-page { background: none; }
        QLineEdit { background: white; color: %1; border: 2px solid %3; border-radius: 10px; padding: 0 8px;
                    selection-background-color: %3; selection-color: %1; }
        QLineEdit:focus { border-color: %4; }
        QLineEdit[invalid="true"] { border-color: %5; }
        QSlider::groove:horizontal { background: %3; height: 10px; border-radius: 5px; }
        QSlider::sub-page:horizontal { background: %4; border-radius: 5px; }
        QSlider::handle:horizontal { background: white; border: 2px solid %4; width: 26px; margin: -10px 0;
                                     border-radius: 15px; }
    )"_s.arg(ink.name(), sky.name(), frame.name(), outline.name(), error.name());
}

void paintPicture(QPainter& painter, const QString& name, const QRectF& box)
{
    auto& pictures = classWide<Pictures>().byName;
    // try_emplace() builds a renderer, and so loads the file, only for a name that is not in the
    // map yet. A renderer that could not load its file paints nothing.
    pictures.try_emplace(name, u":/art/%1.svg"_s.arg(name)).first->second.render(&painter, box);
}

void paintCard(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& border)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, 2));
    painter.setBrush(fill);
    // A pen of width 2 reaches 1 to either side of its path, so the path lies 1 inside the box to
    // keep the border within it.
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 12, 12);
}

void paintLine(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
               const QColor& colour, Qt::Alignment alignment)
{
    painter.setFont(font);
    painter.setPen(colour);
    const int flags = static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip;
    // The text is shortened to the box's width beforehand, since TextDontClip would let a longer
    // one run out of the box.
    painter.drawText(box, flags, QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
}

void paintHeading(QPainter& painter, const QRectF& box, const QString& text, QFont font)
{
    // The limit is rounded down: 24 pixels may shrink to 16, and 20 to 13. The font needs a pixel
    // size; for one set in points pixelSize() is -1, and the loop ends at once.
    const int smallest = font.pixelSize() * 2 / 3;
    while (font.pixelSize() > smallest && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    // A text still too wide at the smallest size gets its ellipsis here.
    paintLine(painter, box, text, font);
}

QLabel* addLabel(QWidget& parent, const QRect& box, int fontSize, const QString& text)
{
    auto* label = new QLabel(&parent);
    // Shows characters such as < as they stand. By default QLabel would guess whether the text is
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(schoolFont(fontSize));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(box);
    return label;
}

} // namespace tavin::theme

namespace tavin {

View::View(QWidget& parent) : QWidget(&parent)
{
    resize(theme::viewSize);
}

void View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    theme::paintPicture(painter, u"teacher/bg"_s, rect());
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    theme::paintCard(painter, rect());
}

Heading::Heading(QWidget& parent, const QRect& box, int fontSize, const QString& text)
    : QWidget(&parent), text_(text)
{
    setGeometry(box);
    setFont(schoolFont(fontSize, true));
}

void Heading::setText(const QString& text)
{
    text_ = text;
    update();
}

void Heading::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The font is passed by value, so shrinking it for a long text leaves the widget's own font at
    // full size for the next one.
    theme::paintHeading(painter, rect(), text_, font());
}

} // namespace tavin
