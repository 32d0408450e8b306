#pragma once

#include <QString>

namespace tavin {

/// The folder from which the program's own shared libraries were loaded.
QString libraryFolder();

/// Loads a shared library for good, and gives the address of one of its symbols.
/// Throws a std::runtime_error that says why not.
void* loadSymbol(const QString& path, const char* symbol);

} // namespace tavin
