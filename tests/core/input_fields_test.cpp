// a and gamma as the settings fields hold them, and back into the flow
// record: the rounding a file's values meet, and the round trip of every
// gamma the field can hold.
#include "core/errors.h"
#include "core/input_fields.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lambrika {
namespace {

TEST(Settings, RoundTiesToEvenWithGammaTimesTenInExtendedPrecision)
{
    // gamma * 10 formed in doubles would make 1.45 and 1.15 a tie, rounded up.
    const struct {
        double soundSpeed;
        double gamma;
        std::int64_t soundSpeedSetting;
        std::int64_t gammaTenths;
    } cases[] = {
        {340.0, 1.4, 340, 14},   {340.5, 1.45, 340, 14},
        {341.5, 1.15, 342, 11},  {-0.5, 0.25, 0, 2},
        {0.0, 0.35, 0, 3},       {4294967636.0, 10.0, 4294967636LL, 100},
        {340.49, 1.46, 340, 15}, {9.2e18, 0.05, 9200000000000000000LL, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoundSpeedSetting(c.soundSpeed), c.soundSpeedSetting) << c.soundSpeed;
        EXPECT_EQ(GammaTenthsSetting(c.gamma), c.gammaTenths) << c.gamma;
        const ShownSettings shown = SettingsShown(c.soundSpeed, c.gamma);
        EXPECT_EQ(shown.SoundSpeed, c.soundSpeedSetting) << c.soundSpeed;
        EXPECT_EQ(shown.GammaTenths, c.gammaTenths) << c.gamma;
    }
}

TEST(Settings, ValueWithNoWholeNumberThrowsOrIsNotShown)
{
    for (double x : {1e19, -1e30, HUGE_VAL, std::nan("")}) {
        EXPECT_THROW(SoundSpeedSetting(x), FloatError) << x;
        EXPECT_THROW(GammaTenthsSetting(x), FloatError) << x;
        const ShownSettings aOnly = SettingsShown(340.0, x);
        EXPECT_EQ(aOnly.SoundSpeed, 340) << x;
        EXPECT_FALSE(aOnly.GammaTenths) << x;
        const ShownSettings gammaOnly = SettingsShown(x, 1.4);
        EXPECT_FALSE(gammaOnly.SoundSpeed) << x;
        EXPECT_EQ(gammaOnly.GammaTenths, 14) << x;
    }
}

// Closing the settings stores the field's tenths; opening them again must
// show the same field, and the value stored is the double nearest tenths/10.
TEST(Settings, EveryGammaOfTheFieldComesBackAsItsTenths)
{
    for (std::int32_t tenths = 0; tenths <= kMaxGammaTenths; ++tenths) {
        const double gamma = GammaOfTenths(tenths);
        EXPECT_EQ(gamma, tenths / 10.0) << tenths;
        EXPECT_EQ(GammaTenthsSetting(gamma), tenths) << tenths;
    }
    EXPECT_EQ(GammaOfTenths(kDefaultGammaTenths), kDefaultGamma);
    EXPECT_EQ(GammaTenthsSetting(kDefaultGamma), kDefaultGammaTenths);
}

}  // namespace
}  // namespace lambrika
