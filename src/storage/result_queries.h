#pragma once

#include "session/result_rows.h"
#include "storage/sqlite.h"

/// The teacher tools' three questions about one pupil. Each starts from an index on that pupil's rows,
/// so that its time does not grow with what the others have played.
namespace tavin::result_queries {

/// One row for each game that the pupil has played, and always one for each kind of reading text.
std::vector<TotalRow> totalResults(const sqlite::Connection& database, int pupil);

GameResults gameResults(const sqlite::Connection& database, int pupil, const QString& gameName);

/// Empty if the result has no mistakes, or is not this pupil's.
std::vector<DetailRow> gameDetails(const sqlite::Connection& database, int pupil, int gameResultId);

} // namespace tavin::result_queries
