/*
 * Leads the user between the start page, the page menus and the exercises, all of which the one
 * LeinwandManager shows. Each change first calls wechselVorbereiten(), which resets the manager
 * and sets the way back, then fills in what is to be shown and calls einblenden() last. The
 * current page, the options and what has been read are kept in einstellungen_, so a menu can be
 * found again after an exercise. Icons reach uebungEinblenden() through the handlers that
 * verdrahten() attaches.
 */
#include "mainui/navigation.h"

#include "engine/canvas/ereignisse.h"
#include "engine/controls/tooltip.h"
#include "engine/sound/sprechtexte.h"
#include "mainui/menus/flashname.h"
#include "mainui/rahmen.h"
#include "mainui/settings/benutzereinstellungen.h"
#include "session/starter_basis.h"
#include "session/tavin_session.h"
#include "text/literals.h"

namespace tavin {

namespace {

// The names under which the two explanations are marked as shown.
const QString startseitenErklaerung = u"startSeiteEk"_s;
const QString doppelseitenErklaerung = u"doppelSeiteEk"_s;

/// The options and the pupil must not change in the middle of an exercise.
void verwaltungFreigeben(const Tavin2SidebarKorvel& sidebar, bool frei)
{
    for (const auto& taster : {sidebar.drucktasterOptionen, sidebar.drucktasterBenutzerwechsel,
                               sidebar.drucktasterSchuelerauswertung}) {
        if (frei)
            taster->aktivieren();
        else
            taster->deaktivieren();
    }
}

} // namespace

Navigation::Navigation(UiModul& ui, Benutzereinstellungen& einstellungen)
    : ui_(ui), einstellungen_(einstellungen), melodie_(ui.ton())
{
    const StarterBasis::Values& namen = StarterBasis::values();
    standardSatz_ = makeMenuesatz(namen.standard_version);
    // If both names are the same, one set serves both, and the foerder option makes no difference
    // to the menus.
    foerderSatz_ = namen.foerder_version == namen.standard_version ? standardSatz_
                                                                   : makeMenuesatz(namen.foerder_version);

    // The start page is given the sets themselves, so both must exist before it.
    startseite_ = std::make_shared<Startseite>(*standardSatz_, *foerderSatz_);
    startseite_->beiSeitenwahl = [this](int seite) { doppelseiteEinblenden(seite); };
    startseite_->on(Reitermenue::reiterGewaehlt, &einstellungen_, &Benutzereinstellungen::saveParameter);
    startseite_->on(ereignis::erklaerungEinblenden, this,
                    [this] { einstellungen_.erklaerungMerken(startseitenErklaerung); });
    einstellungen_.on(event::change, this, &Navigation::einstellungenUebernehmen);
}

int Navigation::letzteSeite() const
{
    // The editions can differ in length: the 2015 edition has two pages fewer than the standard
    // one. The larger number counts, and neither set may be empty.
    return std::max(standardSatz_->seiten().back().nummer, foerderSatz_->seiten().back().nummer);
}

std::shared_ptr<Menuesatz> Navigation::makeMenuesatz(std::string_view ausgabe)
{
    // An unknown edition name throws in ausgabeNamens(), and so leaves the constructor as an
    // exception.
    return std::make_shared<Menuesatz>(ausgabeNamens(ausgabe), ui_.lader().leinwand,
                                       [this](Doppelseitenmenue& menue) { verdrahten(menue); });
}

Menuesatz& Navigation::gewaehlterSatz() const
{
    // Chosen anew on each call, so a changed option takes effect with the next menu.
    return einstellungen_.optionen().foerder ? *foerderSatz_ : *standardSatz_;
}

void Navigation::einstellungenUebernehmen()
{
    startseite_->setFoerder(einstellungen_.optionen().foerder);
    startseite_->hervorheben(einstellungen_.doppelseiteAktuell());
}

void Navigation::verdrahten(Doppelseitenmenue& menue)
{
    menue.on(ereignis::erklaerungEinblenden, this,
             [this] { einstellungen_.erklaerungMerken(doppelseitenErklaerung); });
    for (const auto& eintrag : menue.eintraege()) {
        // The handlers below keep references to this exercise and its icon, so the menu's entries
        // must stay in place for as long as the icons can send events.
        const Uebung& uebung = eintrag.uebung;
        Icon& icon = *eintrag.icon;
        icon.on(Icon::klick, this, [this, &uebung, &icon] { uebungEinblenden(uebung, icon); });
        icon.on(event::pointerEnter, this, [this, &uebung] { titelAnsagen(uebung); });
        icon.on(event::pointerLeave, this, &Navigation::titelAbbrechen);
    }
}

void Navigation::startseiteEinblenden(const Blende& blende)
{
    // Without a way back, the manager shows no close button.
    wechselVorbereiten(startseitenErklaerung, nullptr);
    LeinwandManager& manager = ui_.leinwandManager();
    manager.instanz = startseite_;
    manager.blende = blende;
    manager.einblenden();
}

void Navigation::doppelseiteEinblenden(int seite)
{
    startseite_->hervorheben(seite);
    // Must come before the menu, because menueEinblenden() takes the page from the settings.
    einstellungen_.doppelseiteMerken(seite);

    // With the menue option off, a page that has not been read yet opens with its primer text.
    // Starting the text marks the page as read, so the next visit shows the menu, unless
    // fibeltextImmerZuerst_ is set.
    const bool fibeltextZuerst =
        !einstellungen_.optionen().menue && (fibeltextImmerZuerst_ || !einstellungen_.istGelesen(seite));
    const auto menue = gewaehlterSatz().menue(seite);
    // Sent as a click on the icon, so the text takes the same path as one that the user starts,
    // with highlight and reading mark. If the edition lacks the page, menueEinblenden() falls back
    // to the start page.
    if (menue && fibeltextZuerst)
        menue->fibeltextIcon().dispatch(Icon::klick);
    else
        menueEinblenden();
}

void Navigation::menueEinblenden()
{
    const int seite = einstellungen_.doppelseiteAktuell();
    const auto menue = gewaehlterSatz().menue(seite);
    // The edition or the pupil was changed while another page's menu was shown.
    if (!menue)
        return startseiteEinblenden();

    if (einstellungen_.optionen().musik && !StarterBasis::values().noTon)
        melodie_.spielen(seite);
    // Comes before the canvas is set, because it resets the manager.
    wechselVorbereiten(doppelseitenErklaerung, &Navigation::menueSchliessen);
    ui_.leinwandManager().instanz = menue;
    ui_.leinwandManager().einblenden();
}

void Navigation::uebungEinblenden(const Uebung& uebung, Icon& icon)
{
    // Melody and spoken title would otherwise run on into the exercise.
    melodie_.stoppen();
    titelAbbrechen();
    // One icon at a time is highlighted, across all menus. The old one is reset first, so that an
    // icon started twice in a row ends up highlighted.
    if (zuletztGestartet_)
        zuletztGestartet_->setHervorgehoben(false);
    zuletztGestartet_ = &icon;
    icon.setHervorgehoben(true);

    // For a primer text, kapitel is the number of the double page, as ortEintragen() sets it. The
    // page counts as read when its text is started, not when it is finished.
    if (liestFibeltext(uebung.leinwand, uebung.parameter))
        einstellungen_.gelesenMerken(uebung.parameter.number("kapitel"));
    const QString schluessel = flashname(uebung.leinwand, uebung.parameter);
    wechselVorbereiten(schluessel, &Navigation::uebungSchliessen);
    logoBlenden(false);

    LeinwandManager& manager = ui_.leinwandManager();
    // An exercise that ends by itself takes the same way back as one that is closed by its button.
    manager.setEnde([this] { uebungSchliessen(); });
    manager.name = uebung.leinwand;
    manager.initParameter = uebung.parameter;
    // Added after the assignment, which replaces the manager's whole parameter set.
    manager.initParameter.set(
        "gameconfigurationId",
        TavinSession::konstanten()->getGameconfigurationByFlashname(schluessel).gameconfigurationId);
    manager.einblenden();
}

void Navigation::uebungSchliessen()
{
    menueEinblenden();
    logoBlenden(true);
}

void Navigation::wechselVorbereiten(const QString& erklaerung, Rueckweg rueckweg)
{
    // Only an exercise names uebungSchliessen() as its way back, so this tells it from the menus
    // and the start page.
    zeigtUebung_ = rueckweg == &Navigation::uebungSchliessen;
    verwaltungFreigeben(sidebarVon(ui_), !zeigtUebung_);

    LeinwandManager& manager = ui_.leinwandManager();
    manager.zuruecksetzen();
    manager.dialog.erklaerung.beimEinblendenAnzeigen = !einstellungen_.dialogShown(erklaerung);
    manager.menue.drucktaster.schliessen = rueckweg != nullptr;
    // The way back of the screen before must go first, or one press of the close button would run
    // both.
    manager.off(LeinwandManager::menueSchliessen, this);
    if (rueckweg)
        manager.on(LeinwandManager::menueSchliessen, this, rueckweg);
}

void Navigation::titelAnsagen(const Uebung& uebung)
{
    const Silbentext titel = sprechtext(uebung.titel);
    ui_.tooltip().einblenden(titel);
    // Kept so that titelAbbrechen() can cut the speech short when the pointer leaves the icon or
    // the exercise starts.
    titel_ = ui_.ton().abspielen(titel.ton(), tongruppe::sprache);
}

void Navigation::titelAbbrechen()
{
    if (titel_)
        titel_->stop();
    ui_.tooltip().ausblenden();
}

void Navigation::logoBlenden(bool sichtbar)
{
    DisplayObject& logo = *menueleisteVon(ui_).schaltflaecheLogo;
    const Motion bewegung =
        sichtbar ? Motion{0, 1, 1600ms, Easing::QuadIn} : Motion{1, 0, 1s, Easing::QuadIn};
    // Visible during both fades. On the way out the logo is hidden only in the closing callback,
    // since hiding it here would leave no fade to see.
    logo.setVisible(true);
    logo.setAlpha(bewegung.from);
    logoTween_.start(
        bewegung, [&logo](double alpha) { logo.setAlpha(alpha); },
        [&logo, sichtbar] { logo.setVisible(sichtbar); });
}

} // namespace tavin
