/*
 * Turns stored values into the wording that the teacher sees, partly as plain text and partly as
 * HTML. The functions keep no state. Both chapter functions share one lookup and differ in what
 * they fall back on, and the details are put together from captioned pieces, row by row.
 */
#include "teacher/results/result_texts.h"

#include "text/farben.h"
#include "text/literals.h"

#include <algorithm>
#include <cmath>

namespace tavin {

namespace {

const Chapter* findChapter(QStringView kapname, std::span<const Chapter> chapters)
{
    // Without an underscore lastIndexOf() gives -1, so the whole name is parsed. Text that is not
    // a number gives 0.
    const double parsed = kapname.sliced(kapname.lastIndexOf(u'_') + 1).toDouble();
    // "x_3.7" looks for chapter 3; infinity and NaN look for chapter 0.
    const double number = std::isfinite(parsed) ? std::trunc(parsed) : 0;
    const auto found = std::ranges::find(chapters, number, &Chapter::chapterId);
    return found == chapters.end() ? nullptr : &*found;
}

/// `value` is escaped already. Only its first line break becomes markup: the details keep white space,
/// so any further one still shows as a break.
QString captioned(const QString& caption, QString value)
{
    if (const qsizetype lineBreak = value.indexOf(u'\n'); lineBreak >= 0)
        value.replace(lineBreak, 1, u"<br>"_s);
    // Both values go into one arg() call, so a "%1" inside the caption or value is not taken for a
    // placeholder.
    return u"<b>%1</b><br>%2"_s.arg(caption, value);
}

QString exerciseHtml(const DetailRow& row)
{
    QStringList parts{captioned(u"Aufgabe:"_s, row.exercise_text),
                      captioned(u"Lösung:"_s, row.solution_text)};
    std::vector<Fehlversuch> attempts = row.fehlversuche;
    // Sorts a copy, since the row is const. Attempts with equal ids keep their stored order.
    std::ranges::stable_sort(attempts, {}, &Fehlversuch::id);
    for (std::size_t index = 0; index < std::min<std::size_t>(attempts.size(), 2); ++index)
        parts << captioned(u"%1. Fehler:"_s.arg(index + 1), attempts[index].antwort);
    return u"<br>"_s + parts.join(u"<br>");
}

} // namespace

QString formatDate(const QDateTime& start)
{
    return start.toString(u"dd.MM.yyyy HH:mm");
}

QString formatTime(int seconds)
{
    // 3725 seconds become "1:02:05".
    return QString::asprintf("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

QString parseKapname(const QString& kapname, std::span<const Chapter> chapters)
{
    const Chapter* chapter = findChapter(kapname, chapters);
    return chapter ? chapter->displayname : kapname;
}

QString chapterText(const QString& kapname, std::span<const Chapter> chapters)
{
    const Chapter* chapter = findChapter(kapname, chapters);
    // A name without a space stays whole, as indexOf() then gives -1.
    return chapter ? chapter->displayname : kapname.sliced(kapname.indexOf(u' ') + 1);
}

QString resultsHeadline(const QString& username, const QString& gamename)
{
    return u"Ergebnisse von „%1“ im Spiel „%2“"_s.arg(username, gamename);
}

QString toolTipHtml(const QString& title, std::span<const int> positions)
{
    // Positions outside the title move to its nearest end, which keeps sliced() within range.
    const auto withinTitle = [&](int position) { return std::clamp<qsizetype>(position, 0, title.size()); };
    const QString red = QString::number(Farben::KLATSCHSILBENROT, 16);
    QString html;
    // Positions 0, 4 and 9 in "Lesetexte" give a plain "Lese" and a red "texte". Fewer than two
    // positions give an empty text.
    for (std::size_t index = 0; index + 1 < positions.size(); ++index) {
        const auto [begin, end] =
            std::minmax({withinTitle(positions[index]), withinTitle(positions[index + 1])});
        // Escaped after the cut, because the positions count characters of the unescaped title.
        const QString stretch = title.sliced(begin, end - begin).toHtmlEscaped();
        html += index % 2 ? u"<font color='#%1'>%2</font>"_s.arg(red, stretch) : stretch;
    }
    return html;
}

QString detailsHtml(std::span<const DetailRow> rows)
{
    if (rows.empty())
        return u"<b>Prima, Du hast alles richtig gemacht.</b>"_s;
    QString html;
    for (const DetailRow& row : rows) {
        html += u"<p>";
        // Date and duration are taken from the first row and stand once, above its task.
        if (&row == &rows.front()) {
            html += captioned(u"Datum:"_s, formatDate(row.started_at)) + u"<br>"_s;
            html += captioned(u"Dauer:"_s, formatTime(row.duration_sec)) + u"<br>"_s;
        }
        html += exerciseHtml(row) + u"</p>"_s;
    }
    return html;
}

} // namespace tavin
