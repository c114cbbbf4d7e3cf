#include "io/parameter_writer.h"

#include "core/constants.h"
#include "core/errors.h"
#include "io/parameter_open.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

namespace lambrika {
namespace {

// The parameters as the program holds them: γ from a field of γ · 10 or a
// file's γ · 100, the wedge angle from whole (or, here, half) degrees, each
// quotient formed in extended precision and stored as a double.
FlowSolution Flow(double a, long double gammaTimes100, std::int32_t v1, long double degrees)
{
    FlowSolution flow;
    flow.SoundSpeed = a;
    flow.Gamma = static_cast<double>(gammaTimes100 / 100.0L);
    flow.FreeStreamSpeed = v1;
    flow.WedgeAngle = static_cast<double>(Radians(degrees));
    return flow;
}

TEST(FormatParameterFile, StartUpParametersGiveThe19ByteFile)
{
    FlowSolution flow = Flow(340, 0, 680, 20);
    flow.Gamma = static_cast<double>(14.0L / 10.0L);  // as the settings window stores it
    const std::string text = FormatParameterFile(flow);
    EXPECT_EQ(text, "340\r\n140\r\n680\r\n20\r\n");
    EXPECT_EQ(text.size(), 19u);

    std::ifstream in(std::string(LAMBRIKA_TEST_DATA) + "/io/defaults.lmb", std::ios::binary);
    const std::string fixture{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, fixture);
}

// Each line rounds to nearest, ties to even, after an extended-precision
// product. The γ and angle cases sit on a half where a double product (or a
// double π) rounds the other way.
TEST(FormatParameterLine, RoundsExtendedProductsTiesToEven)
{
    const auto gammaLine = [](double gamma) {
        FlowSolution flow;
        flow.Gamma = gamma;
        return FormatParameterLine(flow, 2);
    };
    const auto wedgeLine = [](long double degrees) { return FormatParameterLine(Flow(0, 0, 0, degrees), 4); };
    const auto soundLine = [](double a) {
        FlowSolution flow;
        flow.SoundSpeed = a;
        return FormatParameterLine(flow, 1);
    };

    EXPECT_EQ(soundLine(340.5), "340\r\n");
    EXPECT_EQ(soundLine(341.5), "342\r\n");
    EXPECT_EQ(soundLine(340.6), "341\r\n");
    EXPECT_EQ(soundLine(-2.5), "-2\r\n");
    EXPECT_EQ(soundLine(1e18), "1000000000000000000\r\n");

    EXPECT_EQ(gammaLine(1.37), "137\r\n");
    EXPECT_EQ(gammaLine(0.085), "9\r\n");   // 0.085 is stored a little above: 8.5000000000000006
    EXPECT_EQ(gammaLine(0.155), "15\r\n");  // stored a little below: 15.499999999999999
    EXPECT_EQ(gammaLine(0.125), "12\r\n");  // exact tie

    EXPECT_EQ(wedgeLine(45), "45\r\n");
    EXPECT_EQ(wedgeLine(0), "0\r\n");
    EXPECT_EQ(wedgeLine(180), "180\r\n");
    EXPECT_EQ(wedgeLine(-30), "-30\r\n");
    EXPECT_EQ(wedgeLine(10.5L), "11\r\n");  // 10.500000000000000121
    EXPECT_EQ(wedgeLine(11.5L), "11\r\n");  // 11.499999999999999905
    EXPECT_EQ(wedgeLine(6.5L), "7\r\n");    // 6.5000000000000001882; a double π gives 6.5

    FlowSolution flow;
    flow.FreeStreamSpeed = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(FormatParameterLine(flow, 3), "-2147483648\r\n");
}

// A value Round refuses stops the line that needs it; the lines before it
// can still be written, as the save command writes line by line.
TEST(FormatParameterLine, UnroundableValueThrowsFloatErrorForItsLineOnly)
{
    FlowSolution flow = Flow(340, 140, 680, 20);
    flow.Gamma = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatParameterLine(flow, 1), "340\r\n");
    EXPECT_THROW(FormatParameterLine(flow, 2), FloatError);
    EXPECT_THROW(FormatParameterFile(flow), FloatError);

    flow = Flow(340, 140, 680, 20);
    flow.SoundSpeed = 1e19;  // beyond the 64-bit range
    EXPECT_THROW(FormatParameterLine(flow, 1), FloatError);
    flow.SoundSpeed = std::numeric_limits<double>::infinity();
    EXPECT_THROW(FormatParameterLine(flow, 1), FloatError);

    EXPECT_THROW(FormatParameterLine(flow, 0), std::out_of_range);
    EXPECT_THROW(FormatParameterLine(flow, 5), std::out_of_range);
}

// Writing and reading back, then deriving the parameters as the open command
// does, gives the same a, γ, V1 and angle for a whole a and γ with at most
// two decimals.
TEST(ParameterFileRoundTrip, WrittenParametersReadBackUnchanged)
{
    const struct {
        double a;
        long double gammaTimes100;
        std::int32_t v1;
        int degrees;
    } cases[] = {
        {340, 140, 680, 20},
        {340, 137, 365, 45},
        {1, 1, 1, 0},
        {0, 0, 0, 180},
        {331, 167, 1000000, 1},
        {-5, -120, -680, 90},
        {4000000, 999, 2147483647, 33},
        {340, 105, 520, 179},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ' ' << static_cast<double>(c.gammaTimes100) << ' ' << c.v1 << ' '
                                        << c.degrees);
        const FlowSolution flow = Flow(c.a, c.gammaTimes100, c.v1, c.degrees);
        FlowSolution read;
        EXPECT_EQ(ReadParametersInto(FormatParameterFile(flow), read), c.degrees);
        EXPECT_EQ(read.SoundSpeed, flow.SoundSpeed);
        EXPECT_EQ(read.Gamma, flow.Gamma);
        EXPECT_EQ(read.FreeStreamSpeed, flow.FreeStreamSpeed);
    }

    // γ set through the settings window's γ · 10 field survives too.
    FlowSolution flow = Flow(340, 0, 680, 20);
    for (int tenfold = 0; tenfold <= 100; ++tenfold) {
        flow.Gamma = static_cast<double>(tenfold / 10.0L);
        FlowSolution read;
        ReadParametersInto(FormatParameterFile(flow), read);
        EXPECT_EQ(read.Gamma, flow.Gamma) << tenfold;
    }
}

}  // namespace
}  // namespace lambrika
