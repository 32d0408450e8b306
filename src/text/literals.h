#pragma once

#include <QString>

#include <chrono>

namespace tavin {

// u"text"_s and 500ms are written all over the program.
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

} // namespace tavin
