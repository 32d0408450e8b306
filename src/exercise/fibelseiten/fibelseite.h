#pragma once

#include "runtime/display/clip.h"

namespace tavin {

/// One page as a chapter canvas supplies it. All three parts are new objects.
struct Seitenvorlage {
    /// Its children are found by name, and each series ends at its first missing number:
    /// - "a1", "a2", ...: the covers, one for each reading step, in reading order. They stand as if
    ///   Bildlage::versatz were zero, because they are moved by it.
    /// - "l1", "l2", ...: the gap marks, each a box over one word with its origin at the lower left.
    ///   The box is what is blanked out; the card and the underline are placed by the origin.
    /// - "lf1": makes a page without marks count as a gap page.
    std::shared_ptr<Clip> seite;
    /// The page's picture without and with its text, beginning at (0, 0). It is scaled to the stage's height.
    std::shared_ptr<DisplayObject> ohne;
    std::shared_ptr<DisplayObject> mit;
};

/// Where the pictures of a page stand: at `x` inside a clip that stands at `versatz`.
struct Bildlage {
    /// For the page with that letter, in the edition of that year.
    static Bildlage von(int version, char buchstabe);

    double x = 0;
    QPointF versatz;
};

/// A page with its two pictures at the bottom. "ohne" lies over "mit", so the text is hidden wherever
/// the mask of "ohne" has something.
struct Fibelseite {
    Fibelseite(const Seitenvorlage& vorlage, Bildlage lage);

    Container::Children abdeckungen() const;
    Container::Children lueckenmarken() const;
    bool istLueckenseite() const;

    std::shared_ptr<Clip> clip;
    std::shared_ptr<Container> ohne;
    std::shared_ptr<Container> mit;
};

} // namespace tavin
