#pragma once

#include "text/silbentext.h"

#include <string>

namespace tavin {

/// What one dialog shows and says.
struct DialogInhalt {
    struct Tasten {
        bool ok = true;
        bool hilfe = false;
        bool schliessen = false;
    };

    Silbentext text;
    Tasten drucktaster;
    std::string sprecher; ///< A name in the SprecherRegister.
    int groesse = 1;      ///< The frame's size code.
};

} // namespace tavin
