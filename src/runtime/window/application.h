#pragma once

#include <functional>

namespace tavin {

/// The whole of a program's main(): opens the window on the real clock, calls `start` to fill the
/// stage, and runs until the stage quits or the window is closed. Gives the exit code.
int runApplication(int argc, char** argv, const std::function<void()>& start);

} // namespace tavin
