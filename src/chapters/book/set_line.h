#pragma once

#include "chapters/book/chapter.h"

#include <QPainterPath>

namespace tavin {

/// One line in the school font at type size 1, beginning at x 0 with its baseline at y 0.
struct SetLine {
    struct Span {
        double left = 0;
        double right = 0;
    };
    struct Syllable {
        QPainterPath ink;
        bool isBlue = true;
        /// Holds all of the ink and none of a neighbour's. The spans of a line adjoin.
        Span span;
    };
    struct Gap {
        /// The word with a margin, without the punctuation around it.
        Span span;
        QString word;
        /// How far its ink rises above the baseline.
        double ascent = 0;
    };

    std::vector<Syllable> syllables;
    std::vector<Gap> gaps;
    double width = 0;
};

SetLine setLine(const PrintedLine& words);

} // namespace tavin
