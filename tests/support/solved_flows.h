// What Apply leaves in the flow record for the default problem (a = 340,
// gamma = 1.4, V1 = 680) at a 20-degree wedge (attached shock) and at a
// 30-degree wedge (bow shock): the flows the flight window animates in the
// long-run test and the benchmarks.
#pragma once

#include "core/constants.h"
#include "core/input_fields.h"
#include "core/records.h"

namespace lambrika::test_support {

inline FlowSolution SolvedFlightFlow(bool detached)
{
    FlowSolution flow;
    flow.SoundSpeed = kDefaultSoundSpeed;
    flow.Gamma = kDefaultGamma;
    flow.FreeStreamSpeed = kDefaultFreeStreamSpeed;
    flow.WedgeAngle = static_cast<double>(Radians(detached ? 30 : 20));
    flow.ShockAngle = detached ? 0.98075441735209723 : 0.9202741519841291;
    flow.PointCx = detached ? 382 : 460;
    flow.PointCy = detached ? 160 : 166;
    flow.ShockDetached = detached;
    flow.BowRadius = detached ? 21 : 0;
    flow.BowEndX = detached ? 17 : 0;
    flow.BowEndY = detached ? 12 : 0;
    return flow;
}

}  // namespace lambrika::test_support
