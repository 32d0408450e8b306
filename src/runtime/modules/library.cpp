#include "runtime/modules/library.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <dlfcn.h>
#include <link.h>

namespace tavin {
namespace {

/// The system's loader maps a file that was cut short without a word, and dies when it reads on.
/// The section headers are the last thing in a library.
bool isWholeLibrary(const QString& path)
{
    QFile file(path);
    ElfW(Ehdr) header{};
    if (!file.open(QIODevice::ReadOnly) ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header)
        return false;
    const auto size = static_cast<std::uint64_t>(file.size());
    return std::equal(header.e_ident, header.e_ident + SELFMAG, ELFMAG) && header.e_shoff <= size &&
           std::uint64_t{header.e_shnum} * header.e_shentsize <= size - header.e_shoff;
}

} // namespace

QString libraryFolder()
{
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&isWholeLibrary), &self);
    return QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath();
}

Library::Library(const QString& path)
{
    if (!isWholeLibrary(path))
        throw std::runtime_error("the file is damaged or no module");
    handle_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        throw std::runtime_error(dlerror());
}

Library::~Library()
{
    if (handle_)
        dlclose(handle_);
}

void* Library::symbol(const char* name) const
{
    void* address = dlsym(handle_, name);
    if (!address)
        throw std::runtime_error("the file is no module");
    return address;
}

void* loadSymbol(const QString& path, const char* symbol)
{
    // Never closed: objects, listeners and registered classes point into its code.
    static auto& kept = *new std::vector<Library>;
    Library library(path);
    void* address = library.symbol(symbol);
    kept.push_back(std::move(library));
    return address;
}

} // namespace tavin
