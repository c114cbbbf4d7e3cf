// The scans for point C skip samples; this compares them with a plain
// implementation that tests every sample, written here straight from the
// rules, over random problems and over the problems where skipping is
// hardest: long bands of hits near detachment, rays almost tangent to the
// polar, searches that run down to a zero angle, gases with gamma below 1.
#include "core/attached_shock.h"
#include "core/constants.h"
#include "core/detached_shock.h"
#include "core/errors.h"
#include "core/fp_check.h"
#include "core/numbers.h"
#include "core/polar_scan.h"
#include "core/apply_result.h"
#include "tests/support/apply_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace lambrika {
namespace {

using test_support::Problem;

// ---- The plain implementation: every sample, in order, each hit overwrites.

namespace plain {

long double Ordinate(const PolarWork& w, std::int32_t i)
{
    long double t = static_cast<long double>(static_cast<std::int64_t>(w.V1) - i);
    if (w.K * w.c + t == 0.0L)
        t = t + 1.0L;
    const long double radicand = ((t * t) * ((w.V1 - w.c) * w.K - t)) / (w.K * w.c + t);
    return std::sqrt(std::fabs(radicand));
}

bool IsHit(long double p, std::int32_t i, long double tanRay, double scaleY, std::int32_t v1)
{
    const long double ray = (tanRay * i) * scaleY;
    const long double polar = p * scaleY;
    return std::fabs(polar - ray) < 1.0L && i < v1;
}

// One scan: i = first ... last, optionally only where the radicand's real
// part condition holds.
void Scan(FlowSolution& flow, const PolarWork& w, long double tanRay, std::int64_t first, std::int64_t last,
          bool realPartOnly)
{
    const long double realLimit = (w.V1 - w.c) * w.K;
    for (std::int64_t i = first; i <= last; ++i) {
        if (realPartOnly && !(realLimit - static_cast<long double>(w.V1 - i) >= 0.0L))
            continue;
        const auto vx = static_cast<std::int32_t>(i);
        const long double p = Ordinate(w, vx);
        if (IsHit(p, vx, tanRay, flow.PolarScaleY, w.V1)) {
            flow.PointCx = vx;
            flow.PointCy = static_cast<std::int32_t>(static_cast<std::uint32_t>(Round(p)));
        }
    }
}

void ConstructDetachedShock(FlowSolution& flow, const PolarWork& w, SolveTrace& trace)
{
    const long double theta = flow.WedgeAngle;
    long double phi = theta;
    do {
        phi = phi - kOneDegree;
        Scan(flow, w, TangentOf(phi), w.PointAx, w.V1, true);
        ++trace.DetachedScans;
    } while (!(flow.PointCx > 0 || phi < 0.0L));
    flow.ShockDetached = true;
    const double beta0 = ShockAngleFromIntercept(flow, InterceptY(phi, flow.PointCx, w.V1));
    flow.ShockAngle = beta0;
    flow.ShockAngle = fp::Store(std::exp((phi - theta) * kPi) * (beta0 - phi) + theta);
    flow.BowRadius =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Round(fp::Div((theta - phi) * 200.0L, kHalfPi - phi))));
    double psi = 0.0;
    do {
        psi = NextBowAngle(psi);
        flow.PolarScaleX = psi;
    } while (!BowWalkEnds(psi, flow.ShockAngle));
    flow.BowEndX = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(Round(std::cos(static_cast<long double>(psi)) * flow.BowRadius)));
    flow.BowEndY = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(Round(std::sin(static_cast<long double>(psi)) * flow.BowRadius)));
}

}  // namespace plain

// ---- One Apply's computations, with the program's scans or the plain ones.

struct Outcome {
    FlowSolution flow;
    SolveTrace trace;
    ApplyResult result;
    std::string error;
};

// What an earlier run left: PointCy and the bow fields survive some runs.
FlowSolution EarlierRun()
{
    FlowSolution f;
    f.PointCy = 4242;
    f.BowRadius = 17;
    f.BowEndX = -3;
    f.BowEndY = 9;
    return f;
}

Outcome Solve(const Problem& pr, bool plainScans)
{
    Outcome o;
    o.flow = EarlierRun();
    o.flow.SoundSpeed = pr.a;
    o.flow.Gamma = pr.gamma;
    try {
        RecordMachNumber(pr.v1, pr.a, o.result);
        const PolarWork work = SetUpAttachedShock(o.flow, pr.chi, pr.v1, o.trace);
        const std::int32_t end = ComputePolarEndX(o.flow, work, o.trace);
        if (plainScans)
            plain::Scan(o.flow, work, TangentOf(o.flow.WedgeAngle), work.PointAx, end, false);
        else
            ScanForPointC(o.flow, work, end);
        SolveShockAngle(o.flow);
        RecordResults(o.flow, o.result);
        if (NeedsDetachedShock(o.flow)) {
            if (plainScans)
                plain::ConstructDetachedShock(o.flow, work, o.trace);
            else
                ConstructDetachedShock(o.flow, work, o.trace);
            o.result.Detached = true;
        }
    } catch (const FloatError& e) {
        o.error = e.what();
    }
    return o;
}

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Every field bit for bit, point A, the polar's end, the scan count, every
// rounded result, what shows, and the error.
void ExpectSameOutcome(const Problem& pr)
{
    SCOPED_TRACE(testing::Message() << pr);
    const Outcome fast = Solve(pr, false);
    const Outcome ref = Solve(pr, true);
    const FlowSolution& f = fast.flow;
    const FlowSolution& r = ref.flow;
    EXPECT_EQ(fast.error, ref.error);
    EXPECT_EQ(Bits(f.SoundSpeed), Bits(r.SoundSpeed));
    EXPECT_EQ(Bits(f.Gamma), Bits(r.Gamma));
    EXPECT_EQ(Bits(f.PolarScaleX), Bits(r.PolarScaleX));
    EXPECT_EQ(Bits(f.PolarScaleY), Bits(r.PolarScaleY));
    EXPECT_EQ(Bits(f.WedgeAngle), Bits(r.WedgeAngle));
    EXPECT_EQ(Bits(f.ShockAngle), Bits(r.ShockAngle));
    EXPECT_EQ(f.PointCx, r.PointCx);
    EXPECT_EQ(f.PointCy, r.PointCy);
    EXPECT_EQ(f.FreeStreamSpeed, r.FreeStreamSpeed);
    EXPECT_EQ(f.BowEndX, r.BowEndX);
    EXPECT_EQ(f.BowEndY, r.BowEndY);
    EXPECT_EQ(f.BowRadius, r.BowRadius);
    EXPECT_EQ(f.ShockDetached, r.ShockDetached);
    EXPECT_EQ(fast.trace.PointAx, ref.trace.PointAx);
    EXPECT_EQ(fast.trace.PolarEndX, ref.trace.PolarEndX);
    EXPECT_EQ(fast.trace.DetachedScans, ref.trace.DetachedScans);
    const RoundedResults& fr = fast.result.Rounded;
    const RoundedResults& rr = ref.result.Rounded;
    EXPECT_EQ(fr.Mach, rr.Mach);
    EXPECT_EQ(fr.Speed, rr.Speed);
    EXPECT_EQ(fr.InverseDensity, rr.InverseDensity);
    EXPECT_EQ(fr.Pressure, rr.Pressure);
    EXPECT_EQ(fr.Temperature, rr.Temperature);
    EXPECT_EQ(fr.SoundSpeed, rr.SoundSpeed);
    EXPECT_EQ(fr.Gamma, rr.Gamma);
    EXPECT_EQ(fr.MaxWedgeAngleDegrees, rr.MaxWedgeAngleDegrees);
    EXPECT_EQ(fast.result.Attached, ref.result.Attached);
    EXPECT_EQ(fast.result.Detached, ref.result.Detached);
}

// The largest p(i) / i over the real part of the polar: the tangent of the
// steepest ray that still meets it, i.e. of the detachment angle.
long double SteepestRay(const PolarWork& w)
{
    const long double realLimit = (w.V1 - w.c) * w.K;
    long double best = 0.0L;
    for (std::int64_t i = std::max<std::int64_t>(w.PointAx, 1); i < w.V1; ++i)
        if (realLimit - static_cast<long double>(w.V1 - i) >= 0.0L)
            best = std::max(best, plain::Ordinate(w, static_cast<std::int32_t>(i)) / i);
    return best;
}

// a over -1000 ... 1000 (whole and fractional), gamma = n / 10 with n in
// 0 ... 100, chi over 0 ... 180, and V1 up to v1High: its distance above a
// (above 0 for most negative a, where V1 <= 0 only fails early) is
// log-uniform from 1 on, so that every decade of speed is represented, or
// with v1Low > 0, V1 itself is log-uniform from v1Low on.
Problem RandomProblem(std::mt19937_64& rng, double v1Low, double v1High)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double a =
        unit(rng) < 0.5 ? std::uniform_int_distribution<int>(-1000, 1000)(rng) : -1000.0 + 2000.0 * unit(rng);
    const double gamma = std::uniform_int_distribution<int>(0, 100)(rng) / 10.0;
    const std::int32_t chi = std::uniform_int_distribution<int>(0, 180)(rng);
    const double u = unit(rng);
    double v1 = 0.0;
    if (v1Low > 0.0) {
        v1 = std::floor(v1Low * std::pow(v1High / v1Low, u));
    } else {
        const double low = unit(rng) < 0.9 ? std::max(std::ceil(a + 1.0), 1.0) : std::ceil(a + 1.0);
        v1 = low - 1.0 + std::floor(std::pow(v1High - low + 1.0, u));
    }
    return {a, gamma, static_cast<std::int32_t>(v1), chi};
}

TEST(ScanEquivalence, RandomProblems)
{
    // The plain scans cost about 10 ns a sample and a detached search makes
    // up to 180 scans, so most problems stay below 10^5 m/s and fewer go up
    // to 10^6.
    std::mt19937_64 rng(20240611);
    for (int n = 0; n < 3000 && !HasFailure(); ++n)
        ExpectSameOutcome(RandomProblem(rng, 0.0, 1e5));
    for (int n = 0; n < 100 && !HasFailure(); ++n)
        ExpectSameOutcome(RandomProblem(rng, 1e5, 1e6));
}

TEST(ScanEquivalence, FastHighSpeedProblems)
{
    for (std::int32_t chi : {0, 1, 20, 45, 90, 91, 135, 179, 180})
        ExpectSameOutcome({340.0, 1.4, 1000000, chi});
    for (double gamma : {0.5, 1.0, 3.3, 10.0})
        ExpectSameOutcome({-120.5, gamma, 700000, 33});
}

TEST(ScanEquivalence, SpeedsJustAboveTheSoundSpeedSearchDownToZero)
{
    // Tiny polars: the detached search lowers its angle to zero and below.
    for (double a : {340.0, 1.0, 999.5, -3.0, 0.25})
        for (double gamma : {0.0, 0.7, 1.0, 1.4, 10.0})
            for (int above = -2; above <= 16; ++above)
                for (std::int32_t chi : {1, 5, 30, 89, 90, 120, 180}) {
                    const auto v1 = static_cast<std::int32_t>(std::ceil(a)) + above;
                    ExpectSameOutcome({a, gamma, v1, chi});
                }
}

TEST(ScanEquivalence, WedgesAroundDetachment)
{
    // For each polar, the whole degrees on either side of its detachment
    // angle: the attached scan sees its longest bands of hits there, and the
    // detached search's first successful scan is the one nearest tangency.
    std::mt19937_64 rng(77);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 60; ++n) {
        const double a = n % 3 == 0 ? 340.0 : 1.0 + 999.0 * unit(rng);
        const double gamma = (1 + static_cast<int>(unit(rng) * 100)) / 10.0;
        const auto v1 = static_cast<std::int32_t>(std::ceil(a) + std::floor(std::pow(1e6 - a, unit(rng))));
        FlowSolution flow;
        flow.SoundSpeed = a;
        flow.Gamma = gamma;
        SolveTrace trace;
        PolarWork work;
        try {
            work = SetUpAttachedShock(flow, 0, v1, trace);
        } catch (const FloatError&) {
            continue;
        }
        const auto detach =
            static_cast<std::int32_t>(std::floor(static_cast<double>(Degrees(std::atan(SteepestRay(work))))));
        for (std::int32_t chi = detach - 1; chi <= detach + 2; ++chi)
            if (chi >= 0 && chi <= 180)
                ExpectSameOutcome({a, gamma, v1, chi});
    }
}

TEST(ScanEquivalence, RaysNearlyTangentToThePolar)
{
    // Single scans at angles a fraction of a pixel to a few pixels from the
    // steepest ray, where the polar stays within about one pixel of the ray
    // over thousands of samples; both the attached scan's range and the
    // detached search's real part.
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 40; ++n) {
        const double a = 50.0 + 900.0 * unit(rng);
        const double gamma = (2 + static_cast<int>(unit(rng) * 99)) / 10.0;
        const auto v1 = static_cast<std::int32_t>(std::ceil(a) + std::floor(std::pow(1e6 - a, 0.5 + 0.5 * unit(rng))));
        FlowSolution base;
        base.SoundSpeed = a;
        base.Gamma = gamma;
        SolveTrace trace;
        PolarWork work;
        try {
            work = SetUpAttachedShock(base, 0, v1, trace);
        } catch (const FloatError&) {
            continue;
        }
        const long double steepest = std::atan(SteepestRay(work));
        for (long double offset : {-3e-3L, -1e-3L, -3e-4L, -1e-4L, 0.0L, 1e-4L, 3e-4L, 1e-3L, 3e-3L}) {
            for (bool realPart : {false, true}) {
                SCOPED_TRACE(testing::Message() << "a=" << a << " gamma=" << gamma << " V1=" << v1
                                                << " offset=" << static_cast<double>(offset) << " real=" << realPart);
                const long double tanRay = TangentOf(steepest + offset);
                FlowSolution fast = base;
                FlowSolution ref = base;
                fast.PointCy = ref.PointCy = -1;
                ScanPolarAgainstRay(fast, work, tanRay, work.PointAx, v1, realPart);
                plain::Scan(ref, work, tanRay, work.PointAx, v1, realPart);
                ASSERT_EQ(fast.PointCx, ref.PointCx);
                ASSERT_EQ(fast.PointCy, ref.PointCy);
            }
        }
    }
}

}  // namespace
}  // namespace lambrika
