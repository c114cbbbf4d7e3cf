// lambrika-solve's command line as QCommandLineParser reads it, with the
// solver's own messages, and the JSON report built with QJsonDocument.
#include "cli/solve_cli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lambrika {
namespace {

// The message of the UsageError the arguments give, or "" when none.
std::string Refusal(const std::vector<std::string>& args)
{
    // Catches UsageError alone, so an exception of another type escapes and fails the calling test
    // instead of passing for a refusal.
    try {
        ParseSolveOptions(args);
    } catch (const UsageError& e) {
        return e.what();
    }
    // The empty string stands for an accepted line, so a case that expects a refusal has to name a
    // message that isn't empty.
    return {};
}

TEST(SolveOptions, ValueAfterAnEqualsSignOrAsTheNextArgument)
{
    // Both spellings run through the same checks. The vector type is written out for each list
    // because the outer braces can only be deduced as an initializer_list when their elements
    // already have one type.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--speed=1000", "--angle=35", "--gamma=1.3", "--sound-speed=300",
                                   "--decimal-separator=,", "--open=in.lmb", "--sweep-angle=0:10:5"},
          std::vector<std::string>{"--speed", "1000", "--angle", "35", "--gamma", "1.3", "--sound-speed", "300",
                                   "--decimal-separator", ",", "--open", "in.lmb", "--sweep-angle", "0:10:5"}}) {
        const SolveOptions o = ParseSolveOptions(args);
        // The numbers typed here all differ from the defaults (680, 20, 1.4, 340), so an option
        // that was read but not stored would show up as a mismatch.
        EXPECT_EQ(o.FreeStreamSpeed, 1000);
        EXPECT_EQ(o.WedgeDegrees, 35);
        EXPECT_EQ(o.Gamma, 1.3);
        EXPECT_EQ(o.SoundSpeed, 300.0);
        EXPECT_EQ(o.DecimalSeparator, std::optional<std::string>(","));
        EXPECT_EQ(o.OpenFile, std::optional<std::string>("in.lmb"));
        // ASSERT stops the test here when the sweep is absent; the lines below dereference the
        // optional.
        ASSERT_TRUE(o.SweepAngle);
        EXPECT_EQ(o.SweepAngle->From, 0);
        EXPECT_EQ(o.SweepAngle->To, 10);
        EXPECT_EQ(o.SweepAngle->Step, 5);
        EXPECT_FALSE(o.Help);
    }
    // A value may itself start with a dash or hold an equals sign.
    EXPECT_EQ(ParseSolveOptions({"--angle", "-5"}).WedgeDegrees, -5);
    // An option that takes a value consumes the next argument whatever it looks like, so "--a=b"
    // is neither split nor looked up as an option. In the joined form below, the first equals sign
    // ends the name and later ones belong to the value: "--save=a=b" gives "a=b".
    EXPECT_EQ(ParseSolveOptions({"--save", "--a=b"}).SaveFile, std::optional<std::string>("--a=b"));
    EXPECT_EQ(ParseSolveOptions({"--save=a=b"}).SaveFile, std::optional<std::string>("a=b"));
}

TEST(SolveOptions, DefaultsHelpRepeatsAndTheEndOfOptions)
{
    const SolveOptions none = ParseSolveOptions({});
    EXPECT_EQ(none.FreeStreamSpeed, 680);
    EXPECT_EQ(none.WedgeDegrees, 20);
    EXPECT_EQ(none.SoundSpeed, 340.0);
    EXPECT_EQ(none.Gamma, 1.4);
    EXPECT_FALSE(none.DecimalSeparator);
    EXPECT_FALSE(none.Help);
    EXPECT_TRUE(ParseSolveOptions({"--help"}).Help);
    EXPECT_TRUE(ParseSolveOptions({"-h"}).Help);
    // The value 700 is consumed by --speed first, and -h is still seen after it.
    EXPECT_TRUE(ParseSolveOptions({"--speed", "700", "-h"}).Help);
    EXPECT_EQ(ParseSolveOptions({"--speed", "700", "--speed=800"}).FreeStreamSpeed, 800) << "the last one wins";
    EXPECT_EQ(ParseSolveOptions({"--angle", "10", "--"}).WedgeDegrees, 10) << "\"--\" ends the options";
}

// File names and the separator come back byte for byte, UTF-8 or not.
// The usage names the defaults in words; each must be the one the parser
// gives when the option is left out, and the main window starts with it.
TEST(SolveOptions, UsageNamesTheDefaultsTheRunsStartFrom)
{
    const std::string usage = SolveUsage();
    // One row per option whose default is a number. The lambdas capture nothing, so they convert
    // to plain function pointers, and each widens its field to double so that whole and fractional
    // options share one comparison.
    const struct {
        const char* option;
        double (*value)(const SolveOptions&);
        double window;
    } cases[] = {
        {"--sound-speed", [](const SolveOptions& o) { return o.SoundSpeed; }, kDefaultSoundSpeed},
        {"--gamma", [](const SolveOptions& o) { return o.Gamma; }, kDefaultGamma},
        {"--speed", [](const SolveOptions& o) { return double(o.FreeStreamSpeed); }, 2.0 * kDefaultSoundSpeed},
        {"--angle", [](const SolveOptions& o) { return double(o.WedgeDegrees); }, kDefaultWedgeDegrees},
    };
    for (const auto& c : cases) {
        // The newline and two spaces tie the match to the start of an option's own line in the
        // usage, so a mention of the option inside running text isn't taken for it.
        const std::size_t line = usage.find(std::string("\n  ") + c.option + " ");
        ASSERT_NE(line, std::string::npos) << c.option;
        // 9 is the length of "(default ", which puts the start on the first character of the
        // value; the text then runs up to the closing bracket. Rewording that phrase in the usage
        // means changing both the search text and this number.
        const std::size_t from = usage.find("(default ", line) + 9;
        const std::string text = usage.substr(from, usage.find(')', from) - from);
        // The text from the usage goes back through the parser as a typed value, so it has to be
        // in a form the option accepts. Values are compared, not spellings: "340" and "340.0"
        // would both do for --sound-speed.
        EXPECT_EQ(c.value(ParseSolveOptions({c.option, text})), c.value(ParseSolveOptions({})))
            << c.option << " " << text;
        // Ties the parser to the constants as well. For --speed this is 2.0 * 340 = 680, twice the
        // default speed of sound.
        EXPECT_EQ(c.value(ParseSolveOptions({})), c.window) << c.option;
    }
}

TEST(SolveOptions, ValuesKeepTheirBytes)
{
    // The byte ff never occurs in valid UTF-8, and a lone e9 before "t" is a broken sequence, so a
    // round trip through a decoded string would replace them. d9 ab is one valid two-byte
    // character. A hex escape runs on while hex digits follow, so take care when changing the
    // letter after one.
    const SolveOptions o =
        ParseSolveOptions({"--save", "урок\xff.lmb", "--png=\xe9t\xe9.png", "--decimal-separator", "\xd9\xab"});
    EXPECT_EQ(o.SaveFile, std::optional<std::string>("урок\xff.lmb"));
    EXPECT_EQ(o.PngFile, std::optional<std::string>("\xe9t\xe9.png"));
    EXPECT_EQ(o.DecimalSeparator, std::optional<std::string>("\xd9\xab"));
    // The refusal quotes the offending value with its raw byte too.
    EXPECT_EQ(Refusal({"--speed", "6\xff"}), "--speed: not a whole number: 6\xff");
}

// The messages lambrika-solve has always printed, each naming the argument
// as typed.
TEST(SolveOptions, MessagesOfAMalformedLine)
{
    // Some rows differ for a reason. "--angle --speed" takes --speed as the value, so the
    // complaint is about the number, while an option at the end of the line lacks a value. "1e400"
    // is well formed but exceeds a double, hence "out of range"; "inf" isn't accepted as a number
    // at all. A whole number too large for 32 bits gets the same message as a malformed one. The
    // two spaces before 680 are the message's own and the argument's.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--speed", "1.5"}, "--speed: not a whole number: 1.5"},
        {{"--speed=1.5"}, "--speed: not a whole number: 1.5"},
        {{"--speed="}, "--speed: not a whole number: "},
        {{"--speed", "+-680"}, "--speed: not a whole number: +-680"},
        {{"--speed", " 680"}, "--speed: not a whole number:  680"},
        {{"--angle", "99999999999"}, "--angle: not a whole number: 99999999999"},
        {{"--angle", "--speed"}, "--angle: not a whole number: --speed"},
        {{"--sound-speed", "1,4"}, "--sound-speed: not a number: 1,4"},
        {{"--gamma", "inf"}, "--gamma: not a number: inf"},
        {{"--sound-speed", "1e400"}, "--sound-speed: out of range: 1e400"},
        {{"--gamma"}, "--gamma: value missing"},
        {{"--speed", "700", "--open"}, "--open: value missing"},
        {{"--bogus", "1"}, "unknown option: --bogus"},
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--bogus=1"}, "unknown option: --bogus=1"},
        {{"--help=1"}, "unknown option: --help=1"},
        {{"-x"}, "unknown option: -x"},
        {{"-speed", "680"}, "unknown option: -speed"},
        {{"-hx"}, "unknown option: -hx"},
        {{"--open", "-x", "-xy"}, "unknown option: -xy"},
        {{"foo"}, "unknown argument: foo"},
        {{"--", "--speed"}, "unknown argument: --speed"},
        {{"--speed", "700", "bar"}, "unknown argument: bar"},
        {{"--decimal-separator", ""}, "--decimal-separator: empty separator"},
        {{"--decimal-separator="}, "--decimal-separator: empty separator"},
        {{"--sweep-angle", "a:b:c"}, "--sweep-angle: not FROM:TO:STEP in whole degrees: a:b:c"},
        {{"--sweep-angle", "0:10"}, "--sweep-angle: not FROM:TO:STEP in whole degrees: 0:10"},
        {{"--sweep-angle", "0:10:1:2"}, "--sweep-angle: not FROM:TO:STEP in whole degrees: 0:10:1:2"},
        {{"--sweep-angle", "0::1"}, "--sweep-angle: not FROM:TO:STEP in whole degrees: 0::1"},
        {{"--sweep-angle", "0:10:99999999999"}, "--sweep-angle: not FROM:TO:STEP in whole degrees: 0:10:99999999999"},
        {{"--sweep-angle", "10:0:1"}, "--sweep-angle: needs FROM <= TO and STEP > 0: 10:0:1"},
        {{"--sweep-angle", "0:10:0"}, "--sweep-angle: needs FROM <= TO and STEP > 0: 0:10:0"},
        // The first bad value in the order typed.
        {{"--speed", "x", "--angle", "y"}, "--speed: not a whole number: x"},
        {{"--angle", "y", "--speed", "x"}, "--angle: not a whole number: y"},
    };
    for (const auto& c : cases) {
        // Brackets around each argument keep empty ones and leading spaces visible on failure:
        // {"--speed", " 680"} prints as [--speed][ 680].
        std::string line;
        for (const std::string& a : c.args)
            line += "[" + a + "]";
        EXPECT_EQ(Refusal(c.args), c.message) << line;
    }
}

TEST(SolveOptions, PicturesAndParameterFilesNeedOneRun)
{
    // Each option is tried alone with the sweep, and the message lists all four whichever one was
    // typed.
    for (const char* option : {"--bmp", "--png", "--svg", "--save"})
        EXPECT_EQ(Refusal({"--sweep-angle", "0:10:5", option, "x"}),
                  "--sweep-angle prints a table of many runs: --bmp, --png, --svg and --save need one run")
            << option;
    EXPECT_EQ(Refusal({"--sweep-angle", "0:10:5", "--open", "x.lmb"}), "") << "an opened file feeds every run";
}

// The whole numbers share the parameter file's reader: a sign and digits.
TEST(SolveOptions, WholeNumbersAndSweeps)
{
    EXPECT_EQ(ParseSolveOptions({"--speed", "+680"}).FreeStreamSpeed, 680);
    // A leading zero doesn't switch to octal; the digits are read as decimal.
    EXPECT_EQ(ParseSolveOptions({"--speed", "0680"}).FreeStreamSpeed, 680);
    // The lowest 32-bit value is accepted although its magnitude, 2147483648, is one more than the
    // highest positive value, so a reader that negates after parsing needs a wider type.
    EXPECT_EQ(ParseSolveOptions({"--speed", "-2147483648"}).FreeStreamSpeed, std::numeric_limits<std::int32_t>::min());
    const AngleSweep s = ParseAngleSweep("+5:+10:+1");
    // The extra brackets keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::int32_t>{s.From, s.To, s.Step}), (std::vector<std::int32_t>{5, 10, 1}));
    // "-0" reads as 0, and the step needn't land on the end: from -5 by 2 the angles go -5, -3, -1
    // and the next would pass 0.
    const AngleSweep negative = ParseAngleSweep("-5:-0:2");
    EXPECT_EQ((std::vector<std::int32_t>{negative.From, negative.To, negative.Step}),
              (std::vector<std::int32_t>{-5, 0, 2}));
}

TEST(SolveReportJson, NumbersIntegersAndNull)
{
    // JSON has no notation for infinity or NaN, so values that aren't finite become null.
    EXPECT_TRUE(JsonNumber(std::numeric_limits<double>::infinity()).isNull());
    EXPECT_TRUE(JsonNumber(-std::numeric_limits<double>::infinity()).isNull());
    EXPECT_TRUE(JsonNumber(std::numeric_limits<double>::quiet_NaN()).isNull());
    EXPECT_EQ(JsonNumber(1.4).toDouble(), 1.4);

    FlowSolution flow;
    flow.SoundSpeed = 340;
    flow.Gamma = 1.4;
    flow.PolarScaleX = std::numeric_limits<double>::quiet_NaN();
    flow.PolarScaleY = std::numeric_limits<double>::infinity();
    // This sum is not the double nearest 0.3. It takes 17 significant digits to write, so a
    // shorter form would read back as a different number.
    flow.WedgeAngle = 0.1 + 0.2;
    flow.PointCx = 460;
    flow.FreeStreamSpeed = 680;
    SolveTrace trace;
    trace.PointAx = 254;
    ResultCaptions captions;
    // Set before Gamma, yet expected after it in the text, because QJsonObject keeps its keys
    // sorted.
    captions.Mach = "2";
    captions.Gamma = "1,4";
    const QJsonObject report = SolveReport(flow, trace, captions, std::string("a \"quoted\"\nline"));
    const std::string text = JsonText(report);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    // The fragments carry punctuation on purpose. A closing brace after WedgeAngle or PolarEndX
    // pins it as the last key of its object, and the braces around Captions show that captions
    // left empty are omitted.
    for (const char* part :
         {"\"Gamma\":1.4,", "\"SoundSpeed\":340,", "\"PolarScaleX\":null,", "\"PolarScaleY\":null,",
          "\"WedgeAngle\":0.30000000000000004}", "\"PointCx\":460,", "\"PointAx\":254,", "\"PolarEndX\":null}",
          "\"DetachedScans\":0,", "\"ShockDetached\":false", "\"Captions\":{\"Gamma\":\"1,4\",\"Mach\":\"2\"}",
          "\"Error\":\"a \\\"quoted\\\"\\nline\""})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;

    QJsonParseError error;
    const QJsonDocument read = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // Comparing whole objects covers the members that the fragments above don't name.
    EXPECT_EQ(read.object(), report);
    EXPECT_EQ(read["FlowSolution"]["WedgeAngle"].toDouble(), 0.1 + 0.2) << "reads back exactly";
    EXPECT_EQ(read["Error"].toString().toStdString(), "a \"quoted\"\nline");
}

TEST(SolveReportJson, ExactMembers)
{
    ExactShock shock;
    // Narrowing this to a double gives infinity, which the report then writes as null.
    shock.Mach = 1e400L;  // beyond a double
    // Zero is a real result and has to appear as 0, not as null.
    shock.MachAngle = 0;
    shock.Detached = true;
    shock.LeastAttachedMach = std::numeric_limits<long double>::quiet_NaN();
    // A shock with no reason: Exact is then an object and ExactReason null. Weak and Strong were
    // never set on the shock, so they are null inside it.
    const QJsonObject report = ExactMembers(ExactAnswer{shock, std::nullopt}, {{340, 680, 1.4}, 20}, ".");
    const std::string text = JsonText(report);
    for (const char* part : {"\"Mach\":null", "\"MachAngleDeg\":0", "\"Detached\":true", "\"Weak\":null",
                             "\"Strong\":null", "\"LeastAttachedMach\":null", "\"ExactReason\":null"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_TRUE(report["Exact"].isObject());

    // The opposite case: 300 / 340 = 0.882 is below 1, so there is no shock, Exact is null and the
    // reason is filled in. The separator passed as the last argument shows up in the text as
    // "0,882".
    const QJsonObject none = ExactMembers(SolveExactShock({{340, 300, 1.4}, 0}), {{340, 300, 1.4}, 0}, ",");
    EXPECT_TRUE(none["Exact"].isNull());
    EXPECT_EQ(none["ExactReason"].toString(),
              QStringLiteral("Поток не сверхзвуковой: M = 0,882 не больше 1, косой скачок не образуется"));
}

}  // namespace
}  // namespace lambrika
