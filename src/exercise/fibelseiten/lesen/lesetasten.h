#pragma once

#include "runtime/display/clip.h"

namespace tavin {

/// The buttons beside the sheet: the full-text switch and, while that is on, the two that turn the pages.
/// They act on the press, and keep it from the canvas, where it would be a reading step.
class Lesetasten : public Container {
public:
    static constexpr std::string_view volltextGedrueckt = "volltext";
    static constexpr std::string_view zurueckGedrueckt = "seiteZurueck";
    static constexpr std::string_view weiterGedrueckt = "seiteWeiter";

    Lesetasten();

    /// `seite` counts from 0.
    void aktualisieren(bool volltext, int seite, int seiten);

private:
    void melden(DisplayObject& taste, std::string_view ereignis);
    void volltextBtnZeigen(bool gedrueckt);

    std::shared_ptr<Clip> volltext_;
    std::shared_ptr<DisplayObject> zurueck_;
    std::shared_ptr<DisplayObject> weiter_;
};

} // namespace tavin
