// The main() of every benchmark program. `--heading` prints the heading of the table instead of its rows.
// Google Benchmark's own options work too: --benchmark_filter=<pattern> picks some benchmarks, and
// --benchmark_out=<file> keeps their processor time, which says more than the clock on a busy machine.

#include "runtime/core/class_wide.h"
#include "support/figures.h"
#include "support/test_stage.h"

#include <iostream>

namespace {

/// The benchmarks print their figures themselves.
struct SilentReporter : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& /*runs*/) override {}
};

} // namespace

int main(int argc, char** argv)
try {
    if (argc == 2 && std::string_view(argv[1]) == "--heading") {
        tavin::bench::printHeading();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    const auto qt = tavin::test::startQt(argc, argv);
    SilentReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    tavin::resetClassWideState();
    return 0;
} catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
}
