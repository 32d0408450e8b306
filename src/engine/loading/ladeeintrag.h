#pragma once

#include "runtime/media/sound.h"
#include "runtime/modules/class_registry.h"
#include "runtime/modules/module_loader.h"

namespace tavin {

/// What is known of one module or sound that was asked for by name.
struct Ladeeintrag : EventDispatcher {
    static constexpr std::string_view modulIstGeladen = "ModulIstGeladen";
    /// The status is back at MODUL_SOLL_GELADEN_WERDEN, so the next request tries again.
    static constexpr std::string_view modulIstGescheitert = "ModulIstGescheitert";

    enum class Status { MODUL_SOLL_GELADEN_WERDEN = 1, MODUL_WIRD_GELADEN, MODUL_IST_GELADEN };

    Status status = Status::MODUL_SOLL_GELADEN_WERDEN;
    qint64 bytesLoaded = 0;
    qint64 bytesTotal = 0;

    // One of these three is set by the load.
    std::shared_ptr<DisplayObject> instanz;
    std::shared_ptr<Sound> ton;
    ClassRegistry::Factory klasse;

    ModuleLoader datei;
};

} // namespace tavin
