// The airfoil window's table, CSV, sweep and pointer text, checked against
// textbook oblique-shock values and the closed forms of linear theory.
#include "report/airfoil_table.h"
#include "report/incidence_sweep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lambrika {
namespace {

// a = 340 m/s: V1 = 680 is M = 2, V1 = 3400 is M = 10.
AirfoilProblem Problem(double v1, double epsilon, double alpha)
{
    ApplyOutcome o;
    o.SoundSpeed = 340;
    o.Gamma = 1.4;
    o.FreeStreamSpeed = static_cast<std::int32_t>(v1);
    o.WedgeDegrees = static_cast<std::int32_t>(epsilon);
    return AirfoilProblemOf(o, alpha);
}

// A cell's number with its decimal comma and typographic minus.
double Number(std::string s)
{
    if (s.starts_with("−"))
        s.replace(0, std::string_view("−").size(), "-");
    for (char& c : s)
        if (c == ',')
            c = '.';
    return std::stod(s);
}

AirfoilTable Table(const AirfoilProblem& p) { return BuildAirfoilTable(p, SolveDiamondAirfoil(p), ","); }

enum { Wave, Turn, Angles, Mach, Pressure, PressureCoefficient };
enum { UpperFront, UpperRear, LowerFront, LowerRear };
enum { SE, Linear, Difference };

TEST(AirfoilTableTest, FacesShowTheWavesAndTheirStates)
{
    const AirfoilTable t = Table(Problem(680, 10, 5));
    // M = 2 turned 5 degrees: beta 34.30, M2 1.821, p2/p1 1.315 (oblique-shock tables).
    EXPECT_EQ(t.FaceCells[UpperFront][Wave], "скачок");
    EXPECT_EQ(t.FaceCells[UpperFront][Turn], "5");
    EXPECT_EQ(t.FaceCells[UpperFront][Angles], "34,302");
    EXPECT_EQ(t.FaceCells[UpperFront][Mach], "1,8213");
    EXPECT_EQ(t.FaceCells[UpperFront][Pressure], "1,3154");
    // Turned 15 degrees: beta 45.34, M2 1.446, p2/p1 2.195.
    EXPECT_EQ(t.FaceCells[LowerFront][Angles], "45,344");
    EXPECT_EQ(t.FaceCells[LowerFront][Mach], "1,4457");
    EXPECT_EQ(t.FaceCells[LowerFront][Pressure], "2,1947");
    // The shoulders turn both streams 20 degrees away through fans.
    EXPECT_EQ(t.FaceCells[UpperRear][Wave], "разрежение");
    EXPECT_EQ(t.FaceCells[UpperRear][Turn], "−20");
    EXPECT_TRUE(t.FaceCells[UpperRear][Angles].find(" … ") != std::string::npos) << t.FaceCells[UpperRear][Angles];
    EXPECT_EQ(t.FaceNames[UpperFront], "ВП, верх перед");
    EXPECT_EQ(t.FaceColumnNames[PressureCoefficient], "Cp");
    EXPECT_EQ(t.Summary,
              "M₁ = 2, γ = 1,4, ε = χ = 10°, α = 5°. Передние скачки присоединены, за ними поток сверхзвуковой.");
}

TEST(AirfoilTableTest, PressureCoefficientOfEachFaceFollowsItsPressureRatio)
{
    // Cp = (p/p1 - 1) 2 / (gamma M1^2), here with gamma = 1.4: shocks give
    // it above zero, fans below, a face along the stream zero and vacuum
    // -2 / (gamma M1^2).
    struct Case {
        double v1, epsilon, alpha, mach;
    };
    const Case cases[] = {{680, 10, 5, 2}, {680, 10, -2.5, 2}, {1020, 5, 0, 3}, {3400, 15, 15, 10}};
    for (const Case& c : cases) {
        const AirfoilTable t = Table(Problem(c.v1, c.epsilon, c.alpha));
        const double k = 2 / (1.4 * c.mach * c.mach);
        for (int face = 0; face < kFaceRows; ++face) {
            const double p = Number(t.FaceCells[face][Pressure]), cp = Number(t.FaceCells[face][PressureCoefficient]);
            // p/p1 has five significant digits, Cp four.
            EXPECT_NEAR(cp, (p - 1) * k, 5e-4 * std::fabs((p - 1) * k) + 1e-4 * p * k)
                << "V1 " << c.v1 << ", alpha " << c.alpha << ", " << t.FaceNames[face];
        }
    }
    const AirfoilTable vacuum = Table(Problem(3400, 15, 15));
    EXPECT_EQ(vacuum.FaceCells[UpperFront][PressureCoefficient], "0");
    EXPECT_EQ(vacuum.FaceCells[UpperRear][PressureCoefficient], "−0,01429");
}

TEST(AirfoilTableTest, CoefficientsBesideLinearTheoryWithTheDifference)
{
    const AirfoilTable t = Table(Problem(680, 10, 5));
    // Linear theory at M = 2: c_l = 4 alpha / sqrt 3, c_d = 4 (alpha^2 + tan^2 10°) / sqrt 3.
    const double alpha = 5 * M_PI / 180, b = std::sqrt(3.0), tan10 = std::tan(10 * M_PI / 180);
    EXPECT_NEAR(Number(t.CoefficientCells[0][Linear]), 4 * alpha / b, 1e-5);
    EXPECT_NEAR(Number(t.CoefficientCells[1][Linear]), 4 * (alpha * alpha + tan10 * tan10) / b, 1e-5);
    EXPECT_NEAR(Number(t.CoefficientCells[2][Linear]), -2 * alpha / b, 1e-5);
    for (int r = 0; r < kCoefficientRows; ++r) {
        const double se = Number(t.CoefficientCells[r][SE]), lin = Number(t.CoefficientCells[r][Linear]);
        const double percent = (lin - se) / se * 100;  // three significant digits shown
        EXPECT_NEAR(Number(t.CoefficientCells[r][Difference]), percent, std::fabs(percent) * 0.005) << r;
    }
    EXPECT_EQ(t.CoefficientCells[0][Difference], "−6,23");

    // At zero incidence there is no lift: no percentage of a zero.
    const AirfoilTable level = Table(Problem(680, 10, 0));
    EXPECT_EQ(level.CoefficientCells[0][SE], "0");
    EXPECT_EQ(level.CoefficientCells[0][Difference], "—");
    EXPECT_EQ(level.FaceCells[UpperFront][Pressure], level.FaceCells[LowerFront][Pressure]);
}

TEST(AirfoilTableTest, DetachedAndVacuumAreSaidPlainly)
{
    // epsilon + alpha = 25 degrees beyond theta max = 22.97 at M = 2.
    const AirfoilTable detached = Table(Problem(680, 20, 5));
    EXPECT_NE(detached.Summary.find("скачок отходит от носка"), std::string::npos) << detached.Summary;
    for (const auto& row : detached.FaceCells)
        for (const std::string& cell : row)
            EXPECT_EQ(cell, "—");

    // M = 10, alpha = epsilon = 15: the upper front face runs along the
    // stream (nu = 102.3), and the shoulder's 30 degrees pass nu max = 130.45.
    const AirfoilTable vacuum = Table(Problem(3400, 15, 15));
    EXPECT_EQ(vacuum.FaceCells[UpperFront][Wave], "нет");
    EXPECT_EQ(vacuum.FaceCells[UpperRear][Wave], "разрежение, вакуум");
    EXPECT_EQ(vacuum.FaceCells[UpperRear][Mach], "бесконечно (вакуум)");
    EXPECT_EQ(vacuum.FaceCells[UpperRear][Pressure], "0");
    EXPECT_EQ(vacuum.FaceCells[LowerRear][Wave], "разрежение");
    EXPECT_NE(vacuum.Summary.find("Вакуум на верхней задней грани"), std::string::npos) << vacuum.Summary;
    EXPECT_NE(vacuum.Summary.find("νmax = 130,45°"), std::string::npos) << vacuum.Summary;
}

TEST(AirfoilTableTest, LinearTheoryStandsWhereTheShockDetaches)
{
    // Linear theory at M = 2 (B = sqrt 3) whatever the front shocks do:
    // c_y = 4 alpha / B, c_x = 4 (alpha^2 + tan^2 epsilon) / B, m_z = -2 alpha / B.
    struct Case {
        double v1, epsilon, alpha;
        const char* why;
    };
    const Case cases[] = {
        {680, 20, 5, "скачок отходит от носка"}, {680, 20, -12, "скачок отходит от носка"}, {680, 20, 2.8, "дозвуков"}};
    const double b = std::sqrt(3.0);
    for (const Case& c : cases) {
        const AirfoilTable t = Table(Problem(c.v1, c.epsilon, c.alpha));
        const double alpha = c.alpha * M_PI / 180, tan = std::tan(c.epsilon * M_PI / 180);
        const double cy = 4 * alpha / b, cx = 4 * (alpha * alpha + tan * tan) / b;
        EXPECT_NE(t.Summary.find(c.why), std::string::npos) << t.Summary;
        const double expected[] = {cy, cx, -2 * alpha / b, cy / cx};
        for (int r = 0; r < kCoefficientRows; ++r) {
            EXPECT_NEAR(Number(t.CoefficientCells[r][Linear]), expected[r], 1e-4 * std::fabs(expected[r]) + 1e-12)
                << c.epsilon << ", " << c.alpha << ": " << t.CoefficientNames[r];
            EXPECT_EQ(t.CoefficientCells[r][SE], "—");
            EXPECT_EQ(t.CoefficientCells[r][Difference], "—");
        }
    }
    EXPECT_EQ(Table(Problem(300, 10, 0)).CoefficientCells[0][Linear], "—") << "subsonic: no linear theory either";
}

TEST(AirfoilTableTest, CsvHoldsTheSummaryAndBothTables)
{
    const AirfoilTable t = Table(Problem(680, 10, 5));
    const std::string csv = AirfoilTableCsv(t, ",");
    EXPECT_EQ(csv.substr(0, csv.find('\n')), t.Summary);
    EXPECT_NE(csv.find("\nГрань;Волна;Поворот, °;β или μ₁ … μ₂, °;M;p/p₁;Cp\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nВП, верх перед;скачок;5;34,302;1,8213;1,3154;"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nКоэффициент;Скачки и волны;Линейная теория;Разница, %\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nc_y, подъёмная сила;"), std::string::npos) << csv;
    // Numbers a spreadsheet computes with: a plain minus, an "E" power.
    EXPECT_NE(csv.find("\nВЗ, верх зад;разрежение;-20;33,3 … 22,65;2,5966;0,39337;-0,2167\n"), std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\nc_y, подъёмная сила;0,21492;0,20153;-6,23\n"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("−"), std::string::npos) << csv;
    // What the window marks with a dash is an empty cell.
    const std::string detached = AirfoilTableCsv(Table(Problem(680, 20, 5)), ",");
    EXPECT_NE(detached.find("\nВП, верх перед;;;;;;\n"), std::string::npos) << detached;
    EXPECT_NE(detached.find("\nc_y, подъёмная сила;;0,20153;\n"), std::string::npos) << detached;
    EXPECT_EQ(detached.find("—"), std::string::npos) << detached;
    // A period separator: comma-separated fields, quoted where they hold one.
    EXPECT_NE(AirfoilTableCsv(Table(Problem(680, 10, 5)), ".").find("\n\"ВП, верх перед\",скачок,5,"),
              std::string::npos);
}

TEST(AirfoilTableTest, SweepStopsWhereTheShockDetaches)
{
    const std::vector<IncidencePoint> sweep = IncidenceCurves(Problem(680, 20, 0), -30, 30, 120);
    ASSERT_EQ(sweep.size(), 121u);
    EXPECT_EQ(sweep.front().IncidenceDegrees, -30);
    EXPECT_EQ(sweep.back().IncidenceDegrees, 30);
    const IncidencePoint& level = sweep[60];
    EXPECT_EQ(level.IncidenceDegrees, 0);
    ASSERT_TRUE(level.Lift);
    EXPECT_NEAR(*level.Lift, 0, 1e-15);
    EXPECT_EQ(level.LinearLift, 0);
    // theta max = 22.97 at M = 2: attached for |alpha| < 2.97 only.
    EXPECT_TRUE(sweep[60 + 5].Lift);   // 2.5
    EXPECT_FALSE(sweep[60 + 6].Lift);  // 3
    EXPECT_FALSE(sweep[60 - 6].Drag);  // -3
    EXPECT_NEAR(sweep[66].LinearLift, 4 * 3 * M_PI / 180 / std::sqrt(3.0), 1e-12) << "linear runs on";

    EXPECT_TRUE(IncidenceCurves(Problem(300, 10, 0), -30, 30, 120).empty()) << "subsonic: nothing at all";
}

TEST(AirfoilTableTest, PointerReadsOffTheIncidenceAndBothTheories)
{
    const AirfoilProblem p = Problem(680, 10, 0);
    const std::string text = IncidencePointerText(p, 5.0001, ",");
    EXPECT_EQ(text.rfind("α = 5°: c_y = 0,2149 (линейно 0,2015), c_x = 0,09333 (линейно 0,08939)", 0), 0u) << text;
    // Linear theory needs no attached shock: c_y = 4 * 10° / sqrt 3, c_x = 4 ((10°)^2 + tan^2 20°) / sqrt 3.
    EXPECT_EQ(IncidencePointerText(Problem(680, 20, 0), 10, ","),
              "α = 10°: решения нет (скачок отсоединён); линейно c_y = 0,4031, c_x = 0,3763");
    // A negative incidence with the typographic minus; linear c_x = 4 ((2.5°)^2 + tan^2 5°) / sqrt 3.
    EXPECT_EQ(IncidencePointerText(Problem(680, 5, 0), -2.5, "."),
              "α = −2.5°: c_y = −0.1022 (линейно −0.1008), c_x = 0.0223 (линейно 0.02207)");
}

}  // namespace
}  // namespace lambrika
