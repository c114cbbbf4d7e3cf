/*
 * Turns a finished run into two parallel sets of values, one passed through the text the result
 * column shows and one as computed, and puts the run's inputs to the exact solver. DescribeApply
 * fills an ApplyOutcome; WedgeProblemOf and SolveExactFor read just its four inputs, so the
 * comparison needs nothing more from the flow solution. PercentDifference then takes one value
 * from either side.
 */
#include "report/graphical_values.h"

#include "core/attached_shock.h"
#include "core/constants.h"
#include "core/numbers.h"
#include "io/number_text.h"

namespace lambrika {

namespace {
// The number a caption of the result column stands for: the rounded value
// as its text reads back (the text keeps 15 significant digits).
std::optional<long double> Shown(const std::optional<double>& rounded)
{
    if (!rounded)
        return std::nullopt;
    // Writing and reading use the same ".", so the result does not depend on the separator the
    // user sees.
    const std::optional<double> value = ParseShownNumber(FloatToStr(*rounded, "."), ".");
    if (!value)
        return std::nullopt;
    return *value;
}
}  // namespace

ApplyOutcome DescribeApply(const FlowSolution& flow, const ApplyInputs& inputs, const ApplyResult& result)
{
    ApplyOutcome o;
    o.SoundSpeed = flow.SoundSpeed;
    o.Gamma = flow.Gamma;
    o.WedgeDegrees = inputs.WedgeDegrees;
    o.FreeStreamSpeed = inputs.FreeStreamSpeed;
    o.Error = result.Error;
    o.Detached = flow.ShockDetached;
    GraphicalValues& g = o.Graphical;
    GraphicalValues& u = o.Unrounded;
    const RoundedResults& r = result.Rounded;
    g.Mach = Shown(r.Mach);
    u.Mach = result.Mach;
    // No label rounds the angles, so both sets take the same number.
    if (HasAttachedSolution(flow) && !flow.ShockDetached)
        g.ShockAngleDegrees = u.ShockAngleDegrees = Degrees(static_cast<long double>(flow.ShockAngle));
    // The bow stands in the picture only once the run has drawn it.
    if (flow.ShockDetached && result.Detached)
        g.BowAngleDegrees = u.BowAngleDegrees = Degrees(static_cast<long double>(flow.ShockAngle));
    // The ratios' rounded and unrounded values come from separate sources: without result.Ratios
    // the Unrounded ones stay empty even where the rounded ones are set.
    if (result.Attached == true && !result.Detached) {
        g.PressureRatio = Shown(r.Pressure);
        g.InverseDensityRatio = Shown(r.InverseDensity);
        g.TemperatureRatio = Shown(r.Temperature);
        g.SpeedRatio = Shown(r.Speed);
        if (result.Ratios) {
            u.PressureRatio = result.Ratios->Pressure;
            u.InverseDensityRatio = result.Ratios->InverseDensity;
            u.TemperatureRatio = result.Ratios->Temperature;
            u.SpeedRatio = result.Ratios->Speed;
        }
    }
    g.LimitWedgeDegrees = Shown(r.MaxWedgeAngleDegrees);
    u.LimitWedgeDegrees = result.MaxWedgeAngleDegrees;
    return o;
}

WedgeProblem WedgeProblemOf(const ApplyOutcome& o)
{
    return {{o.SoundSpeed, static_cast<long double>(o.FreeStreamSpeed), o.Gamma},
            static_cast<long double>(o.WedgeDegrees)};
}

ExactAnswer SolveExactFor(const ApplyOutcome& o) { return SolveExactShock(WedgeProblemOf(o)); }

std::optional<long double> PercentDifference(const std::optional<long double>& graphical,
                                             const std::optional<long double>& exact)
{
    if (!graphical || !exact || *exact == 0.0L)
        return std::nullopt;
    // Signed: 1.9 against an exact 2 gives -5, 2.1 gives +5.
    return (*graphical - *exact) / *exact * 100.0L;
}

}  // namespace lambrika
