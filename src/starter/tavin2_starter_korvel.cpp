/*
 * Runs the start as a chain: the intro plays once the object is on the stage, its end leads to the
 * configuration check, and that to the loading of the main UI or to an error panel. A failure
 * reported during loading comes back through startFailed, which uses the same panel.
 */
#include "starter/tavin2_starter_korvel.h"

#include "runtime/core/files.h"
#include "runtime/display/stage.h"
#include "session/configuration.h"
#include "session/storage_dummy.h"
#include "session/tavin_session.h"

#include <QDir>

namespace tavin {
namespace {

constexpr std::uint32_t rahmenfarbe = 0xBCDCF5;

const QString cannotStart = u" Deshalb kann das Programm nicht gestartet werden.\n\n"_s;
const QString reinstall = u"Klicken Sie jetzt auf den Daumen und führen Sie die Installation erneut durch."_s;
const QString checkDatabase =
    u"An der Datei wurde nichts verändert. Klicken Sie jetzt auf den Daumen, schließen "
    "Sie andere Fenster von Tavin und starten Sie das Programm erneut. Hilft das "
    "nicht, zeigen Sie diese Meldung bitte Ihrer Systembetreuung."_s;

// Types 1, 2 and 3 start the UI; with 0 or 4 the file counts as faulty although it could be
// parsed.
bool startsInterface(const Configuration& configuration)
{
    return configuration.programtype >= 1 && configuration.programtype <= 3;
}

} // namespace

Tavin2StarterKorvel::Tavin2StarterKorvel(std::shared_ptr<StorageConnector> storage)
{
    if (storage)
        TavinSession::storageInstance(std::move(storage));
    else if (!TavinSession::storage())
        TavinSession::storageInstance(std::make_shared<StorageDummy>());

    starter_ = add<MainStarter>("starter");
    once(event::addedToStage, this, &Tavin2StarterKorvel::videoStarten);
    starter_->drucktasterOk->on(event::click, this, [] {
        if (TavinSession::env() == TavinSession::ENV_APP)
            stage().quit();
    });
    starter_->drucktasterSchliessen->on(event::click, this, &Tavin2StarterKorvel::videoBeenden);
    // A video that cannot be played ends the intro like one that ran through, so the start goes on
    // without it.
    for (const std::string_view end : {event::complete, event::failed, event::keyUp})
        starter_->video->on(end, this, &Tavin2StarterKorvel::videoBeenden);
    starter_->video->on(event::focusOut, this, &Tavin2StarterKorvel::videoFokussieren);
}

void Tavin2StarterKorvel::videoStarten()
{
    starter_->video->play(TavinSession::getAppRootObb(u"flv/silben.flv"_s));
    videoFokussieren();
}

void Tavin2StarterKorvel::videoFokussieren()
{
    // The key that ends the intro is listened for on the video, so the video takes the focus back
    // when it loses it.
    stage().setFocus(starter_->video.get());
}

void Tavin2StarterKorvel::videoBeenden()
{
    // Several of the ending events can arrive for one intro. Only the first gets past here, or the
    // configuration would be loaded twice.
    if (!starter_->hasIntro())
        return;
    // This also drops a video that has yet to begin.
    starter_->video->stop();
    // The listeners go before the video does, so that a focusOut on its removal cannot call
    // videoFokussieren for a video no longer shown.
    starter_->video->off(this);
    starter_->removeIntro();
    konfigurationLaden();
}

void Tavin2StarterKorvel::konfigurationLaden()
{
    const auto content = files::read(Configuration::url());
    if (!content) {
        starter_->showError(u"Konfigurationsdatei fehlt"_s,
                            u"Die Konfigurationsdatei wurde nicht gefunden."_s + cannotStart + reinstall);
        return;
    }
    const auto configuration = Configuration::parse(QString::fromUtf8(*content));
    if (configuration && startsInterface(*configuration))
        uiStarten();
    else
        starter_->showError(u"Konfigurationsdatei fehlerhaft"_s,
                            u"Die Konfigurationsdatei ist fehlerhaft."_s + cannotStart + reinstall);
}

void Tavin2StarterKorvel::uiStarten()
{
    const Ladebalken::Stil stil{.position = {100, 250}};
    ladebalken_.emplace().setStil(stil);
    starter_->showLoadingGround({stil.position.x, stil.position.y, stil.breite, stil.hoehe});
    ladezustand = ladebalken_->clip();
    start("korvel", rahmenfarbe);
}

void Tavin2StarterKorvel::startFailed(Broken what, const QString& file)
{
    // A module that failed half-way may have left layers behind. Only the frame stays.
    while (childCount() > 1)
        removeChildAt(0);
    // starter_ may have been among the children just removed; its shared pointer has kept it
    // alive. With a starter, a layer and the frame on top, the loop leaves the frame, and the
    // starter goes back beneath it.
    addChildAt(starter_, 0);

    const QString named = QDir::toNativeSeparators(file) + u"\n\n"_s;
    if (what == Broken::Module)
        starter_->showError(u"Programmdatei fehlerhaft"_s,
                            u"Diese Programmdatei fehlt oder ist beschädigt."_s + cannotStart + named +
                                reinstall);
    else
        starter_->showError(u"Datenbank nicht lesbar"_s,
                            u"Diese Datei der Datenbank lässt sich nicht öffnen oder lesen."_s + cannotStart +
                                named + checkDatabase);
}

} // namespace tavin
