#pragma once

#include "runtime/display/clip.h"

namespace tavin {

class TextField;

/// The loading clip: frames 1 to 101 stand for 0 to 100 %. It is laid out for the whole stage, on a light
/// ground, and leaves y 240 to 305 free for the loading bar or a button.
class Tavin2ModulLadezustand_swc final : public Clip {
public:
    Tavin2ModulLadezustand_swc();

    /// The upper and the lower status line, empty at first.
    const std::shared_ptr<TextField> tf1;
    const std::shared_ptr<TextField> tf2;

private:
    void showFrame(int frame) override;

    std::shared_ptr<DisplayObject> rotation_;
};

} // namespace tavin
