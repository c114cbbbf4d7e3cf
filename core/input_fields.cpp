/*
 * Converts a and gamma into the settings fields' whole numbers through Round, and tenths back into
 * a gamma through a checked store.
 */
#include "core/input_fields.h"

#include "core/errors.h"
#include "core/fp_check.h"
#include "core/numbers.h"

namespace lambrika {

std::int64_t SoundSpeedSetting(double soundSpeed) { return Round(soundSpeed); }

std::int64_t GammaTenthsSetting(double gamma) { return Round(gamma * 10.0L); }

ShownSettings SettingsShown(double soundSpeed, double gamma)
{
    // Each value gets its own try, so a NaN in one leaves the other's setting intact.
    const auto shown = [](std::int64_t (*setting)(double), double value) -> std::optional<std::int64_t> {
        try {
            return setting(value);
        } catch (const FloatError&) {
            return std::nullopt;
        }
    };
    return {shown(SoundSpeedSetting, soundSpeed), shown(GammaTenthsSetting, gamma)};
}

double GammaOfTenths(std::int32_t tenths) { return fp::Store(static_cast<long double>(tenths) / 10.0L); }

}  // namespace lambrika
