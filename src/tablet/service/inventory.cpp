#include "tablet/service/inventory.h"

#include "tablet/service/expansion_error.h"
#include "text/literals.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

#include <sys/stat.h>

namespace tavin {
namespace {

constexpr QStringView lastLine = u"end";
constexpr QStringView missing = u"missing\t\t";

// Not QFileInfo: its dates go through the time zone, which takes longer than asking the disk.
QString lineOf(const QString& folder, const QString& path)
{
    struct stat file {};
    if (::stat(QFile::encodeName(folder + u'/' + path).constData(), &file) != 0)
        return missing.toString() + path;
    return QString::asprintf("%lld\t%lld.%09ld\t", static_cast<long long>(file.st_size),
                             static_cast<long long>(file.st_mtim.tv_sec), file.st_mtim.tv_nsec) +
           path;
}

} // namespace

Inventory Inventory::take(const QString& origin, const QString& folder, const QStringList& paths)
{
    Inventory inventory;
    inventory.origin_ = origin;
    for (const QString& path : paths)
        inventory.lines_.append(lineOf(folder, path));
    return inventory;
}

Inventory Inventory::read(const QString& file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() < 2 || lines.takeLast() != lastLine)
        return {};
    Inventory inventory;
    inventory.origin_ = lines.takeFirst();
    inventory.lines_ = std::move(lines);
    return inventory;
}

void Inventory::write(const QString& file) const
{
    const QByteArray text = u"%1\n%2\n%3\n"_s.arg(origin_, lines_.join(u'\n'), lastLine).toUtf8();
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || target.write(text) != text.size() ||
        !target.commit())
        throw ExpansionError(file + u": "_s + target.errorString());
}

bool Inventory::isComplete() const
{
    return std::ranges::none_of(lines_, [](const QString& line) { return line.startsWith(missing); });
}

bool Inventory::matches(const QString& folder) const
{
    const auto isUnchanged = [&](const QString& line) {
        return line == lineOf(folder, line.section(u'\t', 2));
    };
    return !origin_.isEmpty() && std::ranges::all_of(lines_, isUnchanged);
}

} // namespace tavin
