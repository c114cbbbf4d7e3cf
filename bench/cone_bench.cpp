// The cone: one solution from the cone angle (the shock angle found from
// theta c, the largest cone, the surface and the wedge beside), the 200
// points of the apple curve the window's hodograph draws after every Apply,
// and the 601 solutions of a cone-angle sweep.
#include <benchmark/benchmark.h>

#include "core/conical_flow.h"
#include "core/exact_shock.h"

#include <vector>

namespace lambrika {
namespace {

// {M1 in tenths, theta c in tenths of a degree}
void BM_ConeSolve(benchmark::State& state)
{
    const long double mach = static_cast<long double>(state.range(0)) / 10.0L;
    const long double coneAngle = static_cast<long double>(state.range(1)) / 10.0L;
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveCone({{1, mach, 1.4L}, coneAngle}));
}

// Anderson's cone at M = 2; a slender and a blunt one; M = 10; a detached
// cone at M = 2, which looks for the least Mach number that carries it.
BENCHMARK(BM_ConeSolve)
    ->Args({20, 150})
    ->Args({30, 300})
    ->Args({20, 20})
    ->Args({20, 400})
    ->Args({100, 200})
    ->Args({20, 450})
    ->Unit(benchmark::kMicrosecond);

// 200 shock angles evenly between the Mach angle and 90 degrees.
void BM_AppleCurve(benchmark::State& state)
{
    const long double mach = static_cast<long double>(state.range(0)) / 10.0L;
    const long double mu = MachAngle(mach);
    constexpr int kPoints = 200;
    for (auto _ : state) {
        std::vector<ConeOfShock> curve;
        curve.reserve(kPoints);
        for (int i = 1; i <= kPoints; ++i) {
            const long double beta = mu + (1.5707963267948966L - mu) * i / (kPoints + 1);
            curve.push_back(ConeCarriedBy(mach, beta, 1.4L));
        }
        benchmark::DoNotOptimize(curve.data());
    }
}

BENCHMARK(BM_AppleCurve)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

// theta c from 0 to 60 degrees in steps of 0.1 at M = 3: the cones beyond
// 49.3 degrees detach.
void BM_ConeSweep601(benchmark::State& state)
{
    const long double mach = static_cast<long double>(state.range(0)) / 10.0L;
    for (auto _ : state) {
        for (int i = 0; i <= 600; ++i)
            benchmark::DoNotOptimize(SolveCone({{1, mach, 1.4L}, i / 10.0L}));
    }
}

BENCHMARK(BM_ConeSweep601)->Arg(30)->Unit(benchmark::kMillisecond);

// The same sweep by the solver of one stream, as --sweep-cone runs it: the
// largest cone once for all 601.
void BM_ConeStreamSweep601(benchmark::State& state)
{
    const long double mach = static_cast<long double>(state.range(0)) / 10.0L;
    for (auto _ : state) {
        const ConeStreamSolver solver({1, mach, 1.4L});
        for (int i = 0; i <= 600; ++i)
            benchmark::DoNotOptimize(solver.Solve(i / 10.0L));
    }
}

BENCHMARK(BM_ConeStreamSweep601)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
