// The exact oblique-shock theory alone, without the window around it: one
// whole solve, and the two root searches it is made of, over the Mach
// numbers and gammas the window reaches and the far ones the command line
// accepts.
#include <benchmark/benchmark.h>

#include "core/constants.h"
#include "core/exact_shock.h"

namespace lambrika {
namespace {

// gamma in tenths, so that the arguments stay integers.
long double GammaOf(const benchmark::State& state) { return static_cast<long double>(state.range(2)) / 10.0L; }

void BM_SolveExactShock(benchmark::State& state)
{
    const WedgeProblem problem{{340, static_cast<long double>(state.range(0)), GammaOf(state)},
                               static_cast<long double>(state.range(1))};
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveExactShock(problem));
}

template <ShockBranch branch>
void BM_ShockAngleFor(benchmark::State& state)
{
    const long double mach = static_cast<long double>(state.range(0)) / 340.0L;
    const long double theta = static_cast<long double>(state.range(1)) * kOneDegree;
    const long double gamma = GammaOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ShockAngleFor(mach, theta, gamma, branch));
}

void BM_MaxAndSonic(benchmark::State& state)
{
    const long double mach = static_cast<long double>(state.range(0)) / 340.0L;
    const long double gamma = GammaOf(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MaxDeflection(mach, gamma));
        benchmark::DoNotOptimize(SonicDeflection(mach, gamma));
    }
}

// {V1 m/s (a = 340 m/s), chi degrees, gamma * 10}
void Cases(benchmark::internal::Benchmark* b)
{
    b->Args({680, 20, 14})->Args({1000000, 20, 14})->Args({680, 10, 11})->Args({1700, 30, 50});
    b->Unit(benchmark::kMicrosecond);
}

// Detached: at 30 degrees the least attached Mach number is sought; at 50
// none exists for gamma = 1.4.
void DetachedCases(benchmark::internal::Benchmark* b)
{
    b->Args({680, 30, 14})->Args({680, 50, 14})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_SolveExactShock)->Apply(Cases)->Apply(DetachedCases);
BENCHMARK(BM_ShockAngleFor<ShockBranch::Weak>)->Apply(Cases);
BENCHMARK(BM_ShockAngleFor<ShockBranch::Strong>)->Apply(Cases);
BENCHMARK(BM_MaxAndSonic)->Args({680, 0, 14})->Args({1000000, 0, 14})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lambrika
