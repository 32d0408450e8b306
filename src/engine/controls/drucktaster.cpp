/*
 * Gives a button a cycle of states, shown by a clip inside each of its pictures. When the button
 * is first added, the frames are counted; from then on a click or setZustand() changes the number,
 * moves the clips and reports the new state. Disabling touches only the filters and the pointer.
 */
#include "engine/controls/drucktaster.h"

#include "runtime/display/clip.h"

namespace tavin {

namespace {

// The type must be exactly Clip, so a subclass such as Icon is not taken for a state clip.
Clip* zustandsclipVon(DisplayObject* bild)
{
    const auto* container = dynamic_cast<Container*>(bild);
    if (!container || container->childCount() < 2)
        return nullptr;
    DisplayObject& kind = *container->children()[1];
    return typeid(kind) == typeid(Clip) ? static_cast<Clip*>(&kind) : nullptr;
}

/// Frame 1 of a clip with several frames shows no state.
int leereFrames(const Clip& clip)
{
    return clip.totalFrames() > 1 ? 1 : 0;
}

} // namespace

Drucktaster::Drucktaster(std::string_view symbol, States states)
    : Schaltflaeche(symbol, std::move(states), Art::Drucktaster)
{
    once(event::added, this, &Drucktaster::zustaendeZaehlen);
    on(event::click, this, [this] {
        if (!hatZustaende())
            return;
        // Wraps round: of 5 states, 2 leads to 3 and 5 back to 1.
        zustand_ = zustand_ % anzahlZustaende_ + 1;
        zustandZeigen();
        zustandMelden();
    });
}

void Drucktaster::aktivieren()
{
    setFilters({});
    setPointerEnabled(true);
}

void Drucktaster::deaktivieren()
{
    setFilters(deaktiviertFilter_.value_or(Filters()));
    setPointerEnabled(false);
}

void Drucktaster::setDeaktiviertFilter(Filters filter)
{
    // Tavin2Drucktaster uses up this one chance in its constructor.
    if (!deaktiviertFilter_)
        deaktiviertFilter_ = std::move(filter);
}

void Drucktaster::setZustand(int zustand)
{
    if (zustand < 1 || zustand > anzahlZustaende_ || zustand == zustand_)
        return;
    zustand_ = zustand;
    zustandZeigen();
    // zustandMelden() would also send on the button itself, so without a parent both are held
    // back.
    if (parent())
        zustandMelden();
}

void Drucktaster::setAus(bool aus)
{
    if (anzahlZustaende_ == 2)
        setZustand(aus ? 2 : 1);
}

void Drucktaster::zustaendeZaehlen()
{
    // The up picture alone sets the count; the others are expected to match it.
    if (const Clip* clip = zustandsclipVon(states().up.get())) {
        anzahlZustaende_ = clip->totalFrames() - leereFrames(*clip);
        zustand_ = 1;
        zustandZeigen();
    }
}

void Drucktaster::zustandZeigen()
{
    for (const auto& bild : {states().down, states().up, states().over}) {
        if (Clip* clip = zustandsclipVon(bild.get()))
            clip->gotoAndStop(zustand_ + leereFrames(*clip));
    }
}

void Drucktaster::zustandMelden()
{
    const auto senden = [this](const std::string& zustand) {
        dispatch(zustand);
        melden(ereignis() + "." + zustand);
    };
    // The number goes first: "dt.tn.2", then "dt.tn.au".
    senden(std::to_string(zustand_));
    if (anzahlZustaende_ == 2)
        senden(istAus() ? "au" : "an");
}

Tavin2Drucktaster::Tavin2Drucktaster(std::string_view symbol, States states)
    : Drucktaster(symbol, std::move(states))
{
    setDeaktiviertFilter({ColorFilter{.saturation = 0, .alpha = 0.45}});
}

} // namespace tavin
