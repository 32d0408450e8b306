// The work between the child's action and the finished screen, at 1920 x 1080. Scripted fades and waits
// cost nothing here, because the clock is moved by hand; the new screen is painted once.

#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "support/program.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tavin;

constexpr QSize screen{1920, 1080};

/// Times `action`, everything that falls due until `path` is shown, and the first painting of it.
void measure(benchmark::State& state, test::Program& program, const std::function<void()>& action,
             std::string_view path)
{
    const auto begin = std::chrono::steady_clock::now();
    action();
    while (!program.isShown(path)) {
        const auto next = theClock().timeUntilNextJob();
        if (!next)
            return state.SkipWithError("the screen never came");
        theClock().advance(*next);
    }
    program.wait(0ms);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
}

/// From the end of the intro. With argument 1 the database has yet to be made from the seed.
void startPage(benchmark::State& state)
{
    for (auto _ : state) {
        test::Program program(screen);
        if (state.range(0) == 0)
            program.start();
        program.startIntro();
        measure(
            state, program, [&] { program.pressKey(Qt::Key_Space); }, "lw/startseite");
    }
}
// Only the very first start of the process has to link the module and open the fonts.
BENCHMARK(startPage)
    ->Name("startPageCold")
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(startPage)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The first opening of one of the fullest menus, with its jingle and the saving of the page.
void pageMenu(benchmark::State& state)
{
    for (auto _ : state) {
        test::Program program(screen);
        program.startAtStartPage({.programtype = 2});
        program.chooseOptions({"musikAnSf"});
        program.use("schaltflaecheReiter2");
        program.moveTo(program.centreOf("ds13"));
        program.wait(10s);
        measure(
            state, program, [&] { program.find("ds13").dispatch("mk"); }, "lw/doppelseitenmenue");
    }
}
BENCHMARK(pageMenu)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Painting the whole screen again, as each frame of a cover's fade does. Argument 0 is the start page.
void fadeFrame(benchmark::State& state)
{
    test::Program program(screen);
    program.startAtStartPage({.programtype = 2});
    if (state.range(0) > 0)
        program.openPage(static_cast<int>(state.range(0)));
    program.wait(10s);
    const auto cover = stage().add<Shape>("cover", stageArea, rgb(0));
    for (auto _ : state) {
        cover->setAlpha(cover->alpha() == 0.4 ? 0.6 : 0.4);
        program.wait(0ms);
    }
}
BENCHMARK(fadeFrame)->Arg(0)->Arg(13)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const auto qt = test::startQt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
