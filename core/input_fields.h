// The inputs of a problem as the program's fields hold them: the problem it
// starts with, the bounds of the fields, and a and gamma in the settings
// window's units. The main window, the settings, the sets of variants and
// lambrika-solve all take them from here, so they cannot drift apart.
#pragma once

#include "core/records.h"

#include <cstdint>
#include <optional>

namespace lambrika {

// The problem the program starts with. The main window starts V1 at twice
// a; lambrika-solve's default V1 is that value.
inline constexpr std::int32_t kDefaultSoundSpeed = 340;  // a, whole m/s
inline constexpr double kDefaultGamma = 1.4;
inline constexpr std::int32_t kDefaultGammaTenths = 14;  // the settings field's gamma * 10
inline constexpr std::int32_t kDefaultWedgeDegrees = 20;
inline constexpr std::int32_t kDefaultFreeStreamSpeed = 2 * kDefaultSoundSpeed;  // V1, m/s
// Closing the settings window stores the field's tenths as GammaOfTenths
// does, which must give the default back.
static_assert(static_cast<double>(static_cast<long double>(kDefaultGammaTenths) / 10.0L) == kDefaultGamma);

// The bounds of the main window's inputs, whole degrees and m/s. The lower
// ones are those the window starts with: the first activation lowers chi's
// to 0 (from 1), closing the settings sets V1's to a + 15.
inline constexpr std::int32_t kMinWedgeDegrees = 0;
inline constexpr std::int32_t kMaxWedgeDegrees = 180;
inline constexpr std::int32_t kMinFreeStreamSpeed = 365;
inline constexpr std::int32_t kMaxFreeStreamSpeed = 1000000;

// The settings window's particle count; the particle table holds no more.
inline constexpr std::int32_t kMinParticleCount = 10;
inline constexpr std::int32_t kMaxParticleCount = kMaxParticles;
inline constexpr std::int32_t kDefaultParticleCount = 100;

inline constexpr std::int32_t kMaxGammaTenths = 100;  // the settings field's gamma * 10, from 0

// a and gamma as the settings fields hold them: a in whole m/s, gamma in
// tenths, each the nearest whole number with ties to even (gamma * 10 formed
// in extended precision, so 1.45 read from a file is 14 tenths, not 15).
// A field keeps the low 32 bits of a larger number. Each throws
// FloatError(Invalid) where the value has no whole number in 64 bits (a NaN,
// an infinity, beyond the range), as Round does.
std::int64_t SoundSpeedSetting(double soundSpeed);
std::int64_t GammaTenthsSetting(double gamma);

// a and gamma as the settings fields show them: each setting, or nothing
// where it has none; such a field stays as it is.
struct ShownSettings {
    std::optional<std::int64_t> SoundSpeed;
    std::optional<std::int64_t> GammaTenths;
};
ShownSettings SettingsShown(double soundSpeed, double gamma);

// gamma as the flow record takes it from the settings: the double nearest
// tenths / 10.
double GammaOfTenths(std::int32_t tenths);

}  // namespace lambrika
