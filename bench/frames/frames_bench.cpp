// One frame of the dialog's fade and of the sidebar's slide at 1920 x 1080, painting included.
// The aim is at most 8 ms at the 95th percentile.

#include "engine/frames/design_symbols.h"
#include "engine/frames/hauptmenue.h"
#include "engine/frames/menue.h"
#include "engine/frames/sprechblasen_dialog.h"
#include "runtime/display/artwork.h"
#include "runtime/modules/class_registry.h"
#include "runtime/time/tween.h"
#include "session/starter_basis.h"
#include "support/test_stage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavin;

/// A page full of pictures above the menu bar, as the ground for what moves.
class Screen : public test::TestStage {
public:
    Screen() : TestStage({1920, 1080})
    {
        registerDesignSymbols();
        starter->graphics().drawRect(stageArea, rgb(0xDDF0FC));
        for (int place = 0; place < 20; ++place)
            starter->add<Artwork>("picture", u"tavin"_s)
                ->fitInto(QRectF(30 + place % 5 * 150, 20 + place / 5 * 130, 120, 120));
        starter->add<Tavin2ModulMenueStandardKorvel>("menue");
    }

    /// Times frame after frame. `keepMoving` runs before each.
    void measure(benchmark::State& state, const std::function<void()>& keepMoving)
    {
        wait(framePeriod);
        std::vector<double> times;
        for ([[maybe_unused]] auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            keepMoving();
            wait(framePeriod);
            const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
            times.push_back(time.count());
        }
        std::ranges::sort(times);
        state.counters["p95_ms"] = times[times.size() * 95 / 100];
    }

    std::shared_ptr<StarterBasis> starter = stage().add<StarterBasis>("starter");
};

void dialogFade(benchmark::State& state)
{
    Screen screen;
    // As in its layer, it is the holder that fades.
    const auto holder = screen.starter->add<Container>("holder");
    const auto dialog = holder->add<Tavin2ModulDialogStandardPomu>("dialog");
    dialog->setSprecher(classRegistry().create<Sprecherbild>(symbol::sprecherBen));
    dialog->setGroesse(2);
    dialog->textfeld().setKlatschsilbierung(true);
    dialog->textfeld().setSilbentext(Silbentext(u"Wir le|sen| ei|ne| Ge|schich|te. "_s.repeated(12)));

    Tween fade;
    screen.measure(state, [&] {
        if (!fade.isRunning())
            fade.start({.duration = 500ms, .easing = Easing::QuartInOut},
                       [&](double alpha) { holder->setAlpha(alpha); });
    });
}
BENCHMARK(dialogFade)->Iterations(320)->Unit(benchmark::kMillisecond);

void sidebarSlide(benchmark::State& state)
{
    Screen screen;
    const auto menu = screen.starter->add<Tavin2ModulHauptmenueStandardPomuKorvel>("hauptmenue");
    screen.measure(state, [&] {
        if (!menu->isPlaying())
            screen.starter->dispatch(menu->currentFrame() == 1 ? StarterBasis::showsidebar
                                                               : StarterBasis::hidesidebar);
    });
}
BENCHMARK(sidebarSlide)->Iterations(320)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const auto qt = test::startQt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
