// The detached (bow) shock, built when the wedge is steeper than any
// deflection the polar allows: a trial angle is lowered degree by degree
// until the polar meets its ray, the shock angle found there is corrected
// towards the real wedge angle, and the bow's radius and arc end follow.
#pragma once

#include "core/attached_shock.h"

namespace lambrika {

// True when Apply builds a detached shock: no point C and a positive wedge.
inline bool NeedsDetachedShock(const FlowSolution& flow) { return flow.PointCx == 0 && flow.WedgeAngle > 0.0; }

// Runs the angle search, the corrected shock angle, the bow radius and the
// bow end. Writes PointCx, PointCy, ShockDetached, ShockAngle, BowRadius,
// BowEndX, BowEndY and PolarScaleX (the last bow angle). Counts the complete
// scans in trace.DetachedScans. A search without a hit stops with a division
// by zero after ShockDetached is set.
void ConstructDetachedShock(FlowSolution& flow, const PolarWork& work, SolveTrace& trace);

// One step of the bow-angle walk: psi + 0.1, rounded to double. The walk
// stops at the first psi with psi + shockAngle > pi/2.
double NextBowAngle(double psi);
bool BowWalkEnds(double psi, double shockAngle);

}  // namespace lambrika
