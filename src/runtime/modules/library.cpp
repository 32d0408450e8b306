#include "runtime/modules/library.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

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

void* loadSymbol(const QString& path, const char* symbol)
{
    if (!isWholeLibrary(path))
        throw std::runtime_error("the file is damaged or no module");
    // Never closed: objects, listeners and registered classes point into its code.
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(dlerror());
    void* address = dlsym(library, symbol);
    if (!address)
        throw std::runtime_error("the file is no module");
    return address;
}

} // namespace tavin
