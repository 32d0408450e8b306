/*
 * Sets up what dialog frames have in common: the announced events, Enter, and a text field with a
 * speaker's layer.
 */
#include "engine/frames/dialog.h"

#include "engine/controls/ereignisse.h"

namespace tavin {

Dialog::Dialog()
{
    ankuendigen({kurz::drucktaster, kurz::hilfe, kurz::ok, kurz::schliessen, kurz::enter});
    on(event::keyUp, this, [this](const KeyEvent& taste) {
        if (taste.keyCode == key::enter)
            dispatch(kurz::enter);
    });
}

StandardDialog::StandardDialog()
    : textfeld_(add<TextField>("textfeld", QSizeF(), TextFormat{.color = 0x3B3A4A, .lineSpacing = 1.35})),
      sprecherEbene_(add<Container>("sprecher"))
{
    textfeld_.anzeige().setWordWrap(true);
    textfeld_.setEinpassen(true);
    // The listener sits on the layer and not on the picture, so it outlasts every change of
    // speaker in setSprecher().
    sprecherEbene_->on(event::pointerEnter, this, [this] { dispatch(sprecherBeruehrt); });
}

void StandardDialog::setSprecher(std::shared_ptr<Sprecherbild> sprecher)
{
    sprecher_ = std::move(sprecher);
    sprecherEbene_->removeAllChildren();
    sprecherEbene_->addChild(sprecher_);
}

} // namespace tavin
