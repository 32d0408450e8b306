/*
 * Builds one tab menu per edition, or a single shared one if both options use the same edition,
 * and passes its clicks outward. Switching editions only changes which menu is visible and which
 * vocabulary version is in force. For a first start, begruessungVorbereiten puts a function into
 * preerklfunc that borrows the explanation dialog for the welcome text and returns it once a
 * window has closed.
 */
#include "mainui/screens/startseite.h"

#include "engine/canvas/ereignisse.h"
#include "mainui/screens/erklaerung.h"
#include "text/literals.h"

namespace tavin {

namespace {

Silbentext willkommenstext()
{
    return Silbentext(
        u"Herzlich willkommen!\n\n"
        "Sie starten die App zum ersten Mal. Bitte wählen Sie im folgenden Menü die Ausgabe der "
        "Rovoravarez aus, die zur gedruckten Ausgabe Ihres Kindes passt.\n"
        "Die Bestellnummer finden Sie auf der Rückseite der Fibel.\n"
        "Wenn Sie ohne Fibel arbeiten, können Sie die Einstellungen so belassen.\n\n"
        "Sie können später jederzeit die Ausgabe über das Optionsmenü wechseln."_s);
}

} // namespace

Startseite::Startseite(const Menuesatz& standard, const Menuesatz& foerder)
    : standard_(addNavigation(standard)),
      foerder_(foerder.ausgabe() == standard.ausgabe() ? standard_ : addNavigation(foerder))
{
    setName("startseite");
    erklaerungSetzen(*this, "Tavin2ModulUiKorvel_sound1003bClass", 3);
    setFoerder(false);
}

Startseite::Navigation Startseite::addNavigation(const Menuesatz& satz)
{
    const auto menue = add<Reitermenue>(std::string(ausgabeName(satz.ausgabe())) + "_dsmenu", satz.seiten());
    menue->on(Reitermenue::reiterGewaehlt, this, [this] { dispatch(Reitermenue::reiterGewaehlt); });
    // The count is raised before it is captured, so the first icon reports page 1. beiSeitenwahl
    // is looked up at the click, so it may be set after construction but not later than that:
    // calling an empty std::function throws.
    for (int seite = 0; const auto& icon : menue->icons())
        icon->on(Icon::klick, this, [this, nummer = ++seite] { beiSeitenwahl(nummer); });
    return {menue, vokabularVersion(satz.ausgabe())};
}

void Startseite::init(const LaunchParameters& /*parameter*/)
{
    if (!std::exchange(sidebarGezeigt_, true))
        StarterBasis::instance()->dispatch(StarterBasis::showsidebar);
    initBeendet();
}

void Startseite::setFoerder(bool foerder)
{
    const Navigation& gewaehlt = foerder ? foerder_ : standard_;
    // The menus themselves are compared, not the flag: if both editions share one menu, neither
    // pass hides it.
    for (const auto& menue : {standard_.menue, foerder_.menue})
        menue->setVisible(menue == gewaehlt.menue);
    StarterBasis::values().currentList_version = gewaehlt.version;
}

void Startseite::hervorheben(int seite)
{
    standard_.menue->hervorheben(seite);
    foerder_.menue->hervorheben(seite);
}

void Startseite::begruessungVorbereiten(std::function<void()> optionenZeigen)
{
    preerklfunc = [this, optionenZeigen = std::move(optionenZeigen)] {
        begruessen();
        optionenZeigen();
    };
}

void Startseite::begruessen()
{
    ErklaerungProxy& erklaerung = dialog()->erklaerung;
    // Copies the dialog's own text before it is overwritten below. Clearing preerklfunc limits the
    // welcome to one showing, and the event goes out last, when the text is back in place.
    once(ereignis::fensterAusblenden, this, [this, eigener = erklaerung.text] {
        dialog()->erklaerung.text = eigener;
        preerklfunc = nullptr;
        dispatch(ereignis::preerklfuncBeendet);
    });
    erklaerung.text = willkommenstext();
    erklaerung.einblenden();
}

} // namespace tavin
