/*
 * Leads from the query for the expansion files to the running starter. handleStatus() either goes
 * on to init() and go(), or starts a download whose completion leads to a new query. Failures end
 * in showFailure(), which offers the retry button but leaves the listeners in place, so a late
 * answer still moves things on. silence_ and pinwheel_ run while an answer is awaited, and go()
 * stops them when the starter takes over.
 */
#include "tablet/main_android.h"

#include "engine/controls/button_symbols.h"
#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "runtime/display/artwork.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"
#include "session/loading_clip.h"
#include "session/starter_basis.h"
#include "session/tavin_session.h"

namespace tavin {
namespace {

constexpr int patchVersion = 1;
constexpr std::string_view starterModule = "Tavin2StarterKorvel_App";
constexpr QPointF retryPosition{373, 250};

const QString downloading = u"Programmdaten herunterladen"_s;
const QString notDownloaded = u"Programmdaten konnten nicht heruntergeladen werden"_s;

} // namespace

Main_android::Main_android(std::unique_ptr<ExpansionFiles> expansionFiles)
    : expansionFiles_(std::move(expansionFiles))
{
    stage().enableSwipes();

    add<Artwork>("hintergrund", u"starter/hintergrund"_s);
    preloader_ = add<Tavin2ModulLadezustand_swc>("preloader");
    showTexts(u"Programmdaten prüfen"_s, u"Daten suchen"_s);

    retryButton_ = addDrucktaster(*this, "retryButton", symbol::reload, retryPosition);
    // Equal margins on both sides leave the button the stage width less twice x: a stage 1000 wide
    // would leave 1000 - 746 = 254, which the scale makes out of buttonSize.
    retryButton_->setScale((stageArea.width() - 2 * retryPosition.x()) / buttonSize); // Centres it.
    retryButton_->setVisible(false);
    retryButton_->on(event::click, this, &Main_android::queryStatus);

    loader_.on(event::complete, this, &Main_android::go);
    loader_.on(event::failed, this, &Main_android::showStarterFailure);

    expansionFiles_->on(ExpansionFiles::statusReport, this, &Main_android::handleStatus);
    // Progress during the first query only renews the wait. Its texts are shown once a download
    // begins, when handleProgress() joins this listener.
    expansionFiles_->on(ExpansionFiles::progressReport, this, &Main_android::awaitAnswer);
    expansionFiles_->on(event::failed, this, &Main_android::showDownloadFailure);
    guarded([this] {
        if (!expansionFiles_->isSupported())
            trace(u"Expansion files are not supported"_s);
    });
    queryStatus();
}

QString Main_android::getFileUrl(const QString& path, std::string_view obb) const
{
    using enum ExpansionFiles::File;
    return expansionFiles_->fileUrl(path, obb == "main" ? Main : obb == "patch" ? Patch : Any);
}

void Main_android::queryStatus()
{
    awaitAnswer();
    guarded([this] { expansionFiles_->queryStatus(obbVersion, patchVersion); });
}

void Main_android::handleStatus(const ExpansionFiles::Status& status)
{
    trace(status.text);
    if (status.mainFilePresent) {
        silence_.stop();
        preloader_->tf2->setText(u"Daten gefunden"_s);
        // The timer lets the service's report return before init() begins to load.
        startDelay_.start(1ms, [this] { init(); });
        return;
    }
    showTexts(downloading, u"Verbindung aufbauen"_s);
    expansionFiles_->on(ExpansionFiles::progressReport, this, &Main_android::handleProgress);
    expansionFiles_->on(ExpansionFiles::stateReport, this, &Main_android::handleState);
    awaitAnswer();
    guarded([this] { expansionFiles_->startDownload(); });
}

void Main_android::handleProgress(const ExpansionFiles::Progress& progress)
{
    showTexts(downloading, progress.percentage + u" geschätzte Restdauer: "_s + progress.timeRemaining);
}

void Main_android::handleState(const ExpansionFiles::StateChange& change)
{
    retryButton_->setVisible(false);
    // Has to precede the switch, since the failure cases stop the timers that it starts.
    awaitAnswer();
    switch (change.state) {
    case ExpansionFiles::State::Completed:
        // Names the method so that awaitAnswer() stays on the same report for the query that
        // follows. That query, not the end of the download, decides whether the file is there.
        expansionFiles_->off(ExpansionFiles::progressReport, this, &Main_android::handleProgress);
        expansionFiles_->off(ExpansionFiles::stateReport, this);
        return queryStatus();
    case ExpansionFiles::State::NoInternet:
        return showFailure(notDownloaded, u"Keine Internetverbindung verfügbar."_s);
    case ExpansionFiles::State::Failed:
        return showDownloadFailure();
    case ExpansionFiles::State::Paused:
        return expansionFiles_->resumeDownload();
    case ExpansionFiles::State::Other:
        return;
    }
}

void Main_android::init()
{
    showTexts(u"Anwendung starten"_s, {});
    loader_.load(TavinSession::appRoot(), starterModule);
}

void Main_android::go()
{
    // The cast gives null if the loaded content is no StarterBasis, and the user then sees the
    // same failure as for a module that did not load.
    const auto starter = std::dynamic_pointer_cast<StarterBasis>(loader_.content());
    if (!starter)
        return showStarterFailure();

    // An impatient finger may have left queries under way. Their answers must not start a second starter.
    expansionFiles_->off(this);
    startDelay_.stop();
    silence_.stop();
    pinwheel_.stop();
    removeAllChildren();

    // Placing the starter starts the intro, which lies in the expansion file.
    starter->setUseSoftKeyboard(true);
    StarterBasis::configsetup("tabletapp");
    // Bound to this object, which therefore has to outlive the starter's use of it.
    starter->getFileUrl = std::bind_front(&Main_android::getFileUrl, this);
    starter->setName("stt");
    addChild(starter);
    starter->dispatch(exstart);
}

void Main_android::showTexts(const QString& upper, const QString& lower)
{
    preloader_->tf1->setText(upper);
    preloader_->tf2->setText(lower);
}

void Main_android::showFailure(const QString& upper, const QString& lower)
{
    silence_.stop();
    pinwheel_.stop();
    showTexts(upper, lower);
    retryButton_->setVisible(true);
}

void Main_android::showDownloadFailure()
{
    showFailure(notDownloaded, u"Fehler beim Herunterladen"_s);
}

void Main_android::showStarterFailure()
{
    showFailure(u"Anwendung konnte nicht gestartet werden"_s,
                u"Eine Programmdatei fehlt oder ist beschädigt."_s);
}

/// The pinwheel turns for as long as it is the service's turn, and stands still when it is the user's.
void Main_android::awaitAnswer()
{
    // Each sign of life sets the 30 seconds going anew.
    silence_.start(patience, [this] {
        showFailure(u"Programmdaten konnten nicht geladen werden"_s, u"Keine Antwort erhalten."_s);
    });
    if (!pinwheel_.isRunning()) {
        // Turns through all frames but the last: with 13 frames, 11 % 12 + 1 gives 12, and 12 % 12
        // + 1 gives 1 again. The clip needs at least two frames, or the remainder would divide by
        // zero.
        pinwheel_.startEveryFrame([this] {
            preloader_->gotoAndStop(preloader_->currentFrame() % (preloader_->totalFrames() - 1) + 1);
        });
    }
}

} // namespace tavin
