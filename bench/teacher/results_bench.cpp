// Each figure is the time from the click to the painted screen at 1920 x 1080, for a pupil with
// 3,000 results of ten exercises, all in the one game that is opened.

#include "support/figures.h"
#include "teacher/tools_on_storage.h"

namespace tavin::bench {
namespace {

using namespace test;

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

void tiles(benchmark::State& state)
{
    Classroom room;
    report({"teacher: the tiles", timeEach(state, [&] { room.showTiles(); }).median(), "ms", 100});
}
BENCHMARK(tiles)->Iterations(10);

void grid(benchmark::State& state)
{
    Classroom room;
    const Times times = timeEach(
        state, [&] { room.showTiles(); }, [&] { room.teacher.clickTile(puzzleTile); });
    report({"teacher: a grid of 3,000 results", times.median(), "ms", 100});
}
BENCHMARK(grid)->Iterations(10);

/// By each of the four columns in turn.
void resort(benchmark::State& state)
{
    Classroom room;
    room.showTiles();
    room.teacher.clickTile(puzzleTile);
    int clicks = 0;
    const Times times = timeEach(state, [&] { room.teacher.clickHeader(++clicks % 4); });
    report({"teacher: sorting that grid anew, p95", times.percentile(95), "ms", 100});
}
BENCHMARK(resort)->Iterations(40);

} // namespace
} // namespace tavin::bench
