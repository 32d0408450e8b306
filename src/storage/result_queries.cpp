/*
 * Runs SELECTs for one pupil and folds their joined rows into totals per game, the results of one
 * game, or the mistakes of one result. A result or an exercise can span several rows, so the loops
 * for totals and details watch for a change of id and rely on the ORDER BY of their queries.
 * Exercises are graded by their number of failed attempts, whereas reading texts take their totals
 * from stored progress parameters.
 */
#include "storage/result_queries.h"

#include "runtime/core/trace.h"
#include "session/game_names.h"
#include "text/literals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace tavin::result_queries {
namespace {

/// One row for each exercise of the pupil, and one for each result that has no exercise.
/// The rows of a result follow one another.
constexpr std::string_view totalsSql = R"(
    SELECT r.id, c.game_id, r.duration_sec, e.id,
           (SELECT count(*) FROM attempt WHERE gameexercise_id = e.id)
    FROM gameresult r
    CROSS JOIN gameconfiguration c ON c.id = r.gameconfiguration_id
    LEFT JOIN gameexercise e ON e.gameresult_id = r.id
    WHERE r.userlicense_id = ?1
    ORDER BY r.id)";

// Aggregates without GROUP BY give exactly one row, with zeros if no parameter matches. A progress
// other than 100 counts as begun, 0 included.
constexpr std::string_view readingProgressSql = R"(
    SELECT count(*) FILTER (WHERE value = 100), count(*) FILTER (WHERE value != 100),
           (SELECT count(*) FROM game g JOIN gameconfiguration c ON c.game_id = g.id WHERE g.name = ?2)
    FROM parameter
    WHERE userlicense_id = ?1 AND name LIKE ?3 AND name NOT LIKE ?4 AND name NOT LIKE ?5)";

/// With ?3 the chapter text is the configuration's key, and no chapter is needed.
constexpr std::string_view resultsSql = R"(
    SELECT r.id, r.started_at, r.duration_sec, iif(?3, c.flashname, chapter.name)
    FROM gameresult r
    CROSS JOIN gameconfiguration c ON c.id = r.gameconfiguration_id
    CROSS JOIN game g ON g.id = c.game_id
    LEFT JOIN gameconfiguration_gamegroup link ON NOT ?3 AND link.gameconfiguration_id = c.id
    LEFT JOIN gamegroup chapter ON chapter.id = link.gamegroup_id
    WHERE r.userlicense_id = ?1 AND g.name = ?2 AND (?3 OR chapter.id IS NOT NULL))";

/// One row for each exercise that the pupil has worked on in a game.
constexpr std::string_view failedAttemptsSql = R"(
    SELECT r.id, (SELECT count(*) FROM attempt WHERE gameexercise_id = e.id)
    FROM gameresult r
    CROSS JOIN gameconfiguration c ON c.id = r.gameconfiguration_id
    CROSS JOIN game g ON g.id = c.game_id
    CROSS JOIN gameexercise e ON e.gameresult_id = r.id
    WHERE r.userlicense_id = ?1 AND g.name = ?2)";

/// One row for each failed attempt of a result whose configuration has a chapter.
constexpr std::string_view detailsSql = R"(
    SELECT e.id, r.started_at, r.duration_sec, e.exercise_text, e.solution_text, min(chapter.name),
           a.id, a.result_text
    FROM gameresult r
    JOIN gameconfiguration_gamegroup link ON link.gameconfiguration_id = r.gameconfiguration_id
    JOIN gamegroup chapter ON chapter.id = link.gamegroup_id
    JOIN gameexercise e ON e.gameresult_id = r.id
    JOIN attempt a ON a.gameexercise_id = e.id
    WHERE r.id = ?2 AND r.userlicense_id = ?1 AND a.result_text IS NOT NULL
    GROUP BY e.id, a.id
    ORDER BY e.id, a.id)";

// For these games gameResults offers no Ergebnis column and does not count attempts.
constexpr std::array gamesWithoutErgebnis = {
    game_name::lesetext,        game_name::lesetext2015, game_name::lesetext2015Foerder,
    game_name::lesetextFoerder, game_name::silbenschule, game_name::silbenmemory,
    game_name::silbenteppich,   game_name::rhythmus,
};

/// The parameters that hold the reading progress of one kind of reading text, as LIKE patterns.
struct ReadingText {
    QStringView game;
    QStringView parameters;
    std::array<QStringView, 2> except = {};
};

// This pattern also matches the names that the two below match. Without the exceptions in the
// table, a parameter beginning with prozentfortschritt_UE_lesetexte_2015 would count for both
// lesetext and lesetext2015.
constexpr QStringView allProgress = u"prozentfortschritt_UE_lesetexte%";
constexpr QStringView foerderProgress = u"prozentfortschritt_UE_lesetexte_foerderfibel%";
constexpr QStringView progress2015 = u"prozentfortschritt_UE_lesetexte_2015%";
constexpr std::array readingTexts = {
    ReadingText{game_name::lesetext, allProgress, {foerderProgress, progress2015}},
    ReadingText{game_name::lesetextFoerder, foerderProgress},
    ReadingText{game_name::lesetext2015Foerder, foerderProgress},
    ReadingText{game_name::lesetext2015, progress2015},
};

/// An exercise with three or more failed attempts counts nowhere.
template <typename Row>
void countExercise(Row& row, int failedAttempts)
{
    row.richtig1 += failedAttempts == 0;
    row.richtig2 += failedAttempts == 1;
    row.falsch += failedAttempts == 2;
}

/// A Julian day is exact only to some microseconds, so 09:05:00 may lie just before the full minute.
QDateTime wallClockTime(std::optional<double> julianDay)
{
    constexpr double unixEpoch = 2440587.5;
    constexpr double secondsPerDay = 86400;
    if (!julianDay)
        return {};
    // 2440588.0 is half a day past the epoch, hence 43200 seconds or 1970-01-01 12:00. The stored
    // value is taken as wall-clock time already, and the UTC label keeps Qt from shifting it into
    // the local zone.
    return QDateTime::fromSecsSinceEpoch(std::llround((*julianDay - unixEpoch) * secondsPerDay), Qt::UTC);
}

QString replaceSpecialCharacters(QString text)
{
    // The ampersand goes first. Replaced last, it would also hit the ampersands that the other two
    // replacements have just put in.
    return text.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
}

/// The games with a result, by name. The reading texts are counted by their progress instead.
std::map<QString, TotalRow> playedGames(const sqlite::Connection& database, int pupil)
{
    std::map<QString, TotalRow> games;
    std::map<int, QString> names;
    for (auto rows = database.executeQuery("SELECT id, name FROM game WHERE name NOT LIKE 'Lesetext%'");
         rows.next();)
        names[rows.integer(0)] = rows.text(1);

    std::optional<int> result;
    TotalRow* game = nullptr;
    for (auto rows = database.executeQuery(totalsSql, pupil); rows.next();) {
        // True on the first row of each result. A result of 60 seconds with three exercises comes
        // as three rows, and its duration must be added once, not three times.
        if (std::exchange(result, rows.integer(0)) != rows.integer(0)) {
            const auto name = names.find(rows.integer(1));
            // Results of games left out of names, the reading texts, are skipped. Pointers into a
            // std::map stay valid while later games are added.
            game = name == names.end() ? nullptr : &games[name->second];
            if (game) {
                game->name = name->second;
                game->duration += rows.integer(2);
            }
        }
        // real() serves only to tell NULL apart: a result with no exercise has one row with zero
        // attempts, which would otherwise count as an exercise solved at once.
        if (game && rows.real(3))
            countExercise(*game, rows.integer(4));
    }
    return games;
}

TotalRow readingProgress(const sqlite::Connection& database, int pupil, const ReadingText& text)
{
    auto row = database.executeQuery(readingProgressSql, pupil, text.game, text.parameters, text.except[0],
                                     text.except[1]);
    row.next();
    const int read = row.integer(0);
    const int begun = row.integer(1);
    // With 10 texts of which 4 are read and 3 begun, falsch is 3: the texts with no progress
    // stored.
    return {.name = text.game.toString(),
            .richtig1 = read,
            .richtig2 = begun,
            .falsch = row.integer(2) - read - begun};
}

} // namespace

std::vector<TotalRow> totalResults(const sqlite::Connection& database, int pupil)
{
    trace(u"getTotalResults: "_s + QString::fromUtf8(totalsSql));
    std::vector<TotalRow> totals;
    // The map yields the played games sorted by name; the reading texts follow in the order of
    // their table, even with no progress.
    for (const auto& [name, row] : playedGames(database, pupil))
        totals.push_back(row);
    for (const ReadingText& text : readingTexts)
        totals.push_back(readingProgress(database, pupil, text));
    return totals;
}

GameResults gameResults(const sqlite::Connection& database, int pupil, const QString& gameName)
{
    trace(u"getGameResults: "_s + QString::fromUtf8(resultsSql));
    GameResults results;
    results.meta.emplace(result_field::startedAt, ResultColumn{u"Ergebnis vom:"_s, 1});
    results.meta.emplace(result_field::kapname, ResultColumn{u"Kapitel"_s, 2});
    results.meta.emplace(result_field::duration, ResultColumn{u"Dauer"_s, 3});

    // Keyed by result id. Results without an exercise are missing here and get zeros below.
    std::map<int, ResultRow> counted;
    if (std::ranges::find(gamesWithoutErgebnis, QStringView(gameName)) == gamesWithoutErgebnis.end()) {
        results.meta.emplace(result_field::ergebnis, ResultColumn{u"Ergebnis"_s, 4});
        for (auto rows = database.executeQuery(failedAttemptsSql, pupil, gameName); rows.next();)
            countExercise(counted[rows.integer(0)], rows.integer(1));
    }

    const int byKey = gameName == game_name::fragenZumText;
    for (auto rows = database.executeQuery(resultsSql, pupil, gameName, byKey); rows.next();) {
        // Copied, not moved: a result whose configuration has two chapters can be listed twice and
        // needs its counts both times.
        ResultRow& row = results.data.emplace_back(counted[rows.integer(0)]);
        row.id = rows.integer(0);
        row.started_at = wallClockTime(rows.real(1));
        row.duration = rows.integer(2);
        row.kapname = rows.text(3);
    }
    return results;
}

std::vector<DetailRow> gameDetails(const sqlite::Connection& database, int pupil, int gameResultId)
{
    trace(u"getgame details: "_s + QString::fromUtf8(detailsSql));
    std::vector<DetailRow> details;
    std::optional<int> exercise;
    for (auto rows = database.executeQuery(detailsSql, pupil, gameResultId); rows.next();) {
        // The first row of an exercise opens its entry. The start value is empty and matches no
        // id, so details.back() below exists from the first row on.
        if (std::exchange(exercise, rows.integer(0)) != rows.integer(0)) {
            details.push_back({.started_at = wallClockTime(rows.real(1)),
                               .duration_sec = rows.integer(2),
                               .exercise_text = replaceSpecialCharacters(rows.text(3)),
                               .solution_text = replaceSpecialCharacters(rows.text(4)),
                               .kapname = rows.text(5)});
            trace(u"exercise_text: "_s + details.back().exercise_text);
        }
        DetailRow& row = details.back();
        const QString antwort = replaceSpecialCharacters(rows.text(7));
        // Counts different answers while the list keeps each attempt: Ma, Mo, Ma gives 2 with
        // three entries. The search must precede the push_back, or it would find the answer
        // itself.
        if (std::ranges::find(row.fehlversuche, antwort, &Fehlversuch::antwort) == row.fehlversuche.end())
            ++row.anzahlfehlversuche;
        row.fehlversuche.push_back({rows.integer(6), antwort});
    }
    return details;
}

} // namespace tavin::result_queries
