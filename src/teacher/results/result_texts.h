#pragma once

#include "teacher/results/game.h"

#include <span>

// How stored values are worded. Only the functions that say so return HTML.

namespace tavin {

/// "07.03.2014 09:05"; empty for a start that is not known.
QString formatDate(const QDateTime& start);

/// "0:02:05", with as many hours as it takes.
QString formatTime(int seconds);

/// The display name of the chapter whose number follows the last "_" of `kapname`, else `kapname`.
QString parseKapname(const QString& kapname, std::span<const Chapter> chapters);

/// Like parseKapname(), but an unknown chapter loses its first word.
QString chapterText(const QString& kapname, std::span<const Chapter> chapters);

/// "Ergebnisse von „Mia“ im Spiel „Lückentexte“".
QString resultsHeadline(const QString& username, const QString& gamename);

/// HTML: the stretches of `title` between the positions, every second one in the red of the syllables.
QString toolTipHtml(const QString& title, std::span<const int> positions);

/// HTML: when a run was played, and task, solution and first two mistakes of each row.
QString detailsHtml(std::span<const DetailRow> rows);

} // namespace tavin
