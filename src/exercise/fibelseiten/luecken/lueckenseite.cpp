#include "exercise/fibelseiten/luecken/lueckenseite.h"

#include "exercise/auswahl/zahlenraum.h"

#include <algorithm>
#include <numeric>

namespace tavin {
namespace {

// The column of cards: where its widest card ends, where it begins, and from one card to the next.
constexpr double kartenRechts = 160;
constexpr double kartenOben = 150;
constexpr double kartenAbstand = 40;
/// The tray stays clear of the closed sidebar.
constexpr double sidebarRechts = 21;

/// Up to `hoechstens` of the numbers below `anzahl`, in random order.
std::vector<int> auslosen(std::size_t anzahl, int hoechstens)
{
    std::vector<int> nummern(anzahl);
    std::iota(nummern.begin(), nummern.end(), 0);
    nummern = Zahlenraum::shuffleArray(std::move(nummern));
    nummern.resize(std::min<std::size_t>(anzahl, std::max(hoechstens, 0)));
    return nummern;
}

/// A wooden tray that is pulled out from under the sheet, with a hollow where the cards lie.
void ablageZeichnen(Graphics& grund, const QRectF& karten)
{
    constexpr double unterDemBlatt = 60;
    const auto um = [&karten](double abstand) {
        QRectF flaeche = karten.adjusted(-abstand, -abstand, unterDemBlatt, abstand);
        flaeche.setLeft(std::max(flaeche.left(), sidebarRechts));
        return flaeche;
    };
    grund.drawRoundedRect(um(15).translated(0, 4), 18, rgb(0xB07C45));
    grund.drawRoundedRect(um(15), 18, rgb(0xD9A86C));
    grund.drawRoundedRect(um(7), 11, rgb(0xEBC891));
}

} // namespace

Lueckenseite::Lueckenseite(Leinwand& leinwand, Fibelseite seite, int hoechstens,
                           const std::function<QString(int)>& wortVon)
    : seite_(std::move(seite))
{
    const Container::Children marken = seite_.lueckenmarken();
    for (const auto& marke : marken)
        marke->setVisible(false);
    for (const auto& abdeckung : seite_.abdeckungen())
        abdeckung->setVisible(false);

    const auto maske = std::make_shared<Shape>();
    for (const int nummer : auslosen(marken.size(), hoechstens)) {
        const DisplayObject& marke = *marken[nummer];
        maske->graphics().drawRect(marke.bounds(), Qt::black);
        lueckenwoerter_.push_back(std::make_shared<LueckenWort>(leinwand, *this, marke, wortVon(nummer)));
    }
    seite_.ohne->setMask(maske);
    if (!lueckenwoerter_.empty())
        kartenAuslegen();
}

void Lueckenseite::kartenAuslegen()
{
    double breiteste = 0;
    for (const auto& wort : lueckenwoerter_)
        breiteste = std::max(breiteste, std::floor(wort->luecke().width()));

    QRectF spalte;
    for (QPointF platz(kartenRechts - breiteste, kartenOben); const auto& wort : lueckenwoerter_) {
        wort->setStart(platz);
        seite_.clip->addChild(wort);
        spalte |= QRectF(platz, wort->luecke().size());
        platz.ry() += kartenAbstand;
    }
    ablageZeichnen(seite_.clip->graphics(), spalte);
}

} // namespace tavin
