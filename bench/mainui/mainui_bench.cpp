// The work between the child's action and the finished screen, at 1920 x 1080. Scripted fades and waits
// cost nothing here, because the clock is moved by hand; the new screen is painted once.

#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "support/figures.h"
#include "support/program.h"

namespace tavin::bench {
namespace {

constexpr QSize screen{1920, 1080};

/// Runs everything that falls due until `path` is shown, and paints it.
void runUntilShown(test::Program& program, std::string_view path)
{
    while (!program.isShown(path))
        theClock().advance(theClock().timeUntilNextJob().value());
    program.wait(0ms);
}

/// From the end of the intro. Only the very first start has to make the database from the seed,
/// link the module and open the fonts.
void startPage(benchmark::State& state, bool first)
{
    std::optional<test::Program> program;
    const Times times = timeEach(
        state,
        [&] {
            program.emplace(screen);
            if (!first)
                program->start();
            program->startIntro();
        },
        [&] {
            program->pressKey(Qt::Key_Space);
            runUntilShown(*program, "lw/startseite");
        });
    report({std::string("main UI: from the intro to the start page, ") + (first ? "first start" : "warm"),
            times.median(), "ms", 100});
}
BENCHMARK_CAPTURE(startPage, first, true)->Iterations(1);
BENCHMARK_CAPTURE(startPage, warm, false)->Iterations(5);

/// The first opening of one of the fullest menus, with its jingle and the saving of the page.
void pageMenu(benchmark::State& state)
{
    std::optional<test::Program> program;
    const Times times = timeEach(
        state,
        [&] {
            program.emplace(screen).startAtStartPage({.programtype = 2});
            program->chooseOptions({"musikAnSf"});
            program->use("schaltflaecheReiter2");
            program->moveTo(program->centreOf("ds13"));
            program->wait(10s);
        },
        [&] {
            program->find("ds13").dispatch("mk");
            runUntilShown(*program, "lw/doppelseitenmenue");
        });
    report({"main UI: opening a page menu", times.median(), "ms", 30});
}
BENCHMARK(pageMenu)->Iterations(5);

/// Painting the whole screen again, as each frame of a cover's fade does.
void fadeFrame(benchmark::State& state, bool onMenu)
{
    test::Program program(screen);
    program.startAtStartPage({.programtype = 2});
    if (onMenu)
        program.openPage(13);
    program.wait(10s);
    const auto cover = stage().add<Shape>("cover", stageArea, rgb(0));
    const Times times = timeEach(state, [&] {
        cover->setAlpha(cover->alpha() == 0.4 ? 0.6 : 0.4);
        program.wait(0ms);
    });
    report({std::string("main UI: a frame of the fade over ") + (onMenu ? "a page menu" : "the start page") +
                ", p95",
            times.percentile(95), "ms", 8});
}
BENCHMARK_CAPTURE(fadeFrame, startPage, false)->Iterations(100);
BENCHMARK_CAPTURE(fadeFrame, pageMenu, true)->Iterations(100);

} // namespace
} // namespace tavin::bench
