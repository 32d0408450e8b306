#pragma once

#include <QFont>

namespace tavin {

/// The school font without ligatures, which a beginner must not see. `size` is in stage points.
/// It is the program's only font, and answers to every family name that a text format gives.
QFont schoolFont(int size, bool bold = false);

} // namespace tavin
