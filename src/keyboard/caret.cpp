/*
 * Draws a thin bar and places it behind the last character of a text field, stretched to the
 * height of that character's line.
 */
#include "keyboard/caret.h"

#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "text/literals.h"

namespace tavin {

namespace {
constexpr QRectF bar(0, 0, 2, 100);
constexpr double parkedX = -300;
} // namespace

Caret::Caret()
{
    setName("cursor");
    setPointerEnabled(false);
    graphics().drawRect(bar, Qt::black, QPen(Qt::black, 0));
}

void Caret::start()
{
    stage().addChild(shared(*this));
    // stop() may have come while the bar was blinked out, so it is shown again before the timer
    // starts toggling it.
    setVisible(true);
    blink_.startRepeating(500ms, [this] { setVisible(!isVisible()); });
}

void Caret::stop()
{
    blink_.stop();
    removeFromParent();
}

void Caret::follow(const TextInput* input)
{
    const auto* field = dynamic_cast<const TextField*>(input);
    if (!field) {
        setX(parkedX);
        return;
    }

    const bool empty = field->length() == 0;
    const int last = field->length() - 1;
    const QRectF box = empty ? QRectF() : field->characterBox(last).value_or(QRectF());
    const bool centred = empty && field->defaultFormat().align == Align::Center;
    setPosition(field->localToStage(box.topLeft()) +
                QPointF(centred ? field->width() / 2 : box.width() + 2, 0));
    // The bar is drawn 100 high, so a line height of 40 gives a vertical scale of 0.4; the width
    // stays at 2.
    setScale(1, field->lineHeight(empty ? 0 : field->lineOf(last)) / bar.height());
}

} // namespace tavin
