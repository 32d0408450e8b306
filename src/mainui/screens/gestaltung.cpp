/*
 * Draws the building blocks that the screens share: cards, texts, pictures and emojis, and the
 * colour and landscape of a tab. The functions that add something create a child in the given
 * container and work out its position from a box or a centre.
 */
#include "mainui/screens/gestaltung.h"

#include "runtime/display/artwork.h"
#include "runtime/display/emoji.h"
#include "text/literals.h"

#include <array>

namespace tavin::gestaltung {

QStringList ueberschrift(const Doppelseite& seite)
{
    return seite.laute.isEmpty() ? QStringList{u"Üben"_s} : seite.laute;
}

std::uint32_t reiterfarbe(int reiter)
{
    // Tabs count from 1 and the array from 0. For a tab outside 1 to 5, at() throws.
    constexpr std::array<std::uint32_t, reiterzahl> farben{0xFFC23D, 0x6DB85F, 0x45B5AA, 0xF2705B, 0x9B7BC8};
    return farben.at(static_cast<std::size_t>(reiter - 1));
}

void addLandschaft(Container& eltern, int reiter)
{
    eltern.add<Artwork>("landschaft", u"mainui/land%1"_s.arg(reiter));
}

void drawKarte(Graphics& graphics, const QRectF& flaeche, double radius, const QColor& rand,
               const QColor& grund)
{
    constexpr double randbreite = 3;
    constexpr double innen = randbreite / 2;
    graphics.drawRoundedRect(flaeche.translated(0, 4), radius, rgb(tinte, 0.16));
    // A pen is centred on its outline, so the inset of half its width, 1.5, keeps the border's
    // outer edge on `flaeche`.
    graphics.drawRoundedRect(flaeche.adjusted(innen, innen, -innen, -innen), radius - innen, grund,
                             QPen(rand, randbreite));
}

std::shared_ptr<TextField> addText(Container& eltern, std::string_view name, const QString& text,
                                   const TextFormat& format, const QRectF& box)
{
    auto feld = eltern.add<TextField>(name, box.size(), format);
    feld->setWordWrap(true);
    feld->setAutoSize(true);
    feld->setText(text);
    // The height depends on width, wrapping and text, so this has to come after them.
    feld->setPosition(box.left(), box.center().y() - feld->height() / 2);
    feld->setPointerEnabled(false);
    return feld;
}

void addBild(Container& eltern, const QString& artwork, const QRectF& box)
{
    eltern.add<Artwork>("bild", artwork)->fitInto(box);
}

void addEmoji(Container& eltern, const QString& emoji, double groesse, QPointF mitte)
{
    eltern.add<Emoji>("emoji", emoji, groesse)->setPosition(mitte - QPointF(groesse, groesse) / 2);
}

} // namespace tavin::gestaltung
