// The attached-shock solution in the hodograph plane: set-up, point A of the
// shock polar, the polar's ordinate, the one-pixel search for point C where
// the upper wedge ray meets the polar, and the shock angle from C.
//
// All formulas are evaluated in extended precision in the order written
// here; values stored into FlowSolution are rounded to double at the store.
// Errors are FloatError exceptions raised at the failing operation.
#pragma once

#include "core/records.h"

#include <cstdint>
#include <optional>

namespace lambrika {

// Working values of one Apply that the polar formulas share.
struct PolarWork {
    long double K = 0;  // 2 / (gamma + 1)
    long double c = 0;  // a^2 / V1
    std::int32_t V1 = 0;
    std::int32_t PointAx = 0;  // m/s, the polar's strong-shock end on the Vx axis
};

// What one Apply computed besides FlowSolution, for reports and tests.
struct SolveTrace {
    std::optional<std::int32_t> PointAx;
    std::optional<std::int32_t> PolarEndX;
    int DetachedScans = 0;  // complete scans of the detached search
};

// Set-up and point A: writes WedgeAngle (chi degrees in radians), ShockAngle
// = 0, FreeStreamSpeed = v1, PolarScaleY and PolarScaleX = 330 / v1,
// PointCx = 0, then finds point A and sets ShockDetached = false. Without a
// point A (v1 < 0, or gamma < 1 at a high Mach number) the run stops with an
// invalid operation, since nothing after it would be defined.
PolarWork SetUpAttachedShock(FlowSolution& flow, std::int32_t chi, std::int32_t v1, SolveTrace& trace);

// |Vy| of the polar at the integer Vx = i, m/s. Defined for every i; beyond
// V1 it gives the polar's loop.
long double PolarOrdinate(const PolarWork& work, std::int32_t i);

// Last Vx sampled: Round(V1 + 100 / (V1 / a)), low 32 bits.
std::int32_t ComputePolarEndX(const FlowSolution& flow, const PolarWork& work, SolveTrace& trace);

// sin(angle) / cos(angle), the tangent as the program forms it.
long double TangentOf(long double angle);

// True when the polar ordinate p at Vx = i lies less than one pixel from the
// ray of slope tanRay, and i < V1.
inline bool IsPolarHit(long double p, std::int32_t i, long double tanRay, double scaleY, std::int32_t v1)
{
    const long double ray = (tanRay * i) * scaleY;
    const long double polar = p * scaleY;
    const long double d = polar - ray;
    return (d < 0 ? -d : d) < 1.0L && i < v1;
}

// Scans Vx = PointAx ... polarEndX for point C against the upper wedge ray;
// each hit sets PointCx and PointCy (the last hit wins). PointCy keeps its
// earlier value when there is no hit. The outcome is that of testing every
// sample; only the samples that can decide it are evaluated (polar_scan.h).
void ScanForPointC(FlowSolution& flow, const PolarWork& work, std::int32_t polarEndX);

// Height at which the line from B = (V1, 0) through (cx, cx tan angle) meets
// the Vy axis: ((tan(angle) * cx) * V1) / (V1 - cx).
long double InterceptY(long double angle, std::int32_t cx, std::int32_t v1);

// Shock angle perpendicular to the velocity jump: the arctangent of
// ((V1 * PolarScaleX) / interceptY) / PolarScaleY, rounded to double.
double ShockAngleFromIntercept(const FlowSolution& flow, long double interceptY);

// True when an attached solution exists (non-zero wedge and a point C).
inline bool HasAttachedSolution(const FlowSolution& flow) { return flow.WedgeAngle != 0.0 && flow.PointCx != 0; }

// Sets ShockAngle from point C when an attached solution exists; returns
// the InterceptY used (0 otherwise).
long double SolveShockAngle(FlowSolution& flow);

}  // namespace lambrika
