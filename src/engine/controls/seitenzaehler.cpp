/*
 * Shows the current page and the page count, as in "3/12", starts hidden, and sends an event
 * whenever it is shown or hidden.
 */
#include "engine/controls/seitenzaehler.h"

#include "runtime/display/artwork.h"

namespace tavin {

Seitenzaehler::Seitenzaehler()
{
    setPointerChildren(false);
    setVisible(false);
}

void Seitenzaehler::einblenden(int ist, int von)
{
    // Negative numbers count as 0, but `ist` may exceed `von`.
    ist_ = std::max(ist, 0);
    von_ = std::max(von, 0);
    if (inhalt_)
        inhalt_->setText(u"%1/%2"_s.arg(ist_).arg(von_));
    setVisible(true);
    dispatch(eingeblendet);
}

void Seitenzaehler::ausblenden()
{
    setVisible(false);
    dispatch(ausgeblendet);
}

Tavin2Seitenzaehler::Tavin2Seitenzaehler()
{
    const auto buch = add<Artwork>("buch", u"engine/seitenzaehler"_s);
    const TextFormat format{.size = 20, .color = 0x3B3A4A, .align = Align::Center};
    // As wide as the book, so that centred text sits in its middle.
    const auto inhalt = add<TextField>("inhalt", QSizeF(buch->width(), 30), format);
    inhalt->setY(4);
    setInhalt(inhalt);
}

} // namespace tavin
