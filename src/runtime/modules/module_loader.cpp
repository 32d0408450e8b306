/*
 * Finds a shared library by name in a folder, reads it through in pieces, then resolves its entry
 * point and has it make the main object. Control passes from load through open and readOn to link,
 * with a zero-delay timer step before open and after each piece. name_ and file_ carry the state
 * from step to step. Each failure reported on the way goes through fail, which drops the file
 * before it sends event::failed.
 */
#include "runtime/modules/module_loader.h"

#include "runtime/core/errors.h"
#include "runtime/core/files.h"
#include "runtime/core/trace.h"
#include "runtime/modules/library.h"
#include "runtime/modules/module.h"
#include "text/table.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tavin {
namespace {

// Dots and slashes are refused, so a name like "../x" finds nothing. The empty name needs its own
// test, because all_of holds for an empty range.
bool isPlainName(const QString& name)
{
    const auto isPlain = [](QChar letter) {
        return letter.isLetterOrNumber() || letter == u'_' || letter == u'-';
    };
    return !name.isEmpty() && std::ranges::all_of(name, isPlain);
}

std::optional<QString> fileOf(const QString& folder, const QString& name)
{
    const QString path = folder + u'/' + name + u".so"_s;
    return isPlainName(name) && QFileInfo(path).isFile() ? std::optional(path) : std::nullopt;
}

// The first row with the name decides. Its module goes through fileOf, so it must be a plain name
// too, and an alias of an alias is not followed.
std::optional<QString> fileOfAlias(const QString& folder, const QString& name)
{
    const QString path = folder + u"/aliases.tsv"_s;
    if (!QFile::exists(path))
        return std::nullopt;
    try {
        const Table aliases(path);
        for (const Table::Row& row : aliases) {
            if (row.cell(u"name") == name)
                return fileOf(folder, row.text(u"module"));
        }
    } catch (const TableError& fault) {
        // A table that throws counts as one without a match: the fault is traced and the name is
        // not found.
        trace(QString::fromUtf8(fault.what()));
    }
    return std::nullopt;
}

} // namespace

ModuleLoader::ModuleLoader() = default;
ModuleLoader::~ModuleLoader() = default;

std::optional<QString> ModuleLoader::find(const QString& folderUrl, std::string_view name)
{
    const QString folder = files::localPath(folderUrl);
    const auto file = fileOf(folder, QString::fromUtf8(name));
    // A file of that very name wins over an alias.
    return file ? file : fileOfAlias(folder, QString::fromUtf8(name));
}

void ModuleLoader::load(const QString& folderUrl, std::string_view name)
{
    // The view may be gone when the timer fires, so the name is copied here and the folder is
    // captured by value.
    name_ = name;
    content_.reset();
    mainObjectThrew_ = false;
    nextStep_.start(0ms, [this, folderUrl] { open(folderUrl); });
}

void ModuleLoader::open(const QString& folderUrl)
{
    const auto path = find(folderUrl, name_);
    if (!path)
        return fail(u"there is no such file in "_s + folderUrl);
    file_ = std::make_unique<QFile>(*path);
    if (!file_->open(QIODevice::ReadOnly))
        return fail(file_->errorString());
    readOn();
}

/// Reading the file once, piece by piece, keeps the window alive on a slow disk, and leaves the
/// system's loader nothing to wait for.
void ModuleLoader::readOn()
{
    constexpr qint64 piece = 2 << 20;
    // An empty result means the end as well as an error. Later rounds start only while atEnd() is
    // false, so an empty file ends up here in the first round.
    if (file_->read(piece).isEmpty())
        return fail(u"the file is empty or cannot be read"_s);
    // The next step is set before the event goes out, so a listener that calls load() replaces it.
    // The other way round, this start would replace the listener's load. A file of 5 MiB reports
    // 2, 4 and 5 MiB, then links.
    nextStep_.start(0ms, [this] { file_->atEnd() ? link() : readOn(); });
    dispatch(ProgressEvent(event::progress, file_->pos(), file_->size()));
}

void ModuleLoader::link()
{
    const ModuleEntry* (*entryPoint)() = nullptr;
    try {
        entryPoint =
            reinterpret_cast<decltype(entryPoint)>(loadSymbol(file_->fileName(), "tavin_module_entry"));
    } catch (const std::runtime_error& fault) {
        return fail(QString::fromLocal8Bit(fault.what()));
    }
    const ModuleEntry& entry = *entryPoint();
    // Checked before create is touched, since the rest of the entry may differ in another version.
    if (entry.interfaceVersion != moduleInterfaceVersion) {
        return fail(u"it was built against interface version %1, and this program has version %2"_s
                        .arg(entry.interfaceVersion)
                        .arg(moduleInterfaceVersion));
    }

    try {
        content_ = entry.create(name_);
    } catch (...) {
        // Set before fail, so that listeners of event::failed can already read it.
        mainObjectThrew_ = true;
        return fail(currentErrorText());
    }
    if (!content_)
        return fail(u"the module has no main object of this name"_s);
    file_.reset();
    // Sent last, so that a listener that starts another load finds nothing here that would
    // overwrite its state.
    dispatch(event::complete);
}

void ModuleLoader::fail(const QString& reason)
{
    file_.reset();
    const QString text = u"Cannot load module %1: %2"_s.arg(QString::fromStdString(name_), reason);
    trace(text);
    dispatch(TextEvent(event::failed, text));
}

} // namespace tavin
