#pragma once

#include <cstdint>
#include <variant>
#include <vector>

class QImage;

namespace tavin {

/// A halo around everything that an object draws.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blur = 6; ///< In points.
    double strength = 2;

    bool operator==(const GlowFilter&) const = default;
};

/// Changes an object's colours. 1 leaves each quality as it is.
struct ColorFilter {
    double brightness = 1;
    double contrast = 1;
    double saturation = 1;
    double alpha = 1;

    bool operator==(const ColorFilter&) const = default;
};

using Filter = std::variant<GlowFilter, ColorFilter>;
using Filters = std::vector<Filter>;

/// How far the filters draw beyond the object, in points.
double reachOf(const Filters& filters);

/// `image` is premultiplied ARGB with `scale` pixels to a point, and has room for the reach.
void applyFilters(const Filters& filters, QImage& image, double scale);

} // namespace tavin
