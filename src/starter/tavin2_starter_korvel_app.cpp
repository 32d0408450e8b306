/*
 * Completes the starter with the SQLite storage and, once on the stage, with zoom for the desktop
 * or sidebar gestures for the tablet.
 */
#include "starter/tavin2_starter_korvel_app.h"

#include "runtime/display/stage.h"
#include "storage/storage_sqlite.h"

namespace tavin {

Tavin2StarterKorvel_App::Tavin2StarterKorvel_App() : Tavin2StarterKorvel(std::make_shared<StorageSQLite>())
{
    setUseSoftKeyboard(false);
    configsetup("tabletapp");
    after(1ms, this, [this] { setUpDisplay(); });
}

void Tavin2StarterKorvel_App::setUpDisplay()
{
    // The starter may not be on the stage when the delayed call comes.
    if (!isOnStage())
        return;
    if (useSoftKeyboard())
        gestures_.emplace(*this);
    else
        zoom_.emplace(*this, stage().screenSize());
    stage().setFullScreen(true);
}

} // namespace tavin
