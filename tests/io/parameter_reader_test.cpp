// Reading a parameter file as "Открыть" reads it (ReadParametersInto), and
// the value reader under it.
#include "core/errors.h"
#include "core/records.h"
#include "io/parameter_open.h"
#include "io/parameter_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace lambrika {
namespace {

// The parameters the program holds before the open; distinct from every
// value the files below hold, so that a value left alone shows.
constexpr double kSoundSpeedBefore = 331.5;
constexpr double kGammaBefore = 1.29;
constexpr std::int32_t kSpeedBefore = 777;

// What the open leaves: the parameters stored into the flow, the wedge
// angle returned, or the I/O code that stopped it.
struct Opened {
    double SoundSpeed = kSoundSpeedBefore;
    double Gamma = kGammaBefore;
    std::int32_t FreeStreamSpeed = kSpeedBefore;
    std::optional<double> WedgeDegrees;
    int ErrorCode = 0;
    bool operator==(const Opened&) const = default;
};

void PrintTo(const Opened& o, std::ostream* os)
{
    *os << "a " << o.SoundSpeed << ", gamma " << o.Gamma << ", V1 " << o.FreeStreamSpeed << ", wedge ";
    if (o.WedgeDegrees)
        *os << *o.WedgeDegrees;
    else
        *os << "none";
    *os << ", code " << o.ErrorCode;
}

Opened Open(std::string_view bytes)
{
    FlowSolution flow;
    flow.SoundSpeed = kSoundSpeedBefore;
    flow.Gamma = kGammaBefore;
    flow.FreeStreamSpeed = kSpeedBefore;
    Opened opened;
    try {
        opened.WedgeDegrees = ReadParametersInto(bytes, flow);
    } catch (const InOutError& e) {
        opened.ErrorCode = e.code();
    }
    opened.SoundSpeed = flow.SoundSpeed;
    opened.Gamma = flow.Gamma;
    opened.FreeStreamSpeed = flow.FreeStreamSpeed;
    return opened;
}

// All four values read: γ · 100 on line 2 becomes γ.
Opened Reads(double a, double gamma100, std::int32_t v1, double wedge)
{
    return {a, static_cast<double>(gamma100 / 100.0L), v1, wedge, 0};
}

// The first malformed value (1 to 4) stops the open with code 106: the values
// before it are stored, it stores its leading complete number (line 2
// undivided), the later ones keep what the program held, and no wedge angle
// is returned. Arguments past the failing value are not used.
Opened Fails(int value, double a, double gamma100 = 0, std::int32_t v1 = 0)
{
    Opened o;
    o.ErrorCode = kInvalidNumericInput;
    o.SoundSpeed = a;
    if (value >= 2)
        o.Gamma = value == 2 ? gamma100 : static_cast<double>(gamma100 / 100.0L);
    if (value >= 3)
        o.FreeStreamSpeed = v1;
    return o;
}

std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(LAMBRIKA_TEST_DATA) + "/io/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FileCase {
    const char* name;
    std::string bytes;
    Opened want;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const testing::TestParamInfo<FileCase>& info) { return info.param.name; }

class OpenParameterFile : public testing::TestWithParam<FileCase> {};

TEST_P(OpenParameterFile, StoresTheValuesInTheFilesOrder) { EXPECT_EQ(Open(GetParam().bytes), GetParam().want); }

using namespace std::string_literals;

// Layouts the tolerant reader must accept, and where a value comes from when
// the layout is unusual.
INSTANTIATE_TEST_SUITE_P(
    Layouts, OpenParameterFile,
    testing::Values(
        FileCase{"CrLf", "340\r\n140\r\n680\r\n20\r\n", Reads(340, 140, 680, 20)},
        FileCase{"LfOnly", "340\n137\n365\n45\n", Reads(340, 137, 365, 45)},
        FileCase{"NoFinalLineBreak", "340\r\n140\r\n680\r\n20", Reads(340, 140, 680, 20)},
        FileCase{"BlankLinesAndLeadingBlanks", "\r\n  340\r\n\r\n\t140\r\n \t\r\n   680\r\n\n\n 20\r\n",
                 Reads(340, 140, 680, 20)},
        FileCase{"TextAfterValueOnItsLine", "340 m/s\r\n140\tx\r\n680 m/s 1 2\r\n20 deg\r\n", Reads(340, 140, 680, 20)},
        FileCase{"TextAfterFourthValue", "340\r\n140\r\n680\r\n20\r\nabc\r\n1,5\r\n", Reads(340, 140, 680, 20)},
        // Only the first value of a line counts; the others go with the line.
        FileCase{"AllOnOneLine", "340 140 680 20\r\n", Reads(340, 0, 0, 0)},
        // CR alone is no line break: the rest of the file is the rest of line 1.
        FileCase{"CrAlone", "340\r137\r680\r20\r", Reads(340, 0, 0, 0)}, FileCase{"Empty", "", Reads(0, 0, 0, 0)},
        FileCase{"OnlyBlanks", "  \r\n\r\n\t", Reads(0, 0, 0, 0)}, FileCase{"Only340", "340", Reads(340, 0, 0, 0)},
        FileCase{"Only340WithLineBreak", "340\r\n", Reads(340, 0, 0, 0)},
        FileCase{"BlankTail", "340\r\n140\r\n\r\n\r\n", Reads(340, 140, 0, 0)},
        // Control characters, 0x1A (a DOS end-of-file mark) and NUL among them,
        // are blanks like any other code up to 32.
        FileCase{"ControlCharactersAreBlanks",
                 "340\r\n\x1a"
                 "140\r\n\0\x1f"
                 "680\r\n20\r\n\x1a"s,
                 Reads(340, 140, 680, 20)}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Values, OpenParameterFile,
    testing::Values(FileCase{"Gamma137", "340\r\n137\r\n680\r\n20\r\n", Reads(340, 137, 680, 20)},
                    FileCase{"SoundSpeed340_6", "340.6\r\n140\r\n680\r\n20\r\n", Reads(340.6, 140, 680, 20)},
                    // The angle comes back as read; rounding it for the input field is the
                    // window's part.
                    FileCase{"Wedge200", "340\r\n140\r\n680\r\n200\r\n", Reads(340, 140, 680, 200)},
                    FileCase{"Wedge20_5", "340\r\n140\r\n680\r\n20.5\r\n", Reads(340, 140, 680, 20.5)},
                    FileCase{"SignsAndExponents", "+3.4E2\r\n1.4e+2\r\n-680\r\n-2.05e1\r\n",
                             Reads(340, 140, -680, -20.5)},
                    FileCase{"Zeros", "0\r\n0.0\r\n0\r\n0e0\r\n", Reads(0, 0, 0, 0)},
                    FileCase{"V1Limits", "1\r\n1\r\n-2147483648\r\n1\r\n",
                             Reads(1, 1, std::numeric_limits<std::int32_t>::min(), 1)}),
    CaseName);

// The first malformed value stops the open (see Fails).
INSTANTIATE_TEST_SUITE_P(
    Malformed, OpenParameterFile,
    testing::Values(FileCase{"CommaInGamma", "340\r\n1,4\r\n680\r\n20\r\n", Fails(2, 340, 1)},
                    FileCase{"DecimalPointInV1", "340\r\n140\r\n680.5\r\n20\r\n", Fails(3, 340, 140, 680)},
                    FileCase{"WordInSoundSpeed", "abc\r\n140\r\n680\r\n20\r\n", Fails(1, 0)},
                    FileCase{"WedgeWithUnitAttached", "340\r\n140\r\n680\r\n20deg\r\n", Fails(4, 340, 140, 680)},
                    FileCase{"SoundSpeedBeyondDouble", "1e400\r\n140\r\n680\r\n20\r\n", Fails(1, 0)},
                    FileCase{"V1Beyond32Bits", "340\r\n140\r\n2147483648\r\n20\r\n", Fails(3, 340, 140, 0)},
                    // Bytes of 128 and above are not blanks, however a signed char sees them.
                    FileCase{"ByteFFInsideValue",
                             "340\r\n14\xff"
                             "0\r\n680\r\n20\r\n",
                             Fails(2, 340, 14)},
                    FileCase{"NoBreakSpaceBeforeValue",
                             "\xa0"
                             "340\r\n140\r\n680\r\n20\r\n",
                             Fails(1, 0)}),
    CaseName);

// A run is cut after 64 characters (32 on line 3); what follows the cut is
// discarded with the line, so only the kept characters decide.
INSTANTIATE_TEST_SUITE_P(
    LongRuns, OpenParameterFile,
    testing::Values(FileCase{"RealRunCutAt64", std::string(61, '0') + "340" + "xyz\r\n140\r\n680\r\n20\r\n",
                             Reads(340, 140, 680, 20)},
                    FileCase{"RealRunBadCharacterAt64", std::string(60, '0') + "340" + "x\r\n140\r\n680\r\n20\r\n",
                             Fails(1, 340)},
                    FileCase{"RealRunDigitsBeyond64", "1" + std::string(63, '0') + "5\r\n140\r\n680\r\n20\r\n",
                             Reads(1e63, 140, 680, 20)},
                    FileCase{"WedgeRunCutAt64", "340\r\n140\r\n680\r\n" + std::string(62, '0') + "20" + "!!\r\n",
                             Reads(340, 140, 680, 20)},
                    FileCase{"IntegerRunCutAt32", "340\r\n140\r\n" + std::string(29, '0') + "680" + ".5\r\n20\r\n",
                             Reads(340, 140, 680, 20)},
                    FileCase{"IntegerRunBadCharacterAt32",
                             "340\r\n140\r\n" + std::string(28, '0') + "680" + ".5\r\n20\r\n", Fails(3, 340, 140, 680)},
                    // The cut-off rest must not be taken as the next value.
                    FileCase{"CutRestIsNotNextValue", std::string(64, '1') + "777\r\n140\r\n680\r\n20\r\n",
                             Reads(1111111111111111111111111111111111111111111111111111111111111111.0, 140, 680, 20)}),
    CaseName);

TEST(OpenParameterFileFixtures, ReadFilesAsOnDisk)
{
    const struct {
        const char* file;
        Opened want;
    } cases[] = {
        {"defaults.lmb", Reads(340, 140, 680, 20)},
        {"spaced.lmb", Reads(340, 140, 680, 20)},
        {"cr_only.lmb", Reads(340, 0, 0, 0)},
        {"ctrl_z_end.lmb", Reads(340, 140, 680, 20)},
        // A byte-order mark glues onto the first value and spoils it.
        {"utf8_bom.lmb", Fails(1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Open(ReadFixture(c.file)), c.want);
    }
}

TEST(ParameterReader, EndOfInputReadsZeroWithoutErrorEveryTime)
{
    ParameterReader reader("340");
    EXPECT_EQ(reader.ReadReal().Value, 340.0);
    for (int i = 0; i < 3; ++i) {
        const RealValue real = reader.ReadReal();
        EXPECT_EQ(real.Value, 0.0);
        EXPECT_EQ(real.ErrorCode, 0);
        const IntegerValue integer = reader.ReadInteger();
        EXPECT_EQ(integer.Value, 0);
        EXPECT_EQ(integer.ErrorCode, 0);
    }
}

// A failure is reported with the partial value, which the open stores, and
// the reader has moved past the failing line.
TEST(ParameterReader, FailureKeepsPartialValueAndMovesPastTheLine)
{
    ParameterReader reader("340\r\n1,4 more\r\n680.5\r\n20\r\n");
    EXPECT_EQ(reader.ReadReal().Value, 340.0);

    const RealValue gamma = reader.ReadReal();
    EXPECT_EQ(gamma.Value, 1.0);
    EXPECT_EQ(gamma.ErrorCode, kInvalidNumericInput);

    const IntegerValue v1 = reader.ReadInteger();
    EXPECT_EQ(v1.Value, 680);
    EXPECT_EQ(v1.ErrorCode, kInvalidNumericInput);

    const RealValue wedge = reader.ReadReal();
    EXPECT_EQ(wedge.Value, 20.0);
    EXPECT_EQ(wedge.ErrorCode, 0);
}

}  // namespace
}  // namespace lambrika
