/*
 * Draws the picture cards of an exercise and puts them into an icon. makeUebungsIcon first picks
 * the kind of motif: a clapping card shows an emoji, a small game picture and its sound, while
 * other exercises show the game picture. The motif is laid out in fixed units, then the local
 * function karte fits it to the card and dims it if the module is missing.
 */
#include "mainui/screens/uebungsbild.h"

#include "mainui/menus/ausgabe.h"
#include "mainui/menus/flashname.h"
#include "mainui/screens/gestaltung.h"
#include "runtime/display/shape.h"
#include "text/literals.h"

namespace tavin {

using namespace gestaltung;

namespace {

/// Motifs are laid out in a square of this size and scaled to their card.
constexpr double motivgroesse = 100;

// An exercise that reads the primer text also gets the page's emoji on a white disc. The disc's
// box starts at 49 and is 44 wide, so its centre is 49 + 22 = 71, the point given to the emoji.
std::shared_ptr<Container> makeSpielmotiv(const Uebung& uebung, const Doppelseite& seite)
{
    auto motiv = std::make_shared<Container>();
    if (liestFibeltext(uebung.leinwand, uebung.parameter)) {
        addBild(*motiv, u"games/"_s + uebung.bild, {8, 4, 80, 80});
        motiv->add<Shape>("grund")->graphics().drawEllipse({49, 49, 44, 44}, Qt::white,
                                                           QPen(rgb(0xE4CFA8), 1.5));
        addEmoji(*motiv, seite.emoji, 32, {71, 71});
    } else {
        addBild(*motiv, u"games/"_s + uebung.bild, {10, 10, 80, 80});
    }
    return motiv;
}

// Needs an exercise with a klatschkarte, which is read here unchecked. The emoji is passed
// separately because one card may have two, drawn with the same sound.
std::shared_ptr<Container> makeKlatschmotiv(const Uebung& uebung, const QString& emoji)
{
    auto motiv = std::make_shared<Container>();
    addEmoji(*motiv, emoji, 54, {54, 35});
    addBild(*motiv, u"games/"_s + uebung.bild, {6, 58, 34, 34});
    const QString& laut = uebung.klatschkarte->laut;
    // Up to three characters, such as "sch", get the large type; four or more get the smaller one
    // to fit the same box.
    const double groesse = laut.size() <= 3 ? 24 : 17;
    addText(*motiv, "laut", laut, {.size = groesse, .color = tinte, .bold = true, .align = Align::Center},
            {36, 62, 58, 32});
    return motiv;
}

} // namespace

std::shared_ptr<UebungsIcon> makeUebungsIcon(const Uebung& uebung, const Doppelseite& seite,
                                             const QRectF& platz, bool installiert)
{
    const auto karte = [&](const std::shared_ptr<Container>& motiv) {
        auto bild = std::make_shared<Container>();
        drawKarte(bild->graphics(), {{0, 0}, platz.size()}, platz.width() / 5,
                  rgb(installiert ? reiterfarbe(reiterVon(seite.nummer)) : 0xE4DCCB));
        motiv->setName("motiv");
        // Only the width sets the scale, so the motif keeps its proportions: a card 60 wide gives
        // 60 / 100 = 0.6.
        motiv->setScale(platz.width() / motivgroesse);
        motiv->setAlpha(installiert ? 1 : 0.72);
        bild->addChild(motiv);
        // Drawn anew in each frame of a fade, the cards would cost three times as much as all the rest.
        bild->setCached(true);
        return bild;
    };

    auto icon = std::make_shared<UebungsIcon>(platz.size());
    icon->setName(uebung.icon);
    icon->setPosition(platz.topLeft());
    if (uebung.nummer)
        icon->setZahl(QString::number(*uebung.nummer));

    if (const auto& klatschkarte = uebung.klatschkarte) {
        icon->addBild(karte(makeKlatschmotiv(uebung, klatschkarte->emoji)));
        // The second picture is added under the name of the 2015 edition, and only if that edition
        // has an emoji of its own.
        if (!klatschkarte->emoji2015.isEmpty())
            icon->addBild(karte(makeKlatschmotiv(uebung, klatschkarte->emoji2015)),
                          ausgabeName(Ausgabe::standard2015));
    } else {
        icon->addBild(karte(makeSpielmotiv(uebung, seite)));
    }
    return icon;
}

} // namespace tavin
