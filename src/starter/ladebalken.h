#pragma once

#include "session/loading_clip.h"

namespace tavin {

/// The loading bar. It draws itself into its loading clip, filled as far as the clip's frame says,
/// whenever that frame or its style changes.
class Ladebalken : public Object {
public:
    struct Fuellung {
        double alpha = 1;
        std::uint32_t farbe = 0x000000;
    };
    struct Fuellungen {
        Fuellung an = {0.1, 0xFFFFFF};   ///< The loaded part.
        Fuellung aus = {0.25, 0x000000}; ///< The whole inside, behind it.
    };
    struct Position {
        double x = 1;
        double y = 1;
    };
    struct Rand {
        double alpha = 1;
        double breite = 1;
        std::uint32_t farbe = 0x000000;
    };
    /// By default the bar looks sunken.
    struct Raender {
        Rand links = {0.5, 1, 0x000000};
        Rand oben = {0.5, 1, 0x000000};
        Rand rechts = {0.25, 1, 0xFFFFFF};
        Rand unten = {0.25, 1, 0xFFFFFF};

        // On all four at once.
        void setAlpha(double alpha) { links.alpha = oben.alpha = rechts.alpha = unten.alpha = alpha; }
        void setBreite(double breite) { links.breite = oben.breite = rechts.breite = unten.breite = breite; }
        void setFarbe(std::uint32_t farbe) { links.farbe = oben.farbe = rechts.farbe = unten.farbe = farbe; }
    };
    /// The side from which the bar fills.
    enum class Richtung { Links, Unten };

    struct Stil {
        /// Of the whole bar, borders included.
        double breite = 600;
        double hoehe = 40;
        Position position;
        Fuellungen fuellungen;
        Raender raender;
        Richtung richtung = Richtung::Links;
    };

    Ladebalken();

    const std::shared_ptr<Tavin2ModulLadezustand_swc>& clip() const { return clip_; }
    const Stil& stil() const { return stil_; }
    void setStil(const Stil& stil);

private:
    void draw();

    std::shared_ptr<Tavin2ModulLadezustand_swc> clip_ = std::make_shared<Tavin2ModulLadezustand_swc>();
    Stil stil_;
};

} // namespace tavin
