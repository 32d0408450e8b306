#pragma once

#include "engine/dialog/dialog_taster.h"
#include "engine/layers/blende.h"
#include "runtime/media/sound.h"
#include "runtime/modules/class_registry.h"
#include "session/launch_parameters.h"
#include "text/silbentext.h"

namespace tavin {

/// How the next canvas is shown.
struct LeinwandEinstellungen {
    struct EinDialog {
        Silbentext text;
        Blende blende;
        DialogTaster drucktaster{.ok = true, .schliessen = false};
    };
    struct Erklaerung : EinDialog {
        /// Whether the canvas's explanation is due when the canvas is shown.
        bool beimEinblendenAnzeigen = true;
    };
    /// A canvas brings its own dialogs, so the manager reads none of this but the flag above.
    struct Dialoge {
        Erklaerung erklaerung{{Silbentext(u"Erklärungstext zur Leinwand..."_s)}};
        EinDialog formfehler{Silbentext(u"Formfehlertext zur Leinwand..."_s)};
        EinDialog hilfe1{Silbentext(u"Hilfe1text zur Leinwand..."_s)};
    };
    struct Seitenleiste {
        bool anzeigen = true;
        struct {
            bool beenden = true;
        } drucktaster;
    };
    struct Menuetasten {
        bool nochmalSprechen = false;
        bool ok = false;
        bool reload = false;
        bool schliessen = true;
        bool ton = false;

        /// The flag of "ns", "ok", "rl", "sl" or "tn". Any other name is a ContractError.
        bool& operator[](std::string_view kurzname);
    };
    struct Menueleiste {
        bool anzeigen = true;
        Menuetasten drucktaster;
    };

    /// The canvas. Without one, the module `name` is loaded from "modul/leinwand".
    std::shared_ptr<DisplayObject> instanz;
    std::string name;
    LaunchParameters initParameter;
    /// The cover that hides the change of canvas.
    Blende blende;
    Dialoge dialog;
    Seitenleiste hauptmenue;
    Menueleiste menue;
};

/// Kept for a UI module that asks before a canvas is broken off. The engine calls none of them.
struct AbbruchFunktionen {
    std::function<void()> funktion = [] {};
    struct {
        std::function<void()> ok;
        std::function<void()> schliessen;
    } dialog;
};

/// The design's evaluation symbol, which canvases read through their function table.
struct AuswertungsEinstellungen {
    /// Makes a Clip: frame 1 wrong, 2 correction, 3 right.
    ClassRegistry::Factory bild;
    std::shared_ptr<Sound> tonFalsch = std::make_shared<Sound>();
    std::shared_ptr<Sound> tonKorrektur = std::make_shared<Sound>();
    std::shared_ptr<Sound> tonRichtig = std::make_shared<Sound>();
};

} // namespace tavin
