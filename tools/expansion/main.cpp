// Packs the large media and the canvas modules of an installation into the tablet's main expansion file,
// and writes the expansion.ini that belongs to it. The same files always give the same archive.

#include "tablet/expansion_files.h"
#include "tablet/service/archive.h"
#include "tablet/service/expansion_error.h"
#include "tablet/service/expansion_ini.h"
#include "tablet/service/inventory.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QSaveFile>

#include <iostream>

#include <zip.h>

using namespace tavin;

namespace {

/// Everything that the program finds through TavinSession::getAppRootObb.
QStringList packedPaths(const QDir& installation)
{
    // The paths are relative to the installation, because they serve both as names inside the
    // archive and as entries of the ledger.
    QStringList paths;
    for (const QString& folder : {u"assets"_s, u"content/chapters"_s, u"flv"_s, u"modul/leinwand"_s}) {
        QDirIterator files(installation.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        // Cuts off the installation's path and the slash behind it: with "/srv/app", the file
        // "/srv/app/flv/a.flv" becomes "flv/a.flv". This needs an installation path without a
        // trailing slash, which main gets from absolutePath.
        while (files.hasNext())
            paths.append(files.next().mid(installation.path().size() + 1));
    }
    // The iterator promises no order, so without sorting the same files could give a different
    // archive.
    paths.sort();
    return paths;
}

// Only registers the file: libzip reads its contents when pack closes the archive, so the file
// must stay in place until then. On false, the reason can be read from the archive with
// zip_strerror.
bool addFile(zip_t& archive, const QString& path, const QString& file)
{
    // A DOS date keeps the years since 1980 from bit 9, the month from bit 5 and the day from bit
    // 0, so 1 January 1980 is 0 << 9 | 1 << 5 | 1 = 33. A fixed date keeps the files' own times
    // out of the archive.
    constexpr zip_uint16_t firstOfJanuary1980 = 1 << 5 | 1;
    // For Unix entries the upper 16 bits hold the file mode, here a regular file with rw-r--r--.
    constexpr zip_uint32_t plainReadableFile = 0100644U << 16;
    const bool isCompressedAlready =
        path.endsWith(u".mp3") || path.endsWith(u".flv") || path.endsWith(u".png");

    // If adding fails, the source still belongs to the caller and the pointer frees it. After
    // success it must be released, or it would be freed twice.
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> source(
        zip_source_file(&archive, QFile::encodeName(file).constData(), 0, 0), zip_source_free);
    const zip_int64_t added =
        source ? zip_file_add(&archive, path.toUtf8().constData(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0)
        return false;
    std::ignore = source.release(); // The archive has taken it over.

    const auto index = static_cast<zip_uint64_t>(added);
    const zip_int32_t method = isCompressedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(&archive, index, method, 6) == 0 &&
           zip_file_set_dostime(&archive, index, 0, firstOfJanuary1980, 0) == 0 &&
           zip_file_set_external_attributes(&archive, index, 0, ZIP_OPSYS_UNIX, plainReadableFile) == 0;
}

// Writes the listed files to the target, or throws with libzip's reason. The new archive reaches
// the disk only in zip_close, so an exception before that discards the changes and leaves an older
// archive as it was.
void pack(const QDir& installation, const QStringList& paths, const QString& target)
{
    // libzip creates the file but not the folders above it.
    QDir().mkpath(QFileInfo(target).path());
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(target).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive)
        throw ExpansionError(u"Cannot create "_s + target);
    for (const QString& path : paths) {
        if (!addFile(*archive, path, installation.filePath(path)))
            throw ExpansionError(path + u": "_s + QString::fromUtf8(zip_strerror(archive.get())));
    }
    // The files are read and compressed here, so an unreadable one may show up only now. After a
    // failure the archive still exists: its error can be read, and the deleter discards it.
    if (zip_close(archive.get()) != 0)
        throw ExpansionError(target + u": "_s + QString::fromUtf8(zip_strerror(archive.get())));
    std::ignore = archive.release(); // Closing has freed it.
}

void save(const QString& file, const QString& text)
{
    // QSaveFile writes to a temporary file that replaces the target in commit, so a failure
    // halfway leaves the old contents in place.
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly) || target.write(text.toUtf8()) < 0 || !target.commit())
        throw ExpansionError(file + u": "_s + target.errorString());
}

/// A rule in Make's notation: the ledger is out of date when a canvas module comes, goes or changes.
QString dependencyRule(const QDir& installation, const QString& ledger)
{
    const auto escaped = [](QString path) {
        return path.replace(u' ', u"\\ "_s).replace(u'#', u"\\#"_s).replace(u'$', u"$$"_s);
    };
    const QDir modules(installation.filePath(u"modul/leinwand"_s));
    // The folder itself is a prerequisite because its time changes when a file is added or
    // removed; the time of the files shows only edits.
    QString rule = escaped(ledger) + u": "_s + escaped(modules.path());
    for (const QString& name : modules.entryList(QDir::Files))
        rule += u' ' + escaped(modules.filePath(name));
    return rule + u'\n';
}

// Packs only when the stock differs from the ledger. The order matters: the archive comes first,
// then the ini with its size and hash, and the ledger last, so that a run that fails earlier does
// not record the new state as done.
void update(const QDir& installation, const QString& ledger, const QString& url)
{
    ExpansionIni ini{.version = obbVersion};
    const QString archivePath = u"expansion/"_s + ini.archiveName();
    const QString iniPath = ExpansionIni::fileName.toString();
    ini.url = url.isEmpty() ? archivePath : url;

    const QStringList paths = packedPaths(installation);
    // The packer counts as an input too, so a rebuilt program is compared like a changed file.
    const QString packer = installation.relativeFilePath(QCoreApplication::applicationFilePath());
    // Called twice: before packing to compare with the ledger, and afterwards to record the
    // archive and ini just written. The first result would describe the old ones.
    const auto takeStock = [&] {
        return Inventory::take(ini.url, installation.path(),
                               paths + QStringList{archivePath, iniPath, packer});
    };
    if (Inventory::read(ledger) == takeStock())
        return;

    const QString archive = installation.filePath(archivePath);
    pack(installation, paths, archive);
    ini.size = QFileInfo(archive).size();
    ini.sha256 = sha256Of(archive, [](qint64, qint64) {});
    save(installation.filePath(iniPath), ini.toText());
    takeStock().write(ledger);
    std::cout << "Packed " << paths.size() << " files\n";
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        std::cerr << "Usage: pack_expansion <installation> <ledger file> [<url>]\n";
        return 2;
    }
    const QDir installation(QDir(arguments[1]).absolutePath());
    const QString& ledger = arguments[2];
    // value(3) gives an empty string when no URL was passed, and update then uses the archive's
    // relative path instead.
    update(installation, ledger, arguments.value(3));
    // Written even when nothing had to be packed, since the list of modules belongs to the build
    // and not to the archive.
    save(ledger + u".d"_s, dependencyRule(installation, ledger));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
