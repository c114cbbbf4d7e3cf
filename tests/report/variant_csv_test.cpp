// The answers table of a set of variants.
#include "report/variant_csv.h"

#include "core/constants.h"
#include "diagram/apply_run.h"
#include "diagram/null_canvas.h"
#include "diagram/variant_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace lambrika {
namespace {

// An empty last field is not returned, so a row without its exact_m2 value would yield 16 fields
// and fail the count of 17.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    return fields;
}

// Takes the text by value because it rewrites the decimal mark: "0,478" becomes "0.478", the form
// from_chars accepts. The whole field must be consumed, so an empty one or one with trailing
// characters fails the check. EXPECT is used since ASSERT cannot return from a function with a
// result.
double Read(std::string text, char decimalSeparator)
{
    if (decimalSeparator != '.')
        for (char& c : text)
            if (c == decimalSeparator)
                c = '.';
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(res.ec == std::errc() && res.ptr == text.data() + text.size()) << text;
    return value;
}

// GoogleTest builds a new fixture and runs SetUp for each test, so the tests share the definition
// but no state.
class VariantTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_definition.Count = 12;
        m_definition.Seed = 77;
        // The second test repeats these two values as literals, 330 and 1.3 (13 tenths), in its
        // own runs; change them together.
        m_definition.SoundSpeed = 330;
        m_definition.GammaTenths = 13;
        m_answers = SolveVariants(m_definition, MakeVariantSet(m_definition));
    }
    SetDefinition m_definition;
    std::vector<VariantAnswer> m_answers;
};

TEST_F(VariantTable, HoldsTheColumnsInOrderAndOneRowPerVariant)
{
    for (const auto& [decimal, field] : {std::pair{".", ','}, std::pair{",", ';'}}) {
        std::istringstream csv(VariantAnswersCsv(m_answers, decimal));
        std::string line;
        std::getline(csv, line);
        std::string header =
            "variant,angle,speed,sound_speed,gamma,mach,graphical_beta,graphical_p2_p1,"
            "graphical_rho2_rho1,graphical_t2_t1,graphical_v2_v1,exact_beta,exact_p2_p1,"
            "exact_rho2_rho1,exact_t2_t1,exact_v2_v1,exact_m2";
        // The header is spelled with commas and holds none inside a name, so replacing them gives
        // the semicolon form.
        std::replace(header.begin(), header.end(), ',', field);
        EXPECT_EQ(line, header);
        int rows = 0;
        while (std::getline(csv, line)) {
            const std::vector<std::string> f = Split(line, field);
            ASSERT_EQ(f.size(), 17u) << line;
            EXPECT_EQ(f[0], std::to_string(++rows));
            // decimal is a const char*; the std::string makes this compare characters rather than
            // pointers.
            EXPECT_EQ(f[4], decimal == std::string(",") ? "1,3" : "1.3");
        }
        EXPECT_EQ(rows, 12);
    }
}

TEST_F(VariantTable, GivesTheConstructionsUnroundedValuesAndTheExactOnesAtFullPrecision)
{
    std::istringstream csv(VariantAnswersCsv(m_answers, ","));
    std::string line;
    std::getline(csv, line);
    for (const VariantAnswer& a : m_answers) {
        std::getline(csv, line);
        const std::vector<std::string> f = Split(line, ';');
        ASSERT_EQ(f.size(), 17u);
        // The same Apply the main window makes for this variant.
        FlowSolution flow;
        flow.SoundSpeed = 330;
        flow.Gamma = 1.3;
        ApplyInputs inputs{a.Problem.AngleDegrees, a.Problem.Speed};
        NullCanvas canvas;
        ApplyResult run;
        SolveTrace trace;
        RunApplySequence(flow, inputs, canvas, run, trace);
        // Both optionals are dereferenced below, so each drawn variant has to give a shock with
        // its ratios.
        ASSERT_TRUE(run.Ratios && run.ShockAngle);
        EXPECT_EQ(f[1], std::to_string(a.Problem.AngleDegrees));
        EXPECT_EQ(f[2], std::to_string(a.Problem.Speed));
        EXPECT_EQ(f[3], "330");
        EXPECT_EQ(Read(f[5], ','), static_cast<double>(*run.Mach));
        // Converts to degrees in long double and narrows once at the end. Narrowing earlier could
        // change the last bit and break the exact comparison.
        EXPECT_EQ(Read(f[6], ','), static_cast<double>(*run.ShockAngle * 180.0L / kPi));
        EXPECT_EQ(Read(f[7], ','), static_cast<double>(run.Ratios->Pressure));
        // The run keeps ρ₁/ρ₂ while the column holds ρ₂/ρ₁. A label rounded to three decimals is
        // off by at most 0.0005, so its product with the density ratio is off by at most 0.0005
        // times that ratio, inside the 0.002 allowed below.
        EXPECT_EQ(Read(f[8], ','), static_cast<double>(1.0L / run.Ratios->InverseDensity));
        EXPECT_EQ(Read(f[9], ','), static_cast<double>(run.Ratios->Temperature));
        EXPECT_EQ(Read(f[10], ','), static_cast<double>(run.Ratios->Speed));
        // The label's rho1/rho2, three decimals, is the reciprocal.
        EXPECT_NEAR(Read(f[8], ',') * *run.Rounded.InverseDensity, 1.0, 0.002 * Read(f[8], ','));

        const ExactAnswer exact = SolveExactShock(
            {{330, static_cast<long double>(a.Problem.Speed), 1.3}, static_cast<long double>(a.Problem.AngleDegrees)});
        ASSERT_TRUE(exact.Shock && exact.Shock->Weak);
        const ShockJump& w = *exact.Shock->Weak;
        // In the order of columns 11 to 16, so that index k matches f[11 + k].
        const double exactValues[] = {static_cast<double>(w.ShockAngle * 180.0L / kPi),
                                      static_cast<double>(w.PressureRatio),
                                      static_cast<double>(w.DensityRatio),
                                      static_cast<double>(w.TemperatureRatio),
                                      static_cast<double>(w.SpeedRatio),
                                      static_cast<double>(w.DownstreamMach)};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(Read(f[11 + k], ','), exactValues[k]) << "column " << 11 + k;
        // The construction answers the same question: each graphical value
        // lies within a tenth of its exact one (a swapped column would not).
        EXPECT_NEAR(Read(f[6], ','), exactValues[0], 1.0);
        // Pairs column 6 + k with exact value k, so 7 to 10 meet the four ratios. The loop stops
        // before k = 5 because the downstream Mach number has no graphical column.
        for (int k = 1; k < 5; ++k)
            EXPECT_NEAR(Read(f[6 + k], ','), exactValues[k], 0.1 * exactValues[k]) << "column " << 6 + k;
    }
}

}  // namespace
}  // namespace lambrika
