#pragma once

#include <algorithm>
#include <string_view>

namespace tavin {

namespace tongruppe {
inline constexpr std::string_view bedienung = "bedienung";
inline constexpr std::string_view hintergrund = "hintergrund";
inline constexpr std::string_view musik = "musik";
inline constexpr std::string_view sprache = "sprache";
} // namespace tongruppe

/// A volume from 0 to 1 and a pan from -1 to 1. Values outside count as the nearest end.
class Pegel {
public:
    explicit Pegel(double lautstaerke = 1, double panorama = 0)
    {
        setLautstaerke(lautstaerke);
        setPanorama(panorama);
    }

    double lautstaerke() const { return lautstaerke_; }
    double panorama() const { return panorama_; }
    void setLautstaerke(double wert) { lautstaerke_ = std::clamp(wert, 0.0, 1.0); }
    void setPanorama(double wert) { panorama_ = std::clamp(wert, -1.0, 1.0); }

private:
    double lautstaerke_ = 1;
    double panorama_ = 0;
};

struct Tongruppen {
    Pegel bedienung;
    Pegel hintergrund;
    Pegel musik;
    Pegel sprache;
};

} // namespace tavin
