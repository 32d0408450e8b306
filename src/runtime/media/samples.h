#pragma once

#include "runtime/time/clock.h"

#include <cstdint>
#include <vector>

namespace tavin {

/// Decoded sound in the mixer's own form: 16-bit stereo, left and right by turns.
struct Samples {
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    Duration length() const { return Duration((std::ssize(values) / channels * 1000 + rate - 1) / rate); }

    std::vector<std::int16_t> values;
};

} // namespace tavin
