// The curves of the cone window's chart, in degrees: the shock angle
// against the cone's half-angle for one Mach number, and the wedge's curve
// of the same stream beside it, both on the attached weak branch from the
// Mach wave up to the largest body with an attached shock; and the values
// under the chart's pointer. Plain C++; the chart only shows the points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

struct ConeChartPoint {
    double BodyAngle = 0;   // the cone's or the wedge's half-angle, degrees
    double ShockAngle = 0;  // beta, degrees
};

// `samples` + 1 points from (0, mu) to the largest cone (theta c max and
// its shock angle, the curve's last point). mach > 1, gamma > 1, finite.
std::vector<ConeChartPoint> ConeShockCurve(long double mach, long double gamma, int samples);

// The same for the wedge: from (0, mu) to theta max and its shock angle.
std::vector<ConeChartPoint> WedgeShockCurve(long double mach, long double gamma, int samples);

// The values under the pointer at (body angle, beta) degrees, and for the
// stream of the window (mach > 1, gamma > 1; otherwise only the two
// angles) the cone's and the wedge's shock at that half-angle, or that it
// detaches.
std::string ConePointerText(double bodyAngle, double shockAngle, long double mach, long double gamma,
                            std::string_view decimalSeparator);

}  // namespace lambrika
