/*
 * Turns Apply's rounded numbers into caption texts one at a time, so an empty number leaves its
 * own caption empty and does not affect the others.
 */
#include "report/result_captions.h"

#include "core/numbers.h"

namespace lambrika {

namespace {
std::optional<std::string> Text(const std::optional<double>& value, std::string_view sep)
{
    if (!value)
        return std::nullopt;
    return FloatToStr(*value, sep);
}
}  // namespace

ResultCaptions CaptionsOf(const RoundedResults& r, std::string_view sep)
{
    ResultCaptions c;
    c.Mach = Text(r.Mach, sep);
    c.MaxWedgeAngle = Text(r.MaxWedgeAngleDegrees, sep);
    c.TemperatureRatio = Text(r.Temperature, sep);
    c.SpeedRatio = Text(r.Speed, sep);
    c.PressureRatio = Text(r.Pressure, sep);
    c.DensityRatio = Text(r.InverseDensity, sep);
    // Written by IntToStr, so the decimal separator plays no part here.
    if (r.SoundSpeed)
        c.SoundSpeed = IntToStr(*r.SoundSpeed);
    c.Gamma = Text(r.Gamma, sep);
    return c;
}

}  // namespace lambrika
