// Each result query should answer within 50 ms for a pupil with 3,000 results of 10 exercises,
// and take the same whether that pupil is alone in the database or one of 30.

#include "session/game_names.h"
#include "session/game_result.h"
#include "storage/result_queries.h"
#include "storage/storage_sqlite.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tavin {
namespace {

constexpr int resultsPerPupil = 3000;

/// A database in which the pupils have taken turns, all at one game: the hardest case for its grid.
struct School {
    explicit School(int pupils)
    {
        sqlite::Transaction transaction(database);
        database.execute(R"(
            WITH RECURSIVE run (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM run WHERE n + 1 < ?1 * ?2)
            INSERT INTO gameresult
            SELECT NULL, n % ?1 + 1, c.id, 2457389 + n / 100.0, 90, 10, 2
            FROM run JOIN (SELECT id, row_number() OVER () - 1 AS turn FROM gameconfiguration
                           WHERE game_id = (SELECT id FROM game WHERE name = ?3)) c ON turn = n / ?1 % 30)",
                         pupils, resultsPerPupil, game_name::silbenpuzzle);
        database.executeScript(R"(
            INSERT INTO gameexercise SELECT NULL, r.id, 'Ba-na-ne', 'Banane', 1, 0
                FROM gameresult r CROSS JOIN (SELECT id FROM user LIMIT 10);
            INSERT INTO attempt SELECT NULL, e.id, 'Nabane'
                FROM gameexercise e CROSS JOIN (SELECT 0 AS try UNION SELECT 1) WHERE e.id % 5 <= try)");
        transaction.commit();
    }

    QTemporaryDir folder;
    StorageSQLite storage{StorageFiles(QString::fromUtf8(TAVIN_APP_DIR), folder.path())};
    sqlite::Connection& database = storage.dbconnection();
};

School& schoolOf(const benchmark::State& state)
{
    static std::map<std::int64_t, School> schools;
    return schools.try_emplace(state.range(), static_cast<int>(state.range())).first->second;
}

void totalResults(benchmark::State& state)
{
    const School& school = schoolOf(state);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(result_queries::totalResults(school.database, 1));
}

void gameResults(benchmark::State& state)
{
    const School& school = schoolOf(state);
    for ([[maybe_unused]] auto _ : state) {
        const auto results =
            result_queries::gameResults(school.database, 1, game_name::silbenpuzzle.toString());
        state.counters["rows"] = static_cast<double>(results.data.size());
    }
}

void gameDetails(benchmark::State& state)
{
    const School& school = schoolOf(state);
    for ([[maybe_unused]] auto _ : state)
        state.counters["rows"] =
            static_cast<double>(result_queries::gameDetails(school.database, 1, 1).size());
}

void writeResult(benchmark::State& state)
{
    School& school = schoolOf(state);
    DatenbankVariablenSaveGameresult result(10);
    result.startedAt = u"2016-01-01 12:00:00"_s;
    result.gameexercises.assign(10, {u"Ba-na-ne"_s, u"Banane"_s, 0, 1, {{u"Nabane"_s}}});
    for ([[maybe_unused]] auto _ : state) {
        if (school.storage.setdynamicdataresult(result).refused)
            state.SkipWithError("the write was refused");
    }
}

void aloneAndInAClass(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("pupils")->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(totalResults)->Apply(aloneAndInAClass);
BENCHMARK(gameResults)->Apply(aloneAndInAClass);
BENCHMARK(gameDetails)->Apply(aloneAndInAClass);
BENCHMARK(writeResult)->Apply(aloneAndInAClass);

} // namespace
} // namespace tavin

BENCHMARK_MAIN();
