#include "core/detached_shock.h"

#include "core/constants.h"
#include "core/fp_check.h"
#include "core/numbers.h"
#include "core/polar_scan.h"

#include <cmath>

namespace lambrika {

double NextBowAngle(double psi) { return fp::Store(psi + kTenth); }

bool BowWalkEnds(double psi, double shockAngle) { return static_cast<long double>(psi) + shockAngle > kHalfPi; }

void ConstructDetachedShock(FlowSolution& flow, const PolarWork& work, SolveTrace& trace)
{
    const long double theta = flow.WedgeAngle;
    long double phi = theta;
    // The rays repeat every 180 steps. A wedge angle typed far beyond 180°
    // and applied before the field was left (it then stands as typed) would
    // walk all of its degrees down, up to two billion scans, to find what the
    // first turns of rays did not: four turns are where the walk ends. Every
    // angle up to 718° still ends its walk below 0° as before.
    constexpr int kFourTurns = 720;
    int scans = 0;
    do {
        phi = phi - kOneDegree;
        const long double tanPhi = TangentOf(phi);
        ScanPolarAgainstRay(flow, work, tanPhi, work.PointAx, work.V1, true);
        ++trace.DetachedScans;
        ++scans;
    } while (!(flow.PointCx > 0 || phi < 0.0L || scans == kFourTurns));

    flow.ShockDetached = true;

    const long double interceptY = InterceptY(phi, flow.PointCx, work.V1);
    const double beta0 = ShockAngleFromIntercept(flow, interceptY);
    flow.ShockAngle = beta0;

    const long double damping = std::exp((phi - theta) * kPi);
    flow.ShockAngle = fp::Store(damping * (beta0 - phi) + theta);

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

}  // namespace lambrika
