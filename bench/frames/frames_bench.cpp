// One frame of the cover's fade, the dialog's fade and the sidebar's slide at 1920 x 1080, painting
// included.

#include "engine/frames/hauptmenue.h"
#include "runtime/display/artwork.h"
#include "runtime/window/stage_window.h"
#include "support/engine_stage.h"
#include "support/figures.h"

namespace tavin::bench {
namespace {

/// A page full of pictures above the menu bar, as the ground for what moves.
class Screen : public test::TestStage {
public:
    Screen() : TestStage({1920, 1080})
    {
        const auto page = std::make_shared<Leinwand>();
        page->add<Artwork>("ground", u"starter/hintergrund"_s)->fitInto(stageArea);
        // Five pictures to a row, 150 apart, with rows 130 apart: place 7 goes to x = 30 + 2 * 150
        // = 330 and y = 20 + 1 * 130 = 150.
        for (int place = 0; place < 20; ++place)
            page->add<Artwork>("picture", u"tavin"_s)
                ->fitInto(QRectF(30 + place % 5 * 150, 20 + place / 5 * 130, 120, 120));
        engine.show(page);
    }

    /// Times frame after frame. `keepMoving` runs before each.
    void measure(benchmark::State& state, const std::string& what, const std::function<void()>& keepMoving)
    {
        wait(framePeriod);
        // `keepMoving` is part of the timed work, so a frame that starts a movement also bears the
        // cost of starting it.
        const Times times = timeEach(state, [&] {
            keepMoving();
            wait(framePeriod);
        });
        report({"frames: " + what + ", p95", times.percentile(95), "ms", 8});
    }

    test::EngineOnStage engine{*this};
    UiModul& ui = engine.ui();
};

void coverFade(benchmark::State& state)
{
    Screen screen;
    Ebene& layer = *screen.ui.ebenen().menue;
    // A fade is started only while the layer is active; otherwise the frame just carries on what
    // is running.
    screen.measure(state, "the cover's fade", [&] {
        if (layer.istAktiv())
            layer.blendeRaus(0.5);
    });
}
// Of 320 samples, p95 is the one at index 320 * 95 / 100 = 304, with 15 more after it.
BENCHMARK(coverFade)->Iterations(320);

void dialogFade(benchmark::State& state)
{
    Screen screen;
    DialogManager& dialog = screen.ui.dialogManager();
    const Silbentext text(u"Wir le|sen| ei|ne| Ge|schich|te. "_s.repeated(12));
    // Opens the dialog when it is closed and hides it once its layer is active; in between,
    // neither call is made.
    screen.measure(state, "the dialog's fade", [&] {
        if (!dialog.istOffen())
            dialog.einblenden({.text = text, .sprecher = "Ben", .groesse = 2});
        else if (screen.ui.ebenen().dialog->istAktiv())
            dialog.ausblenden();
    });
}
BENCHMARK(dialogFade)->Iterations(320);

void sidebarSlide(benchmark::State& state)
{
    Screen screen;
    const auto* menu = screen.ui.ebenen().hauptmenue->aktuellAls<Hauptmenue>();
    // Sends the next signal only when the menu has stopped playing: frame 1 asks for the sidebar,
    // any other frame hides it.
    screen.measure(state, "the sidebar's slide", [&] {
        if (!menu->isPlaying())
            screen.ui.starter().dispatch(menu->currentFrame() == 1 ? StarterBasis::showsidebar
                                                                   : StarterBasis::hidesidebar);
    });
}
BENCHMARK(sidebarSlide)->Iterations(320);

void nothingMoving(benchmark::State& state)
{
    Screen screen;
    screen.wait(1s);
    const int before = screen.window().paintCount();
    for ([[maybe_unused]] auto _ : state)
        screen.wait(framePeriod);
    // The factor 1.0 makes the value a double, as the braces allow no narrowing from int. With an
    // aim of 0, a single painting is reported as missed.
    report({"frames: paintings while nothing moves", 1.0 * screen.window().paintCount() - before, "", 0});
}
BENCHMARK(nothingMoving)->Iterations(600);

} // namespace
} // namespace tavin::bench
