#include "tablet/service/expansion_ini.h"

#include "text/literals.h"

#include <QHash>
#include <QRegularExpression>

namespace tavin {

// Not QSettings: it takes the commas and semicolons of an address for its own syntax.
std::optional<ExpansionIni> ExpansionIni::parse(const QString& text)
{
    QHash<QString, QString> values;
    for (const QString& line : text.split(u'\n'))
        values.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());

    const ExpansionIni ini{.url = values.value(u"url"_s),
                           .version = values.value(u"version"_s).toInt(),
                           .size = values.value(u"size"_s).toLongLong(),
                           .sha256 = values.value(u"sha256"_s).toLower()};
    const bool isHash = ini.sha256.contains(QRegularExpression(u"^[0-9a-f]{64}$"_s));
    if (ini.url.isEmpty() || ini.version <= 0 || ini.size <= 0 || !isHash)
        return std::nullopt;
    return ini;
}

QString ExpansionIni::toText() const
{
    return u"; The tablet's main expansion file. The url may be changed to wherever a copy of it is served.\n"
           "url=%1\nversion=%2\nsize=%3\nsha256=%4\n"_s.arg(url, QString::number(version),
                                                            QString::number(size), sha256);
}

QString ExpansionIni::archiveName() const
{
    return u"main.%1.tavin.zip"_s.arg(version);
}

} // namespace tavin
