/*
 * Writes the results of a flow solution into the captions of a view. With an attached solution the
 * four jump ratios are computed, shown and captioned; without one their labels are hidden. The
 * sound speed, gamma and largest wedge angle are written either way.
 */
#include "core/result_labels.h"

#include "core/attached_shock.h"
#include "core/constants.h"
#include "core/fp_check.h"
#include "core/numbers.h"

#include <cmath>

namespace lambrika {

namespace {
std::string ThreeDecimals(long double x, std::string_view sep)
{
    // RoundTo leaves binary noise that the 15-digit format removes again, along with trailing
    // zeros: 2 reads as 2, not 2.000.
    return FloatToStr(RoundTo(x, -3), sep);
}

constexpr std::string_view kRatioLabels[] = {"Label1", "Label2", "Label8", "Label11"};
constexpr std::string_view kRatioPictures[] = {"Image2", "Image3", "Image4", "Image5"};
}  // namespace

std::string MachNumberCaption(std::int32_t v1, double soundSpeed, std::string_view decimalSeparator)
{
    return ThreeDecimals(fp::Div(v1, soundSpeed), decimalSeparator);
}

JumpRatios ComputeJumpRatios(const FlowSolution& flow)
{
    const long double gamma = flow.Gamma;
    const long double mach = fp::Div(flow.FreeStreamSpeed, flow.SoundSpeed);
    const long double normal = std::sin(static_cast<long double>(flow.ShockAngle)) * mach;
    JumpRatios r;
    r.Pressure = (normal * normal) * fp::Div(2.0L * gamma, gamma + 1.0L);
    // This is density ahead over density behind. At a pressure ratio of 1 both sums equal 2 gamma,
    // so the ratio is 1.
    r.InverseDensity = fp::Div((gamma - 1.0L) * r.Pressure + (gamma + 1.0L),
                               (gamma + 1.0L) * r.Pressure + (gamma - 1.0L));
    // Widened before squaring, because a 32-bit product overflows from 46341 upwards.
    const std::int64_t cx = flow.PointCx, cy = flow.PointCy;
    r.Speed = fp::Div(fp::Sqrt(static_cast<long double>(cx * cx + cy * cy)), flow.FreeStreamSpeed);
    // Temperature goes as pressure over density, and the density ratio is already inverted, so it
    // multiplies.
    r.Temperature = r.Pressure * r.InverseDensity;
    return r;
}

long double MaxWedgeAngleDegrees(double gamma)
{
    const long double x = fp::Div(1.0L, gamma);
    // This is the arcsine of 1/gamma in degrees: gamma = 1.4 gives about 45.58, captioned as 45.6.
    // A gamma below 1 would make the radicand negative.
    return std::atan2(x, fp::Sqrt(1.0L - x * x)) * 180.0L / kPi;
}

void ShowResults(const FlowSolution& flow, ResultView& view, std::string_view sep)
{
    if (HasAttachedSolution(flow)) {
        const JumpRatios r = ComputeJumpRatios(flow);
        for (auto name : kRatioLabels)
            view.SetVisible(name, true);
        for (auto name : kRatioPictures)
            view.SetVisible(name, true);
        view.SetCaption("Label8", ThreeDecimals(r.Speed, sep));
        view.SetCaption("Label1", ThreeDecimals(r.InverseDensity, sep));
        view.SetCaption("Label2", ThreeDecimals(r.Pressure, sep));
        view.SetCaption("Label11", ThreeDecimals(r.Temperature, sep));
    } else {
        for (auto name : kRatioLabels)
            view.SetVisible(name, false);
    }
    view.SetCaption("Label12", IntToStr(Round(flow.SoundSpeed)));
    view.SetCaption("Label13", FloatToStr(RoundTo(flow.Gamma, -1), sep));
    view.SetCaption("Label3", FloatToStr(RoundTo(MaxWedgeAngleDegrees(flow.Gamma), -1), sep));
}

// Hides the ratio labels and their pictures, but leaves the captions for sound speed, gamma and
// wedge angle alone.
void HideResultsForDetachedShock(ResultView& view)
{
    for (auto name : kRatioLabels)
        view.SetVisible(name, false);
    for (auto name : kRatioPictures)
        view.SetVisible(name, false);
}

}  // namespace lambrika
