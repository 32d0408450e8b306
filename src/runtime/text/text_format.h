#pragma once

#include <QString>

#include <cstdint>

namespace tavin {

enum class Align { Left, Center, Right };

struct TextFormat {
    double size = 16; ///< In points.
    std::uint32_t color = 0x000000;
    bool bold = false;
    // These two count where a paragraph begins.
    Align align = Align::Left;
    double lineSpacing = 1.25; ///< The height of a line as a multiple of its largest size.
    QString font;              ///< Every family name is set in the school font.

    bool operator==(const TextFormat&) const = default;
};

} // namespace tavin
