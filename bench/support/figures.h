#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A benchmark runs a fixed number of iterations, and so only once, and then reports its figures.
namespace tavin::bench {

/// One row of the table that ./measure prints.
struct Figure {
    std::string name;
    double value = 0;
    std::string unit = "ms";
    /// The most that the value should be. A figure without an aim is there for comparison.
    std::optional<double> aim;
};

void printHeading();
void report(const Figure& figure);

/// The milliseconds that one piece of work took, each time it was done.
class Times {
public:
    void take(const std::function<void()>& work);

    double percentile(int percent) const;
    double median() const { return percentile(50); }

private:
    std::vector<double> sorted_;
};

/// Times `work` in every iteration. `prepare` runs before it and is not counted.
Times timeEach(benchmark::State& state, const std::function<void()>& prepare,
               const std::function<void()>& work);
Times timeEach(benchmark::State& state, const std::function<void()>& work);

} // namespace tavin::bench
