#pragma once

#include <cstdint>

namespace tavin {

/// How something fades: the times in seconds, 0 for at once, and the colour of a cover.
struct Blende {
    double raus = 0.5;
    double rein = 0.5;
    std::uint32_t farbe = 0x000000;
};

} // namespace tavin
