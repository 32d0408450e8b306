#pragma once

#include <random>

namespace tavin {

/// The one source of randomness. A test seeds it.
std::mt19937& randomEngine();

/// Uniform in [0, 1).
double randomReal();

} // namespace tavin
