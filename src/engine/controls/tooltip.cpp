/*
 * Draws a bubble around its text and moves it with the pointer. einblenden() sets the text first,
 * since the bubble is measured from it, then listens to the stage until ausblenden() takes the
 * listener off. Positions are in the parent's coordinates, or the stage's without a parent.
 */
#include "engine/controls/tooltip.h"

#include "runtime/display/stage.h"

namespace tavin {

namespace {

constexpr QPointF unterZeiger{0, 20};
constexpr double rechterRand = stageArea.right() - 5;
constexpr QMarginsF innenrand{8, 2, 8, 2};
constexpr double linie = 2;

} // namespace

Tooltip::Tooltip() : textfeld_(add<TextField>("textfield", QString(), TextFormat{.size = 20}))
{
    setPointerEnabled(false);
    textfeld_.setKlatschsilbierung(true);
    // This puts the field at (9, 3), so the 2 wide outline starts at 0 and is not cut into by the
    // margins.
    textfeld_.anzeige().setPosition(innenrand.left() + linie / 2, innenrand.top() + linie / 2);
    ausblenden();
}

void Tooltip::einblenden(const Silbentext& text)
{
    textfeld_.setSilbentext(text);
    graphics().clear();
    graphics().drawRoundedRect(textfeld_.anzeige().bounds() + innenrand, 10, rgb(0xFFFDF6),
                               QPen(rgb(0x5091BA), linie));

    abstand_ = unterZeiger;
    folgen();
    // Keeps the offset that the edge forced: with the edge at 800, pointer 700 and width 150 give
    // x 650 and an offset of -50.
    abstand_ = position() - zeiger();
    // Not startDrag(): that would take the pointer's release, and so the click, from the icon below.
    stage().on(event::pointerMove, this, &Tooltip::folgen);
    textfeld_.anzeige().setVisible(true);
    setVisible(true);
}

void Tooltip::ausblenden()
{
    setVisible(false);
    textfeld_.anzeige().setVisible(false);
    stage().off(event::pointerMove, this);
}

QPointF Tooltip::zeiger() const
{
    return parent() ? parent()->stageToLocal(stage().pointerPosition()) : stage().pointerPosition();
}

void Tooltip::folgen()
{
    setPosition(zeiger() + abstand_);
    if (zeiger().x() + width() >= rechterRand)
        setX(rechterRand - width());
}

} // namespace tavin
