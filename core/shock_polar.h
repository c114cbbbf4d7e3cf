// The shock polar of a free stream: the velocity behind every oblique shock
// the stream can carry, in the plane of the velocity components (u along
// the free stream, v across it, up positive). The tangential component is
// kept across a shock and the normal components obey Prandtl's relation
// lambda1n lambda2n = 1 - (gamma-1)/(gamma+1) lambdaTau^2, lambda being a
// speed over the critical speed a*, which a shock does not change.
//
// Speeds come out in the caller's unit, given as the length of a* in it: 1
// for speeds over a*, a* in m/s, or pixels per a* for a drawing.
#pragma once

#include <vector>

namespace lambrika {

struct PolarPoint {
    long double U = 0;  // along the free stream
    long double V = 0;  // across it, up positive
};

class ShockPolar {
public:
    // mach > 1 and gamma > 1, both finite.
    ShockPolar(long double mach, long double gamma, long double unit = 1.0L);

    long double MachAngle() const { return m_machAngle; }

    // B, the free stream itself: what a Mach wave leaves behind it.
    PolarPoint FreeStream() const;
    // A, behind the normal shock: a*^2 / V1 on the axis.
    PolarPoint NormalShock() const;

    // Behind the shock at angle beta (radians, 0 < beta <= pi/2) that turns
    // the stream up. From the Mach angle to pi/2 that is the polar from B to
    // A above the axis; below the Mach angle the same relation continues the
    // curve beyond B, below the axis, towards the asymptote.
    PolarPoint Behind(long double beta) const;

    // The u of the vertical line that continuation approaches as beta goes
    // to 0.
    long double AsymptoteU() const;

    // One half of the polar, steps + 1 points evenly spaced in beta from B
    // (the Mach wave) to A (the normal shock), both ends on the axis exactly;
    // side +1 is the half above the axis, -1 its mirror image below.
    std::vector<PolarPoint> Half(int steps, int side) const;

    // The shock angle below the Mach angle at which the continuation beyond
    // B lies `depth` (> 0, in the caller's unit) below the axis.
    long double AngleBelowAxis(long double depth) const;

private:
    long double m_gamma;
    long double m_unit;
    long double m_lambda1;  // V1 / a*
    long double m_machAngle;
};

}  // namespace lambrika
