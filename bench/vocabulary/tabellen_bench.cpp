#include "support/figures.h"
#include "vocabulary/tabellen.h"

namespace tavin::bench {
namespace {

/// The start reads them only once, with cold caches.
void readBothTables(benchmark::State& state)
{
    const Times times = timeEach(state, [] {
        benchmark::DoNotOptimize(readWorttabelle());
        benchmark::DoNotOptimize(readSilbentabelle());
    });
    report({"vocabulary: reading both tables at the start", times.median(), "ms", 5});
}
BENCHMARK(readBothTables)->Iterations(1);

} // namespace
} // namespace tavin::bench
