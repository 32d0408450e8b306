/*
 * Makes a clickable picture out of given parts. Pointer events from the hit area set or clear a
 * glow, and leaving it falls back to the lasting highlight if that is on.
 */
#include "engine/controls/icon.h"

#include "runtime/display/shape.h"

namespace tavin {

namespace {

constexpr std::uint32_t farbeUnterZeiger = 0xFF0000;
constexpr std::uint32_t farbeHervorgehoben = 0x005390;

} // namespace

Icon::Icon(const Children& teile)
{
    for (const auto& teil : teile)
        addChild(teil);
    abdeckung_ = add<Shape>("abdeckung");

    Container* flaeche = this;
    if (const auto button = child<Container>("button")) {
        // Invisible, but still there to catch the pointer.
        button->setAlpha(0);
        flaeche = button.get();
    }
    flaeche->setHandCursor(true);
    flaeche->on(event::click, this, [this] { dispatch(klick); });
    flaeche->on(event::pointerEnter, this, [this] { leuchten(farbeUnterZeiger); });
    flaeche->on(event::pointerLeave, this, &Icon::ruhen);
}

void Icon::setHervorgehoben(bool hervorgehoben)
{
    if (std::exchange(hervorgehoben_, hervorgehoben) != hervorgehoben)
        ruhen();
}

void Icon::deaktivieren(std::uint32_t farbe, double alpha)
{
    // Adding the cover again brings it above children that were added since.
    addChild(abdeckung_);
    abdeckung_->graphics().drawRect({{0, 0}, localBounds().size()}, rgb(farbe, alpha));
}

void Icon::aktivieren()
{
    abdeckung_->graphics().clear();
}

// A part set by setHighlight() wins, then the child "highlight", then the icon itself.
DisplayObject& Icon::highlight()
{
    if (highlight_)
        return *highlight_;
    const auto teil = child("highlight");
    return teil ? *teil : *this;
}

void Icon::leuchten(std::uint32_t farbe)
{
    highlight().setFilters({GlowFilter{.color = farbe, .alpha = 1, .blur = 8, .strength = 4}});
}

// The resting look, which is blue rather than bare while the icon is highlighted.
void Icon::ruhen()
{
    if (hervorgehoben_)
        leuchten(farbeHervorgehoben);
    else
        highlight().setFilters({});
}

} // namespace tavin
