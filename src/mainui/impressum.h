#pragma once

#include "runtime/core/object.h"
#include "runtime/time/timer.h"

namespace tavin {

class UiModul;

/// The dialog behind the menu bar's logo. Its help button leads on to the picture credits.
class Impressum : public Object {
public:
    explicit Impressum(UiModul& ui) : ui_(ui) {}

    void einblenden();

private:
    void hilfeGedrueckt();
    void nichtMehrHoeren();

    UiModul& ui_;
    Timer bildnachweis_;
};

} // namespace tavin
