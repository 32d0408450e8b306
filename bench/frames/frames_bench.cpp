// One frame of the cover's fade, the dialog's fade and the sidebar's slide at 1920 x 1080, painting
// included. The aim is at most 8 ms at the 95th percentile.

#include "engine/frames/hauptmenue.h"
#include "runtime/display/artwork.h"
#include "support/engine_stage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavin;

/// A page full of pictures above the menu bar, as the ground for what moves.
class Screen : public test::TestStage {
public:
    Screen() : TestStage({1920, 1080})
    {
        const auto page = std::make_shared<Leinwand>();
        page->add<Artwork>("ground", u"starter/hintergrund"_s)->fitInto(stageArea);
        for (int place = 0; place < 20; ++place)
            page->add<Artwork>("picture", u"tavin"_s)
                ->fitInto(QRectF(30 + place % 5 * 150, 20 + place / 5 * 130, 120, 120));
        engine.show(page);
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

    test::EngineOnStage engine{*this};
    UiModul& ui = engine.ui();
};

void coverFade(benchmark::State& state)
{
    Screen screen;
    Ebene& layer = *screen.ui.ebenen().menue;
    screen.measure(state, [&] {
        if (layer.istAktiv())
            layer.blendeRaus(0.5);
    });
}
BENCHMARK(coverFade)->Iterations(320)->Unit(benchmark::kMillisecond);

void dialogFade(benchmark::State& state)
{
    Screen screen;
    DialogManager& dialog = screen.ui.dialogManager();
    const Silbentext text(u"Wir le|sen| ei|ne| Ge|schich|te. "_s.repeated(12));
    screen.measure(state, [&] {
        if (!dialog.istOffen())
            dialog.einblenden({.text = text, .sprecher = "Ben", .groesse = 2});
        else if (screen.ui.ebenen().dialog->istAktiv())
            dialog.ausblenden();
    });
}
BENCHMARK(dialogFade)->Iterations(320)->Unit(benchmark::kMillisecond);

void sidebarSlide(benchmark::State& state)
{
    Screen screen;
    const auto* menu = screen.ui.ebenen().hauptmenue->aktuellAls<Hauptmenue>();
    screen.measure(state, [&] {
        if (!menu->isPlaying())
            screen.ui.starter().dispatch(menu->currentFrame() == 1 ? StarterBasis::showsidebar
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
