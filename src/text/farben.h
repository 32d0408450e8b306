#pragma once

#include <cstdint>

/// The two syllable colours, as 24-bit RGB.
namespace tavin::Farben {

inline constexpr std::uint32_t KLATSCHSILBENBLAU = 0x1F3C80;
inline constexpr std::uint32_t KLATSCHSILBENROT = 0xFF3700;

} // namespace tavin::Farben
