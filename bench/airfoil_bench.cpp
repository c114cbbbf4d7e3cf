// The diamond airfoil: one shock-expansion solution (two front waves, two
// shoulder fans, the forces and linear theory), and the 601-row incidence
// sweep of lambrika-solve, which the window's chart of c_l and c_d needs
// after every Apply as well.
#include <benchmark/benchmark.h>

#include "cli/airfoil_report.h"
#include "core/diamond_airfoil.h"

#include <sstream>

namespace lambrika {
namespace {

// {V1 m/s (a = 340 m/s), epsilon degrees, alpha in tenths of a degree}
void BM_SolveDiamondAirfoil(benchmark::State& state)
{
    const long double v1 = static_cast<long double>(state.range(0));
    const long double epsilon = static_cast<long double>(state.range(1));
    const long double alpha = static_cast<long double>(state.range(2)) / 10.0L;
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveDiamondAirfoil({{340, v1, 1.4L}, epsilon, alpha}));
}

// Shocks on both front faces; a shock and a fan; a face with no wave;
// a front face in vacuum at M = 20; a detached lower shock (no answer).
BENCHMARK(BM_SolveDiamondAirfoil)
    ->Args({680, 5, 20})
    ->Args({1020, 10, 150})
    ->Args({680, 5, 50})
    ->Args({6800, 2, 200})
    ->Args({680, 20, 51})
    ->Unit(benchmark::kMicrosecond);

// -30 ... 30 degrees in steps of 0.1: at M = 5 with epsilon = 5 every row
// has an answer; the default problem (M = 2, epsilon = 20) detaches beyond
// |alpha| = 3 degrees.
void BM_IncidenceSweepCsv(benchmark::State& state)
{
    const auto v1 = static_cast<std::int32_t>(state.range(0));
    const auto epsilon = static_cast<std::int32_t>(state.range(1));
    const IncidenceSteps sweep{-30, 30, 0.1};
    for (auto _ : state) {
        std::ostringstream csv;
        WriteIncidenceSweepCsv(csv, 340, 1.4, v1, epsilon, sweep, ",");
        benchmark::DoNotOptimize(csv.str());
    }
}

BENCHMARK(BM_IncidenceSweepCsv)->Args({1700, 5})->Args({680, 20})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
