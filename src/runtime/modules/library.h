#pragma once

#include <QString>

#include <utility>

namespace tavin {

/// The folder from which the program's own shared libraries were loaded.
QString libraryFolder();

/// Loads a shared library for good, and gives the address of one of its symbols.
/// Throws a std::runtime_error that says why not.
void* loadSymbol(const QString& path, const char* symbol);

/// A shared library that is let go again with this handle. The system unloads it, and what it
/// brought with it, once no other handle holds it.
class Library {
public:
    /// Throws a std::runtime_error that says why it cannot be loaded.
    explicit Library(const QString& path);
    Library(Library&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Library& operator=(Library&&) = delete;
    ~Library();

    /// Throws a std::runtime_error if the library has no such symbol.
    void* symbol(const char* name) const;

private:
    void* handle_;
};

} // namespace tavin
