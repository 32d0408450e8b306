/*
 * Places three buttons and turns a press on each into an event dispatched from this container. A
 * press changes nothing here but the up and down pictures. The caller passes the state of the
 * reading to aktualisieren(), which decides what is visible.
 */
#include "exercise/fibelseiten/lesen/lesetasten.h"

#include "engine/controls/button_symbols.h"
#include "runtime/modules/class_registry.h"

namespace tavin {

Lesetasten::Lesetasten() : volltext_(classRegistry().create<Clip>(symbol::volltext))
{
    volltext_->setName("btn_volltextDrucktaster");
    volltext_->setPosition(718, 440);
    addChild(volltext_);
    zurueck_ = addDrucktaster(*this, "btn_seiteZurueckDrucktaster", symbol::seiteZurueck, {84, 240});
    weiter_ = addDrucktaster(*this, "btn_seiteWeiterDrucktaster", symbol::seiteWeiter, {718, 240});

    melden(*volltext_, volltextGedrueckt);
    melden(*zurueck_, zurueckGedrueckt);
    melden(*weiter_, weiterGedrueckt);

    volltext_->on(event::pointerDown, this, [this] { volltextBtnZeigen(true); });
    // A pointer that slides off the button may be released elsewhere, so leaving it also ends the
    // pressed picture.
    for (const std::string_view ende : {event::pointerUp, event::pointerLeave})
        volltext_->on(ende, this, [this] { volltextBtnZeigen(false); });
}

void Lesetasten::aktualisieren(bool volltext, int seite, int seiten)
{
    volltext_->child("haken")->setVisible(volltext);
    zurueck_->setVisible(volltext && seite > 0);
    // With 3 pages, page 2 hides this button, as 2 + 1 is not below 3.
    weiter_->setVisible(volltext && seite + 1 < seiten);
}

// The listener keeps only a view, so the text behind `ereignis` must outlive it, as the class
// constants do.
void Lesetasten::melden(DisplayObject& taste, std::string_view ereignis)
{
    taste.on(event::pointerDown, this, [this, ereignis](Event& druck) {
        druck.stopPropagation();
        dispatch(ereignis);
    });
}

void Lesetasten::volltextBtnZeigen(bool gedrueckt)
{
    volltext_->child("up")->setVisible(!gedrueckt);
    volltext_->child("down")->setVisible(gedrueckt);
}

} // namespace tavin
