#pragma once

#include "runtime/display/clip.h"

namespace tavin {

class DialogProxy;
class LeinwandFunktionen;

/// Base of the UI module, of every frame and of every canvas.
///
/// The canvas proxies reach their canvas only through these three functions. A module that is no canvas
/// answers that no call is allowed, and that it has neither a function table nor a dialog proxy.
class Modul : public Clip {
public:
    /// Whether the module may now call the entry `eintrag` of its function table.
    /// `innererName` is what the trace calls it.
    virtual bool uiLwFnCkIt(std::string_view /*eintrag*/, std::string_view /*innererName*/ = {}) const
    {
        return false;
    }
    virtual LeinwandFunktionen* uiLwFnIt() const { return nullptr; }
    virtual DialogProxy* dialog() { return nullptr; }

    /// The checked call: the function table if this entry may be called now, else null.
    LeinwandFunktionen* tabelleFuer(std::string_view eintrag, std::string_view innererName = {}) const
    {
        return uiLwFnCkIt(eintrag, innererName) ? uiLwFnIt() : nullptr;
    }
};

} // namespace tavin
