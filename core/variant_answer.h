// The answers of one variant, unrounded: what the program's construction
// gives and what the exact theory gives for its weak shock. The answer key,
// the answers table and the checking of a student's answers make their
// texts from this record.
#pragma once

#include "core/exact_shock.h"
#include "core/variant_set.h"

namespace lambrika {

// The construction's answer for an attached shock, as Apply computes it
// before the result column rounds it.
struct GraphicalAnswer {
    long double ShockAngleDegrees = 0;    // beta
    long double PressureRatio = 0;        // p2/p1
    long double DensityRatio = 0;         // rho2/rho1, the reciprocal of the label's rho1/rho2
    long double InverseDensityRatio = 0;  // rho1/rho2, as the main window's label shows it
    long double TemperatureRatio = 0;     // T2/T1
    long double SpeedRatio = 0;           // V2/V1
};

struct VariantAnswer {
    Variant Problem;
    std::int32_t SoundSpeed = 0;  // a, m/s
    double Gamma = 0;
    long double Mach = 0;  // M1 = V1 / a, as Apply computes it
    GraphicalAnswer Graphical;
    ShockJump ExactWeak;  // ShockAngle in radians, as the exact theory gives it
};

}  // namespace lambrika
