/*
 * Times pieces of work and prints figures as rows of a table. `timeEach` prepares each iteration
 * with the benchmark's clock paused, then has `Times` measure the work with a clock of its own.
 * The samples are kept in order of size, so a percentile is a plain lookup.
 */
#include "support/figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace tavin::bench {
namespace {

constexpr int nameWidth = 66;

} // namespace

void printHeading()
{
    std::printf("%-*s %13s %11s\n%s\n", nameWidth, "figure", "measured", "aim",
                std::string(nameWidth + 26, '-').c_str());
}

void report(const Figure& figure)
{
    std::printf("%-*s %9.2f %-3s", nameWidth, figure.name.c_str(), figure.value, figure.unit.c_str());
    if (figure.aim)
        std::printf(" %7g %-3s%s", *figure.aim, figure.unit.c_str(),
                    figure.value > *figure.aim ? "  MISSED" : "");
    std::printf("\n");
    std::fflush(stdout);
}

void Times::take(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    sorted_.insert(std::ranges::upper_bound(sorted_, time.count()), time.count());
}

double Times::percentile(int percent) const
{
    // For 20 samples, p95 is index 20 * 95 / 100 = 19, the largest. Without samples, or at 100 per
    // cent, `at` throws.
    return sorted_.at(sorted_.size() * percent / 100);
}

Times timeEach(benchmark::State& state, const std::function<void()>& prepare,
               const std::function<void()>& work)
{
    Times times;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        times.take(work);
    }
    return times;
}

Times timeEach(benchmark::State& state, const std::function<void()>& work)
{
    return timeEach(
        state, [] {}, work);
}

} // namespace tavin::bench
