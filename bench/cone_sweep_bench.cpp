// lambrika-solve's --sweep-cone over 601 half-angles: every cone solved
// from its own shock-angle search, with the wedge beside, and the CSV text.
#include <benchmark/benchmark.h>

#include "cli/cone_report.h"

#include <sstream>

namespace lambrika {
namespace {

// {V1 m/s (a = 340 m/s), FROM, TO in tenths of a degree}: 601 rows.
void BM_ConeSweepCsv(benchmark::State& state)
{
    const auto v1 = static_cast<std::int32_t>(state.range(0));
    const ConeAngleSteps sweep{static_cast<double>(state.range(1)) / 10.0, static_cast<double>(state.range(2)) / 10.0,
                               (static_cast<double>(state.range(2)) - static_cast<double>(state.range(1))) / 6000.0};
    for (auto _ : state) {
        std::ostringstream csv;
        WriteConeSweepCsv(csv, 340, 1.4, v1, sweep, ",");
        benchmark::DoNotOptimize(csv.str());
    }
    state.counters["rows"] = 601;
}

// M = 3 from 0 to 30 degrees: every cone attached, the wedge's shock
// detached beyond 34 degrees; M = 3 from 0 to 60: the last 107 cones
// detached, each with its least attached M; M = 2 from 0 to 40.
BENCHMARK(BM_ConeSweepCsv)
    ->Args({1020, 0, 300})
    ->Args({1020, 0, 600})
    ->Args({680, 0, 400})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
