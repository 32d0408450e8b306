#pragma once

#include "runtime/core/object.h"
#include "runtime/time/timer.h"

namespace tavin {

class Navigation;
class StorageConnector;
class UiModul;

/// Says once in a run that the storage has refused a write. So as to break nothing off, it waits until
/// the child is on the start page or a page menu and no other dialog is up.
class Speicherwarnung : public Object {
public:
    /// `ui` must have been initialised; it and `navigation` must outlive the warning.
    Speicherwarnung(StorageConnector& storage, UiModul& ui, const Navigation& navigation);

private:
    void vormerken();
    void baldPruefen();
    void pruefen();

    UiModul& ui_;
    const Navigation& navigation_;
    Timer pruefung_;
};

} // namespace tavin
