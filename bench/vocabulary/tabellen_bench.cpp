#include "vocabulary/tabellen.h"

#include <benchmark/benchmark.h>

namespace {

// What the start of the program pays for its vocabulary. The aim is under 5 ms.
void readBothTables(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(tavin::readWorttabelle());
        benchmark::DoNotOptimize(tavin::readSilbentabelle());
    }
}
// The start reads them only once, with cold caches.
BENCHMARK(readBothTables)->Name("readBothTables/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(readBothTables)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
