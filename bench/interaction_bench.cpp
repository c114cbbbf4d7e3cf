// The shock interactions of the core: one whole reflection from a wall (the
// incident shock, the two criteria, the regular reflection and three-shock
// theory), one crossing of shocks of opposite families, one merging of
// shocks of one family, and the criteria chart's 200 Mach numbers, which
// the reflection window redraws after every Apply.
#include <benchmark/benchmark.h>

#include "core/shock_intersection.h"
#include "core/shock_merging.h"
#include "core/shock_reflection.h"

namespace lambrika {
namespace {

// Angles in tenths of a degree, Mach numbers in tenths, so that the
// arguments stay integers; a = 1.
long double Tenths(std::int64_t value) { return static_cast<long double>(value) / 10.0L; }

// {M1 * 10, theta * 10}
void BM_Reflection(benchmark::State& state)
{
    const ReflectionProblem problem{{1, Tenths(state.range(0)), 1.4L}, Tenths(state.range(1))};
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveWallReflection(problem));
}

// Regular (Anderson's example); dual, where both the regular reflection
// and three-shock theory are solved; Mach; Mach at M1 = 10; a weak incident
// shock with no triple point; a detached incident shock.
BENCHMARK(BM_Reflection)
    ->Args({28, 160})
    ->Args({30, 200})
    ->Args({30, 220})
    ->Args({100, 350})
    ->Args({15, 80})
    ->Args({30, 350})
    ->Unit(benchmark::kMicrosecond);

// {M1 * 10, upper * 10, lower * 10}
void BM_Intersection(benchmark::State& state)
{
    const IntersectionProblem problem{
        {1, Tenths(state.range(0)), 1.4L}, Tenths(state.range(1)), Tenths(state.range(2))};
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveShockIntersection(problem));
}

// The textbook case; equal wedges; a hypersonic stream; a transmitted shock
// that detaches (no answer).
BENCHMARK(BM_Intersection)
    ->Args({30, 200, 150})
    ->Args({30, 100, 100})
    ->Args({100, 250, 50})
    ->Args({30, 300, 150})
    ->Unit(benchmark::kMicrosecond);

// {M1 * 10, first * 10, second * 10}
void BM_Merging(benchmark::State& state)
{
    const MergingProblem problem{{1, Tenths(state.range(0)), 1.4L}, Tenths(state.range(1)), Tenths(state.range(2))};
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveShockMerging(problem));
}

// A reflected shock (the textbook case); a reflected fan; a reflected fan
// at M1 = 10.
BENCHMARK(BM_Merging)->Args({20, 100, 100})->Args({30, 50, 150})->Args({100, 100, 150})->Unit(benchmark::kMicrosecond);

// The criteria at 200 Mach numbers from 1.01 to M1 max (tenths), as the
// chart of theta D and theta N samples them.
void BM_ReflectionCriteriaChart(benchmark::State& state)
{
    const long double top = Tenths(state.range(0));
    constexpr int kPoints = 200;
    for (auto _ : state)
        for (int i = 0; i < kPoints; ++i) {
            const long double mach = 1.01L + (top - 1.01L) * i / (kPoints - 1);
            benchmark::DoNotOptimize(CriteriaOfReflection(mach, 1.4L));
        }
}

BENCHMARK(BM_ReflectionCriteriaChart)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lambrika
