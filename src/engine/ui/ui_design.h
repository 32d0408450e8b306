#pragma once

#include "engine/ui/ui_modul.h"

namespace tavin {

/// The UI module with the primer's vocabulary and the design's frames, pictures and sounds.
class UiDesign : public UiModul {
public:
    UiDesign();

protected:
    void initDesign(const std::shared_ptr<Clip>& ladezustand) final;
};

} // namespace tavin
