#pragma once

#include "runtime/display/clip.h"

namespace tavin {

class Shape;

/// A picture to click. It glows red under the pointer and can keep a blue highlight.
class Icon : public Clip {
public:
    /// Sent on the icon when its hit area is clicked.
    static constexpr std::string_view klick = "mk";

    /// `teile` become the children. A Container "button" among them is the hit area and is made
    /// transparent; a child "highlight" is what glows. The icon itself stands in for either.
    explicit Icon(const Children& teile = {});

    bool istHervorgehoben() const { return hervorgehoben_; }
    /// Takes effect at once, also under the pointer.
    void setHervorgehoben(bool hervorgehoben);

    /// Lays a translucent rectangle over the icon, one more with each call.
    void deaktivieren(std::uint32_t farbe = 0, double alpha = 0.25);
    /// Takes all those rectangles away.
    void aktivieren();

    /// What glows.
    DisplayObject& highlight();
    /// Takes precedence over the child "highlight".
    void setHighlight(DisplayObject* highlight) { highlight_ = highlight; }

private:
    void leuchten(std::uint32_t farbe);
    void ruhen();

    std::shared_ptr<Shape> abdeckung_;
    Watch<DisplayObject> highlight_;
    bool hervorgehoben_ = false;
};

} // namespace tavin
