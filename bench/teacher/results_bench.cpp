#include "teacher/tools_on_storage.h"

#include <benchmark/benchmark.h>

// Each figure is the time from the click to the painted screen at 1920 x 1080, for a pupil with
// 3,000 results of ten exercises, all in the one game that is opened. Each is to stay below 100 ms.

namespace tavin::test {
namespace {

struct Classroom : TestStage, ToolsOnStorage {
    Classroom() : TestStage({1920, 1080}), ToolsOnStorage(static_cast<TestStage&>(*this))
    {
        connectStorage();
        storage->dbconnection().execute("PRAGMA synchronous = OFF");
        for (int run = 0; run < 3000; ++run) {
            std::vector<QStringList> mistakes(run % 5, QStringList{u"a"_s});
            mistakes.resize(mistakes.size() + run % 3, {u"a"_s, u"b"_s});
            mistakes.resize(10);
            const QDateTime start = QDateTime({2016, 1, 1}, {8, 0}).addSecs(run * 7919 % 3000 * 3600);
            play(puzzle(3 + run % 16), mistakes, DatenbankVariablenSaveGameresult::toSqlDate(start),
                 run % 400);
        }
    }

    void showTiles()
    {
        tools->refreshSA();
        wait(0ms);
    }
};

void tiles(benchmark::State& state, Classroom* room)
{
    for (auto _ : state)
        room->showTiles();
}

void grid(benchmark::State& state, Classroom* room)
{
    for (auto _ : state) {
        state.PauseTiming();
        room->showTiles();
        state.ResumeTiming();
        room->teacher.clickTile(puzzleTile);
    }
}

void resort(benchmark::State& state, Classroom* room)
{
    const int column = static_cast<int>(state.range());
    room->showTiles();
    room->teacher.clickTile(puzzleTile);
    for (auto _ : state) {
        state.PauseTiming();
        room->teacher.clickHeader((column + 2) % 4);
        state.ResumeTiming();
        room->teacher.clickHeader(column);
    }
}

} // namespace
} // namespace tavin::test

int main(int argc, char** argv)
{
    using namespace tavin::test;
    benchmark::Initialize(&argc, argv);
    const auto qt = startQt(argc, argv);
    Classroom room;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tiles", tiles, &room);
    benchmark::RegisterBenchmark("grid", grid, &room);
    benchmark::RegisterBenchmark("resort/column", resort, &room)->DenseRange(0, 3);
    benchmark::RunSpecifiedBenchmarks();
}
