// Each result query should answer within 50 ms for a pupil with 3,000 results of 10 exercises,
// and take the same whether that pupil is alone in the database or one of 30.

#include "runtime/core/class_wide.h"
#include "session/game_names.h"
#include "session/game_result.h"
#include "storage/result_queries.h"
#include "storage/storage_sqlite.h"
#include "support/figures.h"
#include "support/test_stage.h"

#include <QTemporaryDir>

#include <sqlite3.h>

namespace tavin::bench {
namespace {

constexpr int resultsPerPupil = 3000;

/// A database in which the pupils have taken turns, all at one game: the hardest case for its grid.
struct School {
    explicit School(int pupils)
    {
        sqlite::Transaction transaction(database);
        // n counts from 0 to pupils * 3000 - 1. With 30 pupils, n = 61 gives pupil 61 % 30 + 1 = 2
        // and turn 61 / 30 % 30 = 2. The join drops rows whose turn has no configuration, so the
        // game needs at least 30 of them.
        database.execute(R"(
            WITH RECURSIVE run (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM run WHERE n + 1 < ?1 * ?2)
            INSERT INTO gameresult
            SELECT NULL, n % ?1 + 1, c.id, 2457389 + n / 100.0, 90, 10, 2
            FROM run JOIN (SELECT id, row_number() OVER () - 1 AS turn FROM gameconfiguration
                           WHERE game_id = (SELECT id FROM game WHERE name = ?3)) c ON turn = n / ?1 % 30)",
                         pupils, resultsPerPupil, game_name::silbenpuzzle);
        // The user table serves only to multiply each result by ten, and must have ten rows for
        // that. An exercise whose id is divisible by 5 gets two attempts, one with remainder 1
        // gets one, and the rest get none.
        database.executeScript(R"(
            INSERT INTO gameexercise SELECT NULL, r.id, 'Ba-na-ne', 'Banane', 1, 0
                FROM gameresult r CROSS JOIN (SELECT id FROM user LIMIT 10);
            INSERT INTO attempt SELECT NULL, e.id, 'Nabane'
                FROM gameexercise e CROSS JOIN (SELECT 0 AS try UNION SELECT 1) WHERE e.id % 5 <= try)");
        transaction.commit();
    }

    // The order of these three matters: the storage works in the folder and `database` refers into
    // the storage. Destruction runs backwards, so the folder goes last.
    QTemporaryDir folder;
    StorageSQLite storage{StorageFiles(test::installationFolder(), folder.path())};
    sqlite::Connection& database = storage.dbconnection();
};

// Builds a school at the first call for its size and returns the same one afterwards. Adding to a
// map leaves references to its other entries valid, so `timeQuery` can hold two schools at once.
School& schoolOf(int pupils)
{
    return classWide<std::map<int, School>>().try_emplace(pupils, pupils).first->second;
}

void timeQuery(benchmark::State& state, const std::string& name,
               const std::function<void(const sqlite::Connection&)>& query)
{
    const School& single = schoolOf(1);
    const School& full = schoolOf(30);
    Times alone;
    // The lone pupil's query runs as preparation, where `alone` times it, so both queries take
    // turns under the same load.
    const Times inAClass = timeEach(
        state, [&] { alone.take([&] { query(single.database); }); }, [&] { query(full.database); });
    report({"storage: " + name + " among 30 pupils", inAClass.median(), "ms", 50});
    report({"storage: ... with that pupil alone", alone.median(), "ms", 50});
}

void totalResults(benchmark::State& state)
{
    timeQuery(state, "one pupil's totals",
              [](const auto& database) { result_queries::totalResults(database, 1); });
}
BENCHMARK(totalResults)->Iterations(20);

void gameResults(benchmark::State& state)
{
    timeQuery(state, "one pupil's 3,000 results", [](const auto& database) {
        result_queries::gameResults(database, 1, game_name::silbenpuzzle.toString());
    });
}
BENCHMARK(gameResults)->Iterations(20);

void gameDetails(benchmark::State& state)
{
    timeQuery(state, "one result's details",
              [](const auto& database) { result_queries::gameDetails(database, 1, 1); });
}
BENCHMARK(gameDetails)->Iterations(20);

void writeResult(benchmark::State& state)
{
    // The queries read this same school. Writing is registered after them, so its new rows come
    // when they have been measured.
    School& school = schoolOf(30);
    DatenbankVariablenSaveGameresult result(10);
    result.startedAt = u"2016-01-01 12:00:00"_s;
    result.gameexercises.assign(10, {u"Ba-na-ne"_s, u"Banane"_s, 0, 1, {{u"Nabane"_s}}});

    double commits = 0;
    // Returning 0 lets the commit go ahead; any other value would turn it into a rollback.
    const auto count = [](void* counter) {
        ++*static_cast<double*>(counter);
        return 0;
    };
    sqlite3_commit_hook(school.database.handle(), count, &commits);
    const Times times = timeEach(state, [&] {
        if (school.storage.setdynamicdataresult(result).refused)
            throw std::runtime_error("the write was refused");
    });
    // The school outlives this function but `commits` does not, so the hook must be gone before
    // the return.
    sqlite3_commit_hook(school.database.handle(), nullptr, nullptr);
    report({"storage: writing a result", times.median()});
    report({"storage: ... its commits", commits / static_cast<double>(state.iterations()), "", 1});
}
BENCHMARK(writeResult)->Iterations(20);

} // namespace
} // namespace tavin::bench
