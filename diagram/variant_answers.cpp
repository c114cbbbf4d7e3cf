/*
 * Runs the Apply sequence for one angle and speed of a set and turns its outcome into a yes/no
 * test or a full answer record. The test serves as the filter when variants are drawn, so
 * acceptance and solving go through the same RunVariant. Solving then adds the exact weak-shock
 * solution beside the graphical ratios, and throws UserError when either side lacks a result.
 */
#include "diagram/variant_answers.h"

#include "core/apply_result.h"
#include "core/constants.h"
#include "core/errors.h"
#include "diagram/apply_run.h"
#include "diagram/null_canvas.h"

namespace lambrika {

namespace {

// The run a main window with these settings and inputs makes.
ApplyResult RunVariant(const SetDefinition& d, std::int32_t angleDegrees, std::int32_t speed, Canvas& canvas)
{
    // These objects are new for each call, so no variant inherits values from the one before; the
    // trace is dropped on return.
    FlowSolution flow;
    flow.SoundSpeed = d.SoundSpeed;
    flow.Gamma = GammaOf(d);
    ApplyInputs inputs;
    inputs.WedgeDegrees = angleDegrees;
    inputs.FreeStreamSpeed = speed;
    ApplyResult result;
    SolveTrace trace;
    RunApplySequence(flow, inputs, canvas, result, trace);
    return result;
}

}  // namespace

bool ConstructionAttached(const SetDefinition& d, std::int32_t angleDegrees, std::int32_t speed)
{
    NullCanvas canvas;
    try {
        const ApplyResult result = RunVariant(d, angleDegrees, speed, canvas);
        // An Attached that was never set counts as false.
        return result.Attached.value_or(false) && result.ShockAngle && result.Ratios;
    } catch (const FloatError&) {
        // Only FloatError means "not attached"; any other exception leaves the function.
        return false;
    }
}

std::vector<Variant> MakeVariantSet(const SetDefinition& d)
{
    return DrawVariants(d, [&d](std::int32_t chi, std::int32_t speed) { return ConstructionAttached(d, chi, speed); });
}

VariantAnswer SolveVariant(const SetDefinition& d, const Variant& variant, Canvas& canvas)
{
    const ApplyResult result = RunVariant(d, variant.AngleDegrees, variant.Speed, canvas);
    if (!result.Ratios || !result.ShockAngle || !result.Mach)
        throw UserError("Вариант " + std::to_string(variant.Number) + ": построение не дало присоединённого скачка");
    VariantAnswer a;
    a.Problem = variant;
    a.SoundSpeed = d.SoundSpeed;
    a.Gamma = GammaOf(d);
    a.Mach = *result.Mach;
    a.Graphical.ShockAngleDegrees = Degrees(*result.ShockAngle);
    a.Graphical.PressureRatio = result.Ratios->Pressure;
    // The run holds the inverse ratio, so 0.5 there becomes a density ratio of 2.
    a.Graphical.DensityRatio = 1.0L / result.Ratios->InverseDensity;
    a.Graphical.InverseDensityRatio = result.Ratios->InverseDensity;
    a.Graphical.TemperatureRatio = result.Ratios->Temperature;
    a.Graphical.SpeedRatio = result.Ratios->Speed;
    // The exact solver gets the set's and variant's inputs, not the run's rounded or drawn
    // results, so the two answers can be compared.
    const ExactAnswer exact =
        SolveExactShock({{static_cast<long double>(d.SoundSpeed), static_cast<long double>(variant.Speed), a.Gamma},
                         static_cast<long double>(variant.AngleDegrees)});
    if (!exact.Shock || !exact.Shock->Weak)
        throw UserError("Вариант " + std::to_string(variant.Number) + ": точная теория не дала присоединённого скачка");
    a.ExactWeak = *exact.Shock->Weak;
    return a;
}

std::vector<VariantAnswer> SolveVariants(const SetDefinition& d, const std::vector<Variant>& variants)
{
    std::vector<VariantAnswer> answers;
    answers.reserve(variants.size());
    NullCanvas canvas;
    // An exception from one variant ends the loop and discards the answers already gathered.
    for (const Variant& v : variants)
        answers.push_back(SolveVariant(d, v, canvas));
    return answers;
}

}  // namespace lambrika
