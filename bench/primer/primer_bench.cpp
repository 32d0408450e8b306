// The primer pages in the whole program at 1920 x 1080, painting included.

#include "chapters/book/chapter.h"
#include "exercise/fibelseiten/ue_fibelseiten_base.h"
#include "runtime/media/mixer.h"
#include "support/program.h"

#include <benchmark/benchmark.h>

#include <ctime>

#include <malloc.h>

namespace {

using namespace tavin;

/// The time that this thread spends on it, which a busy machine does not lengthen.
double millisecondsOf(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

/// Times one iteration after another. `prepare` is not counted.
void measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) {
        prepare();
        times.push_back(millisecondsOf(work));
        state.SetIterationTime(times.back() / 1000);
    }
    std::ranges::sort(times);
    state.counters["p95_ms"] = times[times.size() * 95 / 100];
}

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

/// From key-down to the syllable in the mixer and on the screen. The aim is at most 5 ms, with a mixer
/// buffer of at most 12 ms.
void readingStep(benchmark::State& state)
{
    Primer primer;
    primer.openPage(primer.largest);
    primer.launch(Primer::textIcon(primer.largest));
    // The first page has more syllables than there are iterations.
    measure(
        state,
        [&] {
            primer.releaseKey(Qt::Key_Space);
            primer.wait(2s);
        },
        [&] { primer.holdKey(Qt::Key_Space); });
    state.counters["buffer_ms"] = 1000.0 * Mixer::bufferSize / Samples::rate;
}
BENCHMARK(readingStep)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From the click on the icon to the first painting of the page, without the frames of the fades.
/// The aim is at most 100 ms.
void firstLaunch(benchmark::State& state)
{
    std::optional<Primer> primer;
    measure(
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
}
BENCHMARK(firstLaunch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// One frame while a card is carried to and fro over the text and its gaps. The aim is at most 8 ms.
void draggingACard(benchmark::State& state)
{
    Primer primer;
    primer.openPage(primer.largest);
    primer.launch("icUeFibelseiten");
    primer.press(primer.canvas<UE_fibelseitenBase>().aktuelleAufgaben.front()->stageBounds().center());
    double time = 0;
    measure(
        state, [&] { time += 0.05; },
        [&] {
            primer.moveTo({400 + 300 * std::sin(time), 370 + 170 * std::sin(1.7 * time)});
            primer.wait(framePeriod);
        });
}
BENCHMARK(draggingACard)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What stays on the heap when every chapter has been opened and closed. The aim is far below 30 MiB.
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
    state.counters["kept_MiB"] = heap() - before;
}
BENCHMARK(allChaptersOpened)->Iterations(chapterCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const auto qt = test::startQt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
