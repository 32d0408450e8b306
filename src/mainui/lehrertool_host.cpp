/*
 * Shows two views of one loaded module, the user management and the pupils' results, in the window
 * of the current canvas. The first request starts the load. The module and then its application
 * report complete, after which the view asked for last is shown, unless an exercise is running.
 * From then on application_ is set and anzeigen() shows a view at once. verlassen() takes the
 * module off the screen and reloads the user's data if the user management was showing.
 */
#include "mainui/lehrertool_host.h"

#include "mainui/rahmen.h"
#include "mainui/tavin2_modul_ui_korvel.h"
#include "runtime/core/trace.h"
#include "session/starter_basis.h"
#include "session/tavin_session.h"
#include "session/teacher_tools.h"

namespace tavin {

namespace {

/// Program type 1 is for use at home.
constexpr int kinderZuHause = 3;

} // namespace

LehrertoolHost::LehrertoolHost(Tavin2ModulUiKorvel& ui) : ui_(ui)
{
    toolmoduleLoader_.on(event::complete, this, &LehrertoolHost::toolmoduleInstanciated);
}

void LehrertoolHost::anzeigen(Ansicht ansicht)
{
    // Stored before the check, so that a request made during the load replaces the view that is
    // waiting.
    toolmoduleToShow_ = ansicht;
    if (!application_) {
        // The flag is never reset, so each host starts the load once, however often a view is
        // asked for.
        if (!std::exchange(ladenBegonnen_, true))
            toolmoduleLoader_.load(TavinSession::appRoot() + u"modul/aui"_s, TeacherToolsModule::fileName);
        return;
    }

    // Must come before the new view is filled. On a change from the user management to the results
    // it reloads the records, from which auswertungUebergeben() takes the name.
    verlassen();
    if (ansicht == Ansicht::Benutzerverwaltung) {
        application_->refreshBW();
    } else {
        auswertungUebergeben();
        application_->refreshSA();
    }
    fenster().einblenden({toolmodule_});
    zeigtBenutzerverwaltung_ = ansicht == Ansicht::Benutzerverwaltung;
}

void LehrertoolHost::toolmoduleInstanciated()
{
    // Content of another type gives null here. Then application_ stays null and no view is ever
    // shown.
    toolmodule_ = std::dynamic_pointer_cast<TeacherToolsModule>(toolmoduleLoader_.content());
    if (toolmodule_)
        toolmodule_->once(event::applicationComplete, this, &LehrertoolHost::toolmoduleApplicationComplete);
}

void LehrertoolHost::toolmoduleApplicationComplete()
{
    StorageConnector* storage = TavinSession::storage();
    application_ = toolmodule_->application();
    application_->showItems = ui_.konfiguration().programtype == 1 ? kinderZuHause : 0;
    application_->usersRenamable = !ui_.konfiguration().lehrertool;
    // The function objects hold the bare storage pointer, so the storage must live for as long as
    // the tools may call them.
    application_->getUsers = std::bind_front(&StorageConnector::getUsers, storage);
    application_->setUserActive = std::bind_front(&StorageConnector::setUserActive, storage);
    application_->saveUsers = std::bind_front(&StorageConnector::saveUsers, storage);
    application_->useSoftKeyboard = StarterBasis::useSoftKeyboard();

    application_->on(event::closeBW, this,
                     [this] { schliessen(*sidebarVon(ui_).drucktasterBenutzerwechsel); });
    application_->on(event::closeSA, this,
                     [this] { schliessen(*sidebarVon(ui_).drucktasterSchuelerauswertung); });
    // The window also goes without a word from the tools, when the user turns to another program.
    ui_.ebenen().fenster->on(Ebene::ausblendenBeendet, this, &LehrertoolHost::verlassen);

    // The child may have been quicker than the disk.
    if (!ui_.zeigtUebung())
        anzeigen(toolmoduleToShow_);
}

// Runs before every showing of the results and not once at set-up, because the active pupil and
// the foerder option can change in between.
void LehrertoolHost::auswertungUebergeben()
{
    StorageConnector* storage = TavinSession::storage();
    const bool foerder = ui_.einstellungen().optionen().foerder;
    application_->username = TavinSession::konstanten()->screenname;
    application_->getTotalResults = std::bind_front(&StorageConnector::getTotalResults, storage);
    application_->getGameResults = std::bind_front(&StorageConnector::getGameResults, storage);
    application_->getGameDetails = std::bind_front(&StorageConnector::getGameDetails, storage);
    application_->allGamesName =
        QString::fromStdString(StarterBasis::getAllGamesNameSchuelerauswertung(foerder));
    application_->allChaptersName =
        QString::fromStdString(StarterBasis::getAllChaptersNameSchuelerauswertung(foerder));
}

void LehrertoolHost::schliessen(Drucktaster& taster)
{
    // Cleaning up is left to verlassen(), which is subscribed to the end of the window layer's
    // fade.
    fenster().ausblenden();
    taster.aktivieren();
}

void LehrertoolHost::verlassen()
{
    // Merely hidden, the tools would keep the keyboard's focus.
    if (toolmodule_)
        toolmodule_->removeFromParent();
    // Cleared as it is read, so a second call for the same showing does not load the user again.
    if (std::exchange(zeigtBenutzerverwaltung_, false))
        benutzerNeuLaden();
}

void LehrertoolHost::benutzerNeuLaden()
{
    // If either refresh throws, the name is emptied and loadParameter() is not reached.
    try {
        TavinSession::refreshKonstanten();
        TavinSession::refreshVariablen();
    } catch (const StorageError& fehler) {
        trace(QString::fromUtf8(fehler.what()));
        // No name is better than another child's.
        return ui_.setBenutzername({});
    }
    ui_.setBenutzername(TavinSession::konstanten()->screenname);
    ui_.loadParameter();
}

FensterProxy& LehrertoolHost::fenster() const
{
    // Looked up on each call, because the current canvas can change between two calls.
    return ui_.aktuelleLeinwand().fenster();
}

} // namespace tavin
