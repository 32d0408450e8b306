/*
 * Starts the user interface and connects its parts. start requests the pupil's records and
 * returns; startAsync goes on when all are loaded, wiring the controls before it applies the
 * settings and shows the start page. The options window is made once and kept:
 * optionsmenueAnzeigen fills it from the settings, and its OK button leads to optionenUebernehmen,
 * which writes the choices back.
 */
#include "mainui/tavin2_modul_ui_korvel.h"

#include "engine/controls/ereignisse.h"
#include "engine/controls/symbole.h"
#include "mainui/rahmen.h"
#include "mainui/screens/gestaltung.h"
#include "mainui/screens/optionsfenster.h"
#include "runtime/core/class_wide.h"
#include "runtime/display/stage.h"
#include "runtime/media/sound.h"
#include "runtime/modules/class_registry.h"
#include "runtime/modules/module.h"
#include "session/starter_basis.h"
#include "session/tavin_session.h"
#include "text/literals.h"

namespace tavin {

namespace {

/// The cover is there at once, and lifts slowly.
constexpr Blende ersteBlende{.raus = 1, .rein = 0, .farbe = 0x5091BA};

} // namespace

Tavin2ModulUiKorvel::Tavin2ModulUiKorvel()
    : optionsfenster_(std::make_shared<Optionsfenster>(ausgabeNamens(StarterBasis::values().standard_version),
                                                       ausgabeNamens(StarterBasis::values().foerder_version)))
{
    classWide<Watch<Tavin2ModulUiKorvel>>() = this;
    optionsfenster_->setName("optionsfenster");
    optionsfenster_->drucktasterOk().on(event::click, this, &Tavin2ModulUiKorvel::optionenUebernehmen);
    setKlatschsilbierung(true);
}

Tavin2ModulUiKorvel* Tavin2ModulUiKorvel::instance()
{
    return classWide<Watch<Tavin2ModulUiKorvel>>().get();
}

Leinwand& Tavin2ModulUiKorvel::aktuelleLeinwand() const
{
    // The cast to a reference throws std::bad_cast if the current screen is not a Leinwand. A
    // current screen must exist.
    return dynamic_cast<Leinwand&>(*ebenen().leinwand->aktuell());
}

void Tavin2ModulUiKorvel::start()
{
    // The storage must exist by now, as it is used unchecked. The warning and the listener for
    // allLoaded are in place before the two requests go out, so neither a refusal nor the answer
    // can be missed.
    StorageConnector& storage = *TavinSession::storage();
    speicherwarnung_.emplace(storage, *this, navigation_);
    storage.once(StorageConnector::allLoaded, this, &Tavin2ModulUiKorvel::startAsync);
    TavinSession::refreshKonstanten();
    TavinSession::refreshVariablen();
}

void Tavin2ModulUiKorvel::startAsync()
{
    sidebarEinrichten();
    menueleisteEinrichten();
    dialogManager().sprecher.registrieren("Ben", classRegistry().create<Sprecherbild>(symbol::sprecherBen));
    dialogManager().sprecher.registrieren("Sil", classRegistry().create<Sprecherbild>(symbol::sprecherSil));

    // The order matters: the configuration first sets the installation's default options, and
    // loadParameter keeps the options in force for a pupil without a readable record. The other
    // way round, the defaults would overwrite the pupil's own choices.
    konfigurationAnwenden();
    loadParameter();

    // Has to come before the start page is shown, since the welcome is tied to its next showing.
    if (StarterBasis::useSoftKeyboard() && TavinSession::storage()->isInitial())
        navigation_.startseite().begruessungVorbereiten([this] { optionsmenueAnzeigen(); });
    navigation_.startseiteEinblenden(ersteBlende);
}

void Tavin2ModulUiKorvel::sidebarEinrichten()
{
    const Tavin2SidebarKorvel& sidebar = sidebarVon(*this);
    sidebar.drucktasterOptionen->on(event::click, this, &Tavin2ModulUiKorvel::optionsmenueAnzeigen);
    sidebar.drucktasterBenutzerwechsel->on(event::click, &lehrertools_,
                                           &LehrertoolHost::benutzerwechselFensterAnzeigen);
    sidebar.drucktasterSchuelerauswertung->on(event::click, &lehrertools_,
                                              &LehrertoolHost::schuelerauswertungFensterAnzeigen);
    // Everything was saved when it changed.
    sidebar.drucktasterBeenden->on(event::click, this, [] { stage().quit(); });

    const bool installiert = TavinSession::env() == TavinSession::ENV_APP;
    // Changing the user needs the installed application. The button to quit is also hidden where a
    // soft keyboard is used.
    sidebar.drucktasterBenutzerwechsel->setVisible(installiert);
    sidebar.drucktasterBeenden->setVisible(installiert && !StarterBasis::useSoftKeyboard());
}

void Tavin2ModulUiKorvel::menueleisteEinrichten()
{
    setBenutzername(TavinSession::konstanten()->screenname);
    ebenen().menue->on(kurz::schaltflaecheLogo, &impressum_, &Impressum::einblenden);

    Drucktaster* ton = menueleisteVon(*this).drucktasterTon.get();
    starter().on(StarterBasis::drucktasterTonDeaktivieren, ton, &Drucktaster::deaktivieren);
    starter().on(StarterBasis::drucktasterTonAktivieren, ton, &Drucktaster::aktivieren);
}

void Tavin2ModulUiKorvel::konfigurationAnwenden()
{
    // The starter has just read the same file. Should it be gone now, the defaults will do.
    konfiguration_ = Configuration::read().value_or(konfiguration_);
    // Types 2 and above always open the primer text first; this is separate from the option menue,
    // which vorgaben sets below.
    navigation_.setFibeltextImmerZuerst(konfiguration_.programtype > 1);
    einstellungen_.setOptionen(Optionen::vorgaben(konfiguration_.programtype, konfiguration_.edition));
}

/// A long name gets smaller, and one that is still too long ends in "…", instead of being cut off
/// in the middle of a letter.
void Tavin2ModulUiKorvel::setBenutzername(const QString& name)
{
    constexpr double groesse = 14;
    constexpr double kleinsteGroesse = 10;
    Container& menueleiste = menueleisteVon(*this);
    // The label is made with the first name and reused for later ones.
    auto schild = menueleiste.child<Container>("benutzername");
    if (!schild) {
        schild = menueleiste.add<Container>("benutzername");
        schild->setPosition(30, 570);
        schild->add<TextField>(
            "tf", QSizeF(123, 22),
            TextFormat{.size = groesse, .color = gestaltung::tinte, .align = Align::Center});
    }
    auto& feld = *schild->child<TextField>("tf");
    TextFormat format = feld.defaultFormat();
    // The field's default format still has the size found for the previous name, so a short name
    // after a long one must start again from full size.
    format.size = groesse;
    const auto zeigen = [&](const QString& text) {
        feld.setDefaultFormat(format);
        feld.setText(text.isEmpty() ? u" "_s : text);
    };
    zeigen(name);
    // Goes down in steps of half a point: 14, 13.5 and so on to 10, at most eight steps. The text
    // is set again each time, so that the next measurement sees the new size.
    while (!feld.textFits() && format.size > kleinsteGroesse) {
        format.size -= 0.5;
        zeigen(name);
    }
    // Takes one more character off the end each time. "Anna Lena" becomes "Anna Len…", and later
    // "Anna…" rather than "Anna …", because the space is trimmed. It ends at the latest with the
    // first character and "…", even if that does not fit.
    for (QString gekuerzt = name; !feld.textFits() && gekuerzt.size() > 1;) {
        gekuerzt.chop(1);
        zeigen(gekuerzt.trimmed() + u"…"_s);
    }
}

void Tavin2ModulUiKorvel::loadParameter()
{
    // The last page on offer is passed along so that a remembered page beyond it is dropped.
    einstellungen_.loadParameter(navigation_.letzteSeite());
}

void Tavin2ModulUiKorvel::optionsmenueAnzeigen()
{
    lehrertools_.verlassen();
    // Filled anew at each opening, so choices that were not confirmed last time do not reappear.
    optionsfenster_->setOptionen(einstellungen_.optionen());
    aktuelleLeinwand().fenster().einblenden({optionsfenster_});
}

void Tavin2ModulUiKorvel::optionenUebernehmen()
{
    ton().abspielen({classRegistry().create<Sound>(symbol::tonKlick)}, tongruppe::bedienung);
    // The options are put in force before saving, because saveParameter writes the record as it
    // then stands. Listeners to the change therefore hear of it before it is stored.
    einstellungen_.setOptionen(optionsfenster_->optionen());
    einstellungen_.saveParameter();
    // Through the start page, whichever canvas is shown: its welcome waits to hear of this.
    navigation_.startseite().fenster().ausblenden();
}

} // namespace tavin

TAVIN_MODULE(tavin::makeMainObject<tavin::Tavin2ModulUiKorvel>)
