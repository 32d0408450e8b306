#pragma once

#include "text/silbentext.h"

#include <memory>
#include <string>

namespace tavin {

class DisplayObject;

/// One dialog, as a canvas describes it.
struct Leinwand_dialogDaten {
    struct Taster {
        bool anzeigen = false;
    };

    /// The words, their colours, and the recordings that are spoken when the dialog shows.
    Silbentext text;
    /// 1 and 2 give the large bubble, 3 and 4 the middle one, 5 and 6 the small one; an odd code has
    /// 16-point text and an even one 24-point. Digits in front set the size: 141 is large with 14 points.
    int groesse = 1;
    struct {
        std::string name; ///< "Sil" or "Ben". Any other name shows no speaker.
    } sprecher;
    struct {
        Taster hilfe;
        Taster ok{true};
        Taster schliessen;
    } drucktaster;
};

/// What a canvas shows in the window layer.
struct Leinwand_fensterDaten {
    std::shared_ptr<DisplayObject> inhalt;
};

} // namespace tavin
