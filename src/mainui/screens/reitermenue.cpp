/*
 * Spreads the pages of an edition over tabs, each with a panel of up to nine books and a button at
 * the top edge. The constructor cuts the pages into portions, addReiter builds panel and button
 * for each, and selectReiter brings one panel to the front and restyles all the buttons. A click
 * on a tab also tells listeners of the choice, while a direct call of selectReiter is silent.
 */
#include "mainui/screens/reitermenue.h"

#include "mainui/screens/gestaltung.h"
#include "runtime/display/button.h"
#include "text/literals.h"

namespace tavin {

using namespace gestaltung;

namespace {

constexpr QSizeF buchgroesse{172, 124};
constexpr QSizeF buchabstand{188, 148};
constexpr double ersteReiheY = 94;
constexpr int spalten = 3;

constexpr QSizeF reitergroesse{128, 84};
constexpr double reiterabstand = 136;
// The tabs hang from the top edge like bookmarks, and the chosen one is pulled out further.
constexpr double reiterY = -30;
constexpr double gewaehlterReiterY = -16;

/// The open primer: the new letters on the left, the chapter's picture on the right, the page numbers below.
std::shared_ptr<Icon> makeSeitenicon(const Doppelseite& seite)
{
    auto buch = std::make_shared<Container>();
    buch->setName("highlight");
    addBild(*buch, u"mainui/buch"_s, {{0, 0}, buchgroesse});

    const QString laute = ueberschrift(seite).join(u'\n');
    // The line break counts as a character: two single letters make 3 and get the large type,
    // while the word for a page without letters has 4 and gets the small one.
    const double groesse = laute.size() <= 3 ? 32 : 24;
    addText(*buch, "laute", laute,
            {.size = groesse, .color = tinte, .bold = true, .align = Align::Center, .lineSpacing = 1.1},
            {10, 10, 76, 70});
    addEmoji(*buch, seite.emoji, 58, {124, 45});

    const TextFormat ziffern{.size = 18, .color = blasseTinte, .bold = true, .align = Align::Center};
    addText(*buch, "links", QString::number(seite.linkeSeite), ziffern, {10, 78, 76, 24});
    addText(*buch, "rechts", QString::number(seite.rechteSeite()), ziffern, {86, 78, 76, 24});
    return std::make_shared<Icon>(Container::Children{buch});
}

std::shared_ptr<DisplayObject> makeReiterbild(int nummer, const QString& seiten, const QColor& grund)
{
    auto bild = std::make_shared<Container>();
    drawKarte(bild->graphics(), {{0, 0}, reitergroesse}, 16, rgb(reiterfarbe(nummer)), grund);
    addBild(*bild, u"mainui/reiter%1"_s.arg(nummer), {11, 38, 36, 36});
    addText(*bild, "seiten", seiten, {.size = 20, .color = tinte, .bold = true, .align = Align::Center},
            {46, 38, 78, 36});
    return bild;
}

/// The tab's colour, mixed with much white.
QColor pastell(int reiter)
{
    const QColor farbe = rgb(reiterfarbe(reiter));
    // Hue and saturation stay and the lightness is fixed, so all tabs come out equally pale.
    return QColor::fromHslF(farbe.hslHueF(), farbe.hslSaturationF(), 0.86F);
}

} // namespace

Reitermenue::Reitermenue(std::span<const Doppelseite> seiten)
{
    // Twenty pages give tabs of 9, 9 and 2, and then the empty span ends the loop. Pages after the
    // 45th would get no tab.
    for (int nummer = 1; nummer <= reiterzahl && !seiten.empty(); ++nummer) {
        const auto anzahl = std::min<std::size_t>(seitenProReiter, seiten.size());
        addReiter(nummer, seiten.first(anzahl));
        seiten = seiten.subspan(anzahl);
    }
    // Needs the first tab to exist, so `seiten` must not be empty. It also gives the buttons their
    // first pictures and their height.
    selectReiter(1);
}

void Reitermenue::addReiter(int nummer, std::span<const Doppelseite> seiten)
{
    const auto tafel = add<Container>("reiter" + std::to_string(nummer));
    addLandschaft(*tafel, nummer);
    for (const Doppelseite& seite : seiten) {
        // The place within the tab, row by row. Page 14 gives 13 % 9 = 4, thus row 1 and column 1,
        // the middle of the panel.
        const auto [reihe, spalte] = std::div((seite.nummer - 1) % seitenProReiter, spalten);
        const auto& icon = icons_.emplace_back(makeSeitenicon(seite));
        icon->setName("ds" + std::to_string(seite.nummer));
        icon->setPosition(mitteX + (spalte - 1) * buchabstand.width() - buchgroesse.width() / 2,
                          ersteReiheY + reihe * buchabstand.height());
        tafel->addChild(icon);
    }

    const QString bereich = u"%1–%2"_s.arg(seiten.front().linkeSeite).arg(seiten.back().rechteSeite());
    const auto schaltflaeche = add<Button>("schaltflaecheReiter" + std::to_string(nummer));
    // Tab 3 sits in the middle, so the row is laid out for five tabs and fewer of them stay on the
    // left. The y position is left to selectReiter, as it depends on the choice.
    schaltflaeche->setX(mitteX + (nummer - 3) * reiterabstand - reitergroesse.width() / 2);
    schaltflaeche->on(event::click, this, [this, nummer] {
        // Switches before dispatching, so that listeners already find the new panel in front.
        selectReiter(nummer);
        dispatch(reiterGewaehlt);
    });
    // Both pictures are made once here, and selectReiter only swaps them.
    reiter_.push_back({tafel, schaltflaeche, makeReiterbild(nummer, bereich, pastell(nummer)),
                       makeReiterbild(nummer, bereich, rgb(papier))});
}

void Reitermenue::selectReiter(int nummer)
{
    const Reiter& gewaehlt = reiter_.at(static_cast<std::size_t>(nummer - 1));
    // The chosen panel goes to the very back first, and each of the others is then pushed in
    // behind it. It ends up above the other panels but still below the tab buttons, which must
    // stay clickable.
    addChildAt(gewaehlt.tafel, 0);
    for (const Reiter& reiter : reiter_) {
        const bool istGewaehlt = &reiter == &gewaehlt;
        if (!istGewaehlt)
            addChildAt(reiter.tafel, 0);
        // The top panel covers the stage, so the others need not be painted.
        reiter.tafel->setVisible(istGewaehlt);
        // The chosen tab has the same picture in both states, so it does not react to the pointer.
        reiter.schaltflaeche->setStates(
            {.up = istGewaehlt ? reiter.hell : reiter.farbig, .over = reiter.hell});
        reiter.schaltflaeche->setY(istGewaehlt ? gewaehlterReiterY : reiterY);
    }
}

void Reitermenue::hervorheben(int seite)
{
    // Counts the icons in the order they were built, which matches the page numbers as long as the
    // pages are numbered from 1 without gaps. A number that no icon has, such as 0, clears the
    // highlight everywhere.
    int nummer = 0;
    for (const auto& icon : icons_)
        icon->setHervorgehoben(++nummer == seite);
}

} // namespace tavin
