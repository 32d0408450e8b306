/*
 * Turns a row of a speech table into checked values, and names the tables and the recording file.
 */
#include "text/spoken_text.h"

#include "text/literals.h"

#include <QDir>

namespace tavin {

SpokenText::SpokenText(const Table::Row& row)
    : name(row.text(u"name")), sprecher(row.text(u"sprecher")),
      text(row.text(u"text").replace(u"\\n"_s, u"\n"_s)),
      gesprochen(row.text(u"gesprochen").replace(u"\\n"_s, u"\n"_s))
{
    // The name becomes part of a path in recordingPath(), where a slash would lead into another
    // folder.
    if (name.isEmpty() || name.contains(u'/'))
        row.fail(u"\"%1\" cannot be the name of a recording"_s.arg(name));
    if (sprecher != u"Sil" && sprecher != u"Ben")
        row.fail(u"sprecher is \"%1\", not Sil or Ben"_s.arg(sprecher));
    // Works on a copy, since remove() changes its string: "Ma|ma" is spoken as "Mama", while
    // `text` keeps its mark.
    if (gesprochen.isEmpty())
        gesprochen = QString(text).remove(u'|');
}

QStringList SpokenText::tablesIn(const QString& folder)
{
    QStringList paths;
    for (const QString& file : QDir(folder).entryList({u"*.tsv"_s}, QDir::Files, QDir::Name))
        paths.append(folder + u'/' + file);
    return paths;
}

QString SpokenText::recordingPath() const
{
    return u"mp3/sprache/%1.mp3"_s.arg(name);
}

} // namespace tavin
