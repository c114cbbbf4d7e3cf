// What the airfoil drawings show: the problem as given (so a state without
// an answer is still drawn) and shock-expansion theory's answer for it, and
// the small pieces of physics both drawings share.
#pragma once

#include "core/diamond_airfoil.h"

#include <string>
#include <string_view>

namespace lambrika {

struct AirfoilView {
    long double Mach = 0;  // M1; not above 1 when there is no supersonic stream
    long double Gamma = 0;
    long double HalfAngleDegrees = 0;  // epsilon
    long double IncidenceDegrees = 0;  // alpha, nose up positive
    AirfoilAnswer Answer;
    std::string DecimalSeparator;
};

// The direction of the stream on each face to the free stream, radians,
// counter-clockwise (up) positive: the front faces' turns, then the
// shoulders' turns of 2 epsilon away from each face.
struct FaceDirections {
    long double UpperFront = 0, UpperRear = 0, LowerFront = 0, LowerRear = 0;
};
FaceDirections FaceDirectionsOf(const AirfoilView& view);

// Speed over the critical speed a* for Mach number M (+inf: the limiting
// speed sqrt((gamma+1)/(gamma-1))).
long double CriticalSpeedRatio(long double mach, long double gamma);

// The short Russian words a drawing writes when there is no answer.
std::string NoAnswerCaption(NoAirfoilReason reason);

// A number as the drawings write it: three decimals.
std::string DrawnNumber(long double x, std::string_view decimalSeparator);

}  // namespace lambrika
