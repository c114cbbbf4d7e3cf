/*
 * Gathers one run's inputs and displayed results into an ApplyOutcome, from which SolveExactFor
 * takes the inputs for the exact solver. PercentDifference then compares a value of each answer. A
 * value that is missing stays empty throughout and is not turned into zero.
 */
#include "ui/theory/graphical_values.h"

#include "core/attached_shock.h"
#include "core/constants.h"
#include "io/number_text.h"

namespace lambrika {

namespace {
std::optional<long double> ShownNumber(const ShownCaptions& captions, std::string_view label, std::string_view sep)
{
    const std::optional<std::string> text = captions.Caption(label);
    if (!text)
        return std::nullopt;
    // A caption that is shown but does not parse as a number counts as missing too.
    const std::optional<double> value = ParseShownNumber(*text, sep);
    if (!value)
        return std::nullopt;
    return *value;
}
}  // namespace

ApplyOutcome DescribeApply(const FlowSolution& flow, std::int32_t wedgeDegrees, std::int32_t v1,
                           const std::optional<std::string>& error, const ShownCaptions& captions,
                           std::string_view sep)
{
    ApplyOutcome o;
    o.SoundSpeed = flow.SoundSpeed;
    o.Gamma = flow.Gamma;
    o.WedgeDegrees = wedgeDegrees;
    o.FreeStreamSpeed = v1;
    o.Error = error;
    o.Detached = flow.ShockDetached;
    GraphicalValues& g = o.Graphical;
    g.Mach = ShownNumber(captions, "Label6", sep);
    // The stored angle is in radians and is taken only when both tests agree that the shock is
    // attached.
    if (HasAttachedSolution(flow) && !flow.ShockDetached)
        g.ShockAngleDegrees = static_cast<long double>(flow.ShockAngle) * 180.0L / kPi;
    g.PressureRatio = ShownNumber(captions, "Label2", sep);
    g.InverseDensityRatio = ShownNumber(captions, "Label1", sep);
    g.TemperatureRatio = ShownNumber(captions, "Label11", sep);
    g.SpeedRatio = ShownNumber(captions, "Label8", sep);
    g.LimitWedgeDegrees = ShownNumber(captions, "Label3", sep);
    return o;
}

ExactAnswer SolveExactFor(const ApplyOutcome& o)
{
    // The solver takes the wedge angle in radians: 45 degrees go in as about 0.785.
    return SolveExactShock(o.SoundSpeed, o.FreeStreamSpeed, o.WedgeDegrees * kPi / 180.0L, o.Gamma);
}

std::optional<long double> PercentDifference(const std::optional<long double>& graphical,
                                             const std::optional<long double>& exact)
{
    // The zero test guards the division. For example, 46 against an exact 40 gives 15, and 34
    // gives -15.
    if (!graphical || !exact || *exact == 0.0L)
        return std::nullopt;
    return (*graphical - *exact) / *exact * 100.0L;
}

}  // namespace lambrika
