// The real process on an X display of 1920 x 1080, in real time and as it ships.

#include "mainui/menus/menues.h"
#include "session/starter_basis.h"
#include "support/figures.h"
#include "support/real_program.h"

#include <thread>

namespace tavin::bench {
namespace {

using namespace test;

constexpr QSize screenSize{1920, 1080};

QString tavinFile()
{
    return installationFolder() + u"/tavin"_s;
}

double residentMiB(const Process& process)
{
    return process.procFile(u"status"_s).section(u"VmRSS:"_s, 1).section(u"kB"_s, 0, 0).toDouble() / 1024;
}

/// Of all its threads, and finer than the clock ticks in "stat".
std::chrono::nanoseconds processorTime(const Process& process)
{
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("cannot read the processor time");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The share of a core, in per cent, once the last sound is over.
double idleShare(const Process& process)
{
    constexpr auto span = 20s;
    std::this_thread::sleep_for(15s);
    const auto before = processorTime(process);
    std::this_thread::sleep_for(span);
    return 100.0 * (processorTime(process) - before) / span;
}

/// The empty desktop and an unpainted window are grey, and only a full-screen window reaches this far.
bool showsAPicture(const Desktop& desktop)
{
    return desktop.screen().pixelColor(300, 100).saturation() > 0;
}

/// Adds the time to the program's first picture, and gives its resident memory then.
double timeStart(const Desktop& desktop, const QString& file, Times& times)
{
    std::optional<Process> process;
    times.take([&] {
        process.emplace(file, QStringList(), desktop.environment());
        process->await([&] { return showsAPicture(desktop); }, u"a picture"_s);
    });
    const double resident = residentMiB(*process);
    process.reset();
    while (showsAPicture(desktop))
        std::this_thread::sleep_for(10ms);
    return resident;
}

void firstPicture(benchmark::State& state)
{
    const Desktop desktop(screenSize);
    Times bare;
    Times tavin;
    double bareMiB = 0;
    for ([[maybe_unused]] auto _ : state) {
        bareMiB = timeStart(desktop, QString::fromUtf8(TAVIN_BARE_WINDOW), bare);
        timeStart(desktop, tavinFile(), tavin);
    }
    report({"process: a bare Qt window's first picture", bare.median()});
    report({"process: Tavin's first picture", tavin.median()});
    report({"process: ... against the bare window's", tavin.median() / bare.median(), "x", 2.5});
    report({"process: a bare Qt window, resident", bareMiB, "MiB"});
}
BENCHMARK(firstPicture)->Iterations(15);

/// Opens the page's menu and its chapter, whichever comes first, and goes back to the start page.
void visit(RealProgram& program, const Doppelseite& seite)
{
    program.openPage(seite.nummer);
    program.closeDialogs();
    if (program.understudy().onPageMenu())
        program.click("doppelseitenmenue/" + seite.uebungen.front().icon);
    while (!program.understudy().onStartPage()) {
        program.closeDialogs();
        program.closeCanvas();
    }
}

void atRest(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        const Desktop desktop(screenSize);
        RealProgram program(desktop, tavinFile());
        program.passWelcome();
        report({"process: resident on the start page", residentMiB(program.process()), "MiB", 105});
        report({"process: share of a core on the idle start page", idleShare(program.process()), "%", 0.3});
        program.openPage(1);
        program.closeDialogs();
        report({"process: share of a core on an idle primer page", idleShare(program.process()), "%", 0.3});
    }
}
BENCHMARK(atRest)->Iterations(1);

void wholeEdition(benchmark::State& state)
{
    const Desktop desktop(screenSize);
    RealProgram program(desktop, tavinFile());
    program.passWelcome();
    std::vector<double> resident;
    for ([[maybe_unused]] auto _ : state) {
        for (const Doppelseite& seite : doppelseiten(ausgabeNamens(StarterBasis::values().standard_version)))
            visit(program, seite);
        resident.push_back(residentMiB(program.process()));
    }
    report({"process: resident after every page menu and chapter", resident.front(), "MiB", 150});
    report({"process: ... after a second round", resident.back(), "MiB", 150});
    // Two readings of the same state differ by some pages of the heap.
    report({"process: ... growth in that round", resident.back() - resident.front(), "MiB", 1});
}
BENCHMARK(wholeEdition)->Iterations(2);

} // namespace
} // namespace tavin::bench
