// Shock-expansion theory of a symmetric diamond airfoil in a supersonic
// stream, with linear (Ackeret) theory beside it.
//
// The diamond has chord 1 and nose half-angle epsilon, so its thickness
// ratio is tan(epsilon) and each of its four faces is 1 / (2 cos epsilon)
// long. At incidence alpha (nose up positive) the upper front face turns the
// stream by epsilon - alpha and the lower one by epsilon + alpha: through a
// weak attached oblique shock when the turn is positive, a Prandtl-Meyer
// fan when it is negative, not at all at zero. At the shoulders both streams
// turn by a further 2 epsilon away from themselves through a fan. Each face
// then carries a uniform pressure, and the forces follow from the four.
//
// Inputs are the angles in degrees, as they are typed; the results are in
// radians. All arithmetic in long double.
#pragma once

#include "core/free_stream.h"
#include "core/wave_kind.h"

#include <optional>

namespace lambrika {

// The flow on one face, behind the wave at its leading end.
struct FaceFlow {
    WaveKind Wave = WaveKind::None;
    // The turn of the stream at the face's leading end, radians; positive
    // into the stream (compression).
    long double Turn = 0;
    std::optional<long double> ShockAngle;          // shock only: beta to the stream ahead, radians
    std::optional<long double> FanMachAngleBefore;  // expansion only: mu of the stream ahead, radians
    std::optional<long double> FanMachAngleAfter;   // expansion only: mu on the face, 0 in vacuum
    std::optional<long double> Mach;                // on the face; empty in vacuum
    long double PressureRatio = 1;                  // p / p1 of the free stream; 0 in vacuum
    long double PressureCoefficient = 0;            // (p/p1 - 1) / (gamma M1^2 / 2)
    // The fan would have to turn the stream past nu max - nu(M): the stream
    // leaves the face and a vacuum lies on it. A rear face behind a front
    // face in vacuum is in vacuum too.
    bool Vacuum = false;
};

// Coefficients on q = gamma p1 M1^2 / 2 and the chord. Lift is across the
// free stream, drag along it; the moment is about the leading edge, nose up
// positive.
struct AirfoilCoefficients {
    long double Lift = 0;
    long double Drag = 0;
    long double MomentLeadingEdge = 0;
};

struct DiamondAirfoil {
    long double Mach = 0;            // M1 of the free stream
    long double HalfAngle = 0;       // epsilon, radians
    long double Incidence = 0;       // alpha, radians
    long double ThicknessRatio = 0;  // tan(epsilon)
    FaceFlow UpperFront, UpperRear, LowerFront, LowerRear;
    AirfoilCoefficients ShockExpansion;
    // c_l = 4 alpha / B, c_d = 4 (alpha^2 + tan^2 epsilon) / B,
    // c_m,LE = -2 alpha / B with B = sqrt(M1^2 - 1).
    AirfoilCoefficients Linear;
};

// Why shock-expansion theory gives no answer.
enum class NoAirfoilReason {
    SoundSpeedNotPositive,  // a <= 0: the Mach number means nothing
    GammaNotAboveOne,       // gamma <= 1: no perfect gas
    NotSupersonic,          // M1 <= 1: no attached waves at all
    HalfAngleOutOfRange,    // epsilon < 0 or >= 90 degrees: no diamond
    ShockDetached,          // a front face turns the stream beyond theta max
    // The stream behind a front shock is subsonic, and no Prandtl-Meyer fan
    // turns it at the shoulder.
    SubsonicBehindShock,
};

struct AirfoilAnswer {
    std::optional<DiamondAirfoil> Airfoil;  // empty when the theory has no answer
    std::optional<NoAirfoilReason> Reason;
};

// A diamond of nose half-angle epsilon at incidence alpha (nose up
// positive) in a free stream.
struct AirfoilProblem {
    FreeStream Stream;
    long double HalfAngleDegrees = 0;  // epsilon
    long double IncidenceDegrees = 0;  // alpha
};

// The diamond with M1 = V1 / a. All finite.
AirfoilAnswer SolveDiamondAirfoil(const AirfoilProblem& problem);

// Linear theory alone, the same numbers as DiamondAirfoil::Linear. It needs
// no attached shock, so it also answers where a front shock detaches or
// leaves a subsonic stream; empty for the faults that leave no diamond in a
// supersonic stream.
std::optional<AirfoilCoefficients> LinearTheoryOf(const AirfoilProblem& problem);

}  // namespace lambrika
