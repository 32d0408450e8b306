/*
 * Brings a UI module onto the screen and keeps the settings that modules share. start() puts the
 * loading clip and the frame in place and begins the load; showProgress() moves the clip on, and
 * runModule() checks the loaded object, clears the loading clip away and calls init(). A failed
 * load, a main object of the wrong kind or an exception from init() goes through fail() to
 * startFailed(). The static functions read and write one class-wide set of values, so they need no
 * starter.
 */
#include "session/starter_basis.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/errors.h"
#include "runtime/core/files.h"
#include "runtime/core/trace.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/modules/module_loader.h"
#include "session/startable_module.h"
#include "session/tavin_session.h"

namespace tavin {
namespace {

// Going to frame 1 first gives a clip without the label a defined place to rest, instead of the
// frame it happened to show.
void gotoLabelIfExists(Clip& clip, const std::string& label)
{
    clip.gotoAndStop(1);
    if (clip.frameOf(label)) {
        trace(QString::fromStdString(clip.name() + " go to " + label));
        clip.gotoAndStop(label);
    }
}

/// Covers whatever sticks out of the stage's area, as far again as the area is wide and high.
void drawFrame(Graphics& graphics, const QColor& colour)
{
    // For 800 x 600 the top and bottom strips are 2400 x 600 and the side pieces 800 x 600. They
    // meet without overlapping and leave the middle open.
    const double width = stageArea.width();
    const double height = stageArea.height();
    graphics.drawRect({-width, -height, 3 * width, height}, colour);
    graphics.drawRect({-width, 0, width, height}, colour);
    graphics.drawRect({width, 0, width, height}, colour);
    graphics.drawRect({-width, height, 3 * width, height}, colour);
}

} // namespace

StarterBasis::StarterBasis()
{
    // A second starter takes this slot over, and instance() no longer finds the first.
    classWide<Watch<StarterBasis>>() = this;
}

// Defined here because the header only declares ModuleLoader, and unique_ptr needs the complete
// type to delete it.
StarterBasis::~StarterBasis() = default;

StarterBasis* StarterBasis::instance()
{
    return classWide<Watch<StarterBasis>>().get();
}

StarterBasis::Values& StarterBasis::values()
{
    return classWide<Values>();
}

void StarterBasis::configsetup(std::string_view setup)
{
    if (setup != "tabletapp")
        return;
    Values& shared = values();
    shared.standard_version = "standard_2015";
    shared.foerder_version = "standard";
    shared.altFramename_version = "standard_2015";
    shared.allGamesNameSchuelerauswertung = "allGames_2015_nofoerder";
    shared.allGamesNameSchuelerauswertung_foerder = "allGames_nofoerder";
    shared.allChaptersNameSchuelerauswertung = "allChapters_2015";
    shared.allChaptersNameSchuelerauswertung_foerder = "allChapters";
}

void StarterBasis::setUseSoftKeyboard(bool use)
{
    // The choice is stored even off the stage; only the change of scale mode needs one.
    values().useSoftKeyboard = use;
    if (!use && isOnStage())
        stage().setScaleMode(Stage::ScaleMode::NoScale);
}

std::string StarterBasis::getAllGamesNameSchuelerauswertung(bool isFoerder)
{
    return isFoerder ? values().allGamesNameSchuelerauswertung_foerder
                     : values().allGamesNameSchuelerauswertung;
}

std::string StarterBasis::getAllChaptersNameSchuelerauswertung(bool isFoerder)
{
    return isFoerder ? values().allChaptersNameSchuelerauswertung_foerder
                     : values().allChaptersNameSchuelerauswertung;
}

void StarterBasis::gotoAltFramenameVersionIfExists(Clip& clip)
{
    gotoLabelIfExists(clip, values().altFramename_version);
}

void StarterBasis::gotoOptmenueFramenameVersionIfExists(Clip& clip)
{
    // With the default values the label is "standard_foerder"; after configsetup("tabletapp") it
    // is "standard_2015_standard".
    gotoLabelIfExists(clip, values().standard_version + '_' + values().foerder_version);
}

void StarterBasis::start(std::string_view ui, std::uint32_t rahmenfarbe)
{
    if (!ladezustand)
        throw ContractError(u"the starter has no loading clip"_s);
    ladezustand->gotoAndStop(1);
    // The clip goes in before the frame and so lies below it. runModule() relies on this order
    // when it removes children from the bottom.
    addChild(ladezustand);
    drawFrame(add<Shape>("rahmen")->graphics(), rgb(rahmenfarbe));

    const QString folder = TavinSession::appRoot() + u"modul/aui/"_s;
    // Kept for the failure reports; the loader gets the folder and the name instead.
    moduleFile_ = files::localPath(folder + QString::fromUtf8(ui) + u".so"_s);
    loader_ = std::make_unique<ModuleLoader>();
    // The handlers are registered before load(), so that no event sent during that call is missed.
    loader_->on(event::progress, this, &StarterBasis::showProgress);
    loader_->on(event::complete, this, &StarterBasis::runModule);
    loader_->on(event::failed, this,
                [this](const TextEvent& failure) { fail(Broken::Module, moduleFile_, failure.text); });
    loader_->load(folder, ui);
}

void StarterBasis::showProgress(const ProgressEvent& progress)
{
    // An unknown or zero total would mean a division by zero, so the clip then stays where it is.
    // Otherwise 50 of 200 bytes give frame 26, and all 200 give frame 101.
    if (progress.bytesTotal > 0)
        ladezustand->gotoAndStop(static_cast<int>(1 + progress.bytesLoaded * 100 / progress.bytesTotal));
}

void StarterBasis::runModule()
{
    // The loaded object is held as another type, so only the cast tells whether it is also a
    // StartableModule. It gives null if not.
    auto* module = dynamic_cast<StartableModule*>(loader_->content().get());
    if (!module) {
        fail(Broken::Module, moduleFile_, u"not a UI module"_s);
        return;
    }
    // Removes from the bottom until only the topmost child, the frame, is left. The clip itself
    // lives on in `ladezustand` and is passed to init().
    while (childCount() > 1)
        removeChildAt(0);
    try {
        module->init(*this, std::bind_front(&StarterBasis::addChildAt, this), ladezustand);
    } catch (const StorageError& error) {
        // StorageError is also a std::exception, so its handler must stay first; after the general
        // one it would never be reached, and a database failure would be reported as a broken
        // module.
        fail(Broken::Database, error.file(), QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        fail(Broken::Module, moduleFile_, QString::fromUtf8(error.what()));
    }
}

void StarterBasis::fail(Broken what, const QString& file, const QString& reason)
{
    // startFailed() is not given the reason, so it is traced here.
    trace(u"E R R O R : "_s + reason);
    startFailed(what, file);
}

} // namespace tavin
