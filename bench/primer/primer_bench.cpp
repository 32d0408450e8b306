// The primer pages in the whole program at 1920 x 1080, painting included.

#include "chapters/book/chapter.h"
#include "exercise/fibelseiten/ue_fibelseiten_base.h"
#include "runtime/media/mixer.h"
#include "support/figures.h"
#include "support/program.h"

#include <malloc.h>

namespace tavin::bench {
namespace {

int syllablesOf(int chapter)
{
    qsizetype count = 0;
    for (const ChapterPage& page : readChapter(chapterUrl(chapter)).pages) {
        for (const PrintedLine& line : page.lines) {
            for (const MarkedWord& word : line)
                count += word.syllables.size();
        }
    }
    return static_cast<int>(count);
}

class Primer : public test::Program {
public:
    Primer() : Program({1920, 1080})
    {
        startAtStartPage({.programtype = 2, .editions = {{"standard", "standard"}}});
        for (int chapter = 2; chapter <= chapterCount; ++chapter) {
            if (syllablesOf(chapter) > syllablesOf(largest))
                largest = chapter;
        }
    }

    static std::string textIcon(int chapter) { return "icUeFibelseiten" + std::to_string(chapter); }

    int largest = 1;
};

/// From key-down to the syllable in the mixer and on the screen.
void readingStep(benchmark::State& state)
{
    Primer primer;
    primer.openPage(primer.largest);
    primer.launch(Primer::textIcon(primer.largest));
    // The first page has more syllables than there are iterations.
    const Times times = timeEach(
        state,
        [&] {
            primer.releaseKey(Qt::Key_Space);
            primer.wait(2s);
        },
        [&] { primer.holdKey(Qt::Key_Space); });
    report({"primer: from key-down to the syllable in the mixer, p95", times.percentile(95), "ms", 5});
    report({"primer: the mixer's buffer", 1000.0 * Mixer::bufferSize / Samples::rate, "ms", 12});
}
BENCHMARK(readingStep)->Iterations(40);

/// From the click on the icon to the first painting of the page, without the frames of the fades.
void firstLaunch(benchmark::State& state)
{
    std::optional<Primer> primer;
    const Times times = timeEach(
        state,
        [&] {
            primer.emplace().openPage(primer->largest);
            primer->moveTo(primer->centreOf(Primer::textIcon(primer->largest)));
        },
        [&] {
            primer->use(Primer::textIcon(primer->largest));
            while (!primer->isShown("Seite_A"))
                theClock().advance(100ms);
            primer->wait(100ms);
        });
    report({"primer: first launch of the largest chapter", times.median(), "ms", 100});
}
BENCHMARK(firstLaunch)->Iterations(5);

/// One frame while a card is carried to and fro over the text and its gaps.
void draggingACard(benchmark::State& state)
{
    Primer primer;
    primer.openPage(primer.largest);
    primer.launch("icUeFibelseiten");
    primer.press(primer.canvas<UE_fibelseitenBase>().aktuelleAufgaben.front()->stageBounds().center());
    double time = 0;
    const Times times = timeEach(
        state, [&] { time += 0.05; },
        [&] {
            primer.moveTo({400 + 300 * std::sin(time), 370 + 170 * std::sin(1.7 * time)});
            primer.wait(framePeriod);
        });
    report({"primer: a frame while a card is dragged, p95", times.percentile(95), "ms", 8});
}
BENCHMARK(draggingACard)->Iterations(600);

/// What stays on the heap when every chapter has been opened and closed.
void allChaptersOpened(benchmark::State& state)
{
    const auto heap = [] {
        const auto info = mallinfo2();
        return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
    };
    Primer primer;
    // The page menus are kept too, and are not to be counted here.
    for (int page = 1; page <= chapterCount; ++page) {
        primer.openPage(page);
        primer.closeCanvas();
    }
    const double before = heap();
    int chapter = 0;
    for ([[maybe_unused]] auto _ : state) {
        primer.openPage(++chapter);
        primer.launch(Primer::textIcon(chapter));
        primer.closeCanvas();
        primer.closeCanvas();
    }
    report({"primer: heap kept after every chapter was opened", heap() - before, "MiB", 30});
}
BENCHMARK(allChaptersOpened)->Iterations(chapterCount);

} // namespace
} // namespace tavin::bench
