// What the cone's drawings show: the problem as given (so a state without
// an answer is still drawn) and the conical flow's answer for it, and the
// words and pieces of geometry both drawings share.
#pragma once

#include "core/conical_flow.h"

#include <string>
#include <vector>

namespace lambrika {

struct ConeView {
    ConeProblem Problem;
    ConeAnswer Answer;  // SolveCone(Problem)
    std::string DecimalSeparator;

    long double Mach() const { return MachOf(Problem.Stream); }
    long double Gamma() const { return Problem.Stream.Gamma; }
    // A gas and a supersonic stream that the drawings can carry.
    bool Supersonic() const;
    // The cone's flow when its shock is attached.
    const ConeFlow* Attached() const;
};

// The problem solved, ready to be drawn.
ConeView MakeConeView(const ConeProblem& problem, std::string decimalSeparator);

// The short Russian line a drawing writes when there is no solution; empty
// when there is one.
std::string NoConeCaption(const ConeView& view);

// A point of the meridian plane: x along the axis from the apex downstream,
// y away from it, in the unit of the caller.
struct MeridianPoint {
    long double X = 0;
    long double Y = 0;
};

// The streamline behind the shock that the free stream brings in at
// `height` above the axis: from the shock, inwards across the rays of
// `field` (ConicalFieldBehind: the shock's ray first, the surface's last),
// by dr/dtheta = r Vr / V theta, towards the surface, which it meets only
// at infinity; it ends beyond `reach` from the apex. Every ray of the field
// is a point of it. A field of one ray (the Mach cone) leaves the stream
// straight.
std::vector<MeridianPoint> ConicalStreamline(const std::vector<ConicalRay>& field, long double gamma,
                                             long double height, long double reach);

}  // namespace lambrika
