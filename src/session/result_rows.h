#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <string>
#include <string_view>
#include <vector>

// What the storage answers to the teacher tools. Everything is about the active pupil.
//
// A start time is the wall-clock time of the pupil's computer. It has no zone and is carried as UTC:
// show and compare it as it is, and never convert it.

namespace tavin {

/// The totals of one game. The counts are exercises with no, one and two failed attempts;
/// for the reading texts they are chapters read to the end, begun, and not begun.
struct TotalRow {
    QString name;
    /// Seconds of play; 0 for the reading texts.
    int duration = 0;
    int richtig1 = 0;
    int richtig2 = 0;
    int falsch = 0;

    bool operator==(const TotalRow&) const = default;
};

/// One finished run of a game. The counts are 0 for a game without the column "Ergebnis".
struct ResultRow {
    /// What getGameDetails asks for.
    int id = 0;
    QDateTime started_at;
    int duration = 0;
    int richtig1 = 0;
    int richtig2 = 0;
    int falsch = 0;
    /// The chapter's name. It ends in "_" and the number of the double page.
    QString kapname;
};

/// The keys of GameResults::meta.
namespace result_field {
inline constexpr std::string_view startedAt = "started_at";
inline constexpr std::string_view kapname = "kapname";
inline constexpr std::string_view duration = "duration";
/// Drawn from the three counts.
inline constexpr std::string_view ergebnis = "ergebnis";
} // namespace result_field

struct ResultColumn {
    QString name;
    /// The position, counted from 1.
    int colindex = 0;
};

/// All runs of one game, in no fixed order, and the columns in which to show them.
struct GameResults {
    std::vector<ResultRow> data;
    std::map<std::string, ResultColumn, std::less<>> meta;
};

struct Fehlversuch {
    /// Grows with the order in which the attempts were made.
    int id = 0;
    /// Escaped for HTML.
    QString antwort;
};

/// One exercise of a run in which the pupil made a mistake.
/// The task, the solution and the answers come with every "&", "<" and ">" escaped for HTML.
struct DetailRow {
    QDateTime started_at;
    int duration_sec = 0;
    QString exercise_text;
    QString solution_text;
    /// Oldest first.
    std::vector<Fehlversuch> fehlversuche;
    /// The number of different answers among them.
    int anzahlfehlversuche = 0;
    QString kapname;
};

/// The view that asks. Each query calls one of these, once, before it returns.
class ResultsView {
public:
    virtual ~ResultsView() = default;

    virtual void updateTotalResults(const std::vector<TotalRow>& rows) = 0;
    virtual void updateGameResults(const GameResults& result) = 0;
    /// No rows: everything was right at the first try.
    virtual void updateGameDetails(const std::vector<DetailRow>& rows) = 0;
};

/// A pupil in the user list.
struct UserRow {
    int userId = 0;
    QString name;
    bool isActive = false;

    bool operator==(const UserRow&) const = default;
};

} // namespace tavin
