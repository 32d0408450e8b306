/*
 * Hashes a file and unpacks a zip archive in pieces of at most 64 KiB, reporting progress after
 * each. unpack() has filesOf() list and check the entries before extract() writes the first, so a
 * refused name leaves the folder untouched. Failures, and exceptions from the callback, end the
 * work by throwing, and the open handles are closed on the way out.
 */
#include "tablet/service/archive.h"

#include "tablet/service/expansion_error.h"
#include "text/literals.h"

#include <QCryptographicHash>
#include <QDir>

#include <algorithm>
#include <array>
#include <memory>

#include <zip.h>

namespace tavin {
namespace {

constexpr qint64 pieceSize = 64 << 10;

struct Entry {
    zip_uint64_t index = 0;
    QString path;
    qint64 size = 0;
};

[[noreturn]] void fail(const QFile& file)
{
    throw ExpansionError(file.fileName() + u": "_s + file.errorString());
}

bool staysInside(const QString& path)
{
    // A leading slash gives an empty first step, so absolute paths fail here too, as does "a/../b"
    // although it would end up inside.
    const auto isPlain = [](const QString& step) { return !step.isEmpty() && step != u"." && step != u".."; };
    return !path.contains(u'\\') && std::ranges::all_of(path.split(u'/'), isPlain);
}

std::vector<Entry> filesOf(zip_t& archive)
{
    std::vector<Entry> entries;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(&archive, 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(&archive, index, 0, &stat) != 0)
            throw ExpansionError(QString::fromUtf8(zip_strerror(&archive)));
        const QString path = QString::fromUtf8(stat.name);
        // Folders need no entry of their own, since extract() makes them from each file's path; an
        // empty one is left out.
        if (path.endsWith(u'/'))
            continue;
        if (!staysInside(path))
            throw ExpansionError(u"The entry \"%1\" would lead out of the folder"_s.arg(path));
        entries.push_back({index, path, static_cast<qint64>(stat.size)});
    }
    return entries;
}

void extract(zip_t& archive, const Entry& entry, const QString& folder,
             const std::function<void(qint64 bytes)>& onWritten)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(&archive, entry.index, 0),
                                                                    zip_fclose);
    if (!source)
        throw ExpansionError(entry.path + u": "_s + QString::fromUtf8(zip_strerror(&archive)));

    QFile target(folder + u'/' + entry.path);
    QDir().mkpath(QFileInfo(target).path());
    // NewOnly refuses a file that already exists, so a name that occurs twice ends the work, and
    // so does unpacking over earlier files. A failed mkpath() shows up here as well.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        fail(target);

    std::array<char, pieceSize> piece;
    // Stops at 0, the end of the entry. A negative length counts as true and so enters the loop,
    // where it is reported as an error.
    while (const zip_int64_t length = zip_fread(source.get(), piece.data(), piece.size())) {
        if (length < 0)
            throw ExpansionError(entry.path + u": "_s + QString::fromUtf8(zip_file_strerror(source.get())));
        if (target.write(piece.data(), length) != length)
            fail(target);
        onWritten(length);
    }
}

} // namespace

QString sha256Of(const QString& file, const ProgressCallback& onProgress)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        fail(source);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint64 size = source.size();
    while (source.pos() < size) {
        const QByteArray piece = source.read(pieceSize);
        // Without this, a file that became shorter than its size at the start would keep the loop
        // going forever.
        if (piece.isEmpty())
            fail(source);
        hash.addData(piece);
        onProgress(source.pos(), size);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QStringList unpack(const QString& archive, const QString& folder, const ProgressCallback& onProgress)
{
    // zip_discard closes the archive without writing anything back, which suits one that is only
    // read.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip)
        throw ExpansionError(archive + u" cannot be opened as a zip archive"_s);

    const std::vector<Entry> entries = filesOf(*zip);
    qint64 total = 0;
    for (const Entry& entry : entries)
        total += entry.size;

    qint64 done = 0;
    QStringList paths;
    for (const Entry& entry : entries) {
        // done runs on across the entries: after files of 100 and 50 bytes the last report is 150
        // of 150.
        extract(*zip, entry, folder, [&](qint64 bytes) { onProgress(done += bytes, total); });
        paths.append(entry.path);
    }
    return paths;
}

} // namespace tavin
