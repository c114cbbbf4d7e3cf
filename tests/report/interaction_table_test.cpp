// The interaction window's table, CSV and pointer text, checked against
// textbook values (Anderson, Modern Compressible Flow, Example 4.10 and the
// crossing and merging examples of the chapter) and against the state the
// core gives for the regions it solves in full.
#include "report/interaction_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace lambrika {
namespace {

// a = 340 m/s: V1 = 680 is M = 2, 952 is M = 2.8, 1020 is M = 3.
InteractionProblem Problem(InteractionKind kind, double v1, double first, double second = 0)
{
    ApplyOutcome o;
    o.SoundSpeed = 340;
    o.Gamma = 1.4;
    o.FreeStreamSpeed = static_cast<std::int32_t>(v1);
    o.WedgeDegrees = 1;  // never read: the window's own angles are the problem's
    return InteractionProblemOf(o, kind, first, second);
}

InteractionTable Table(const InteractionProblem& p) { return BuildInteractionTable(p, SolveInteraction(p), ","); }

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

enum { Wave, WaveAngle, Direction, Mach, Pressure, Temperature, Density, Stagnation };

std::string Criterion(const InteractionTable& t, const std::string& startsWith)
{
    for (const CriterionRow& row : t.Criteria)
        if (row.Name.starts_with(startsWith))
            return row.Value;
    return "(no row " + startsWith + ")";
}

// Each row of the textbook cases: the region, and the cells that book gives.
TEST(InteractionTableTest, RegionsMatchTheTextbookCases)
{
    struct Expected {
        const char* what;
        InteractionProblem problem;
        std::size_t row;
        const char* name;
        const char* angle;
        const char* direction;
        const char* mach;
        const char* pressure;
    };
    const Expected cases[] = {
        // Example 4.10: M1 = 2.8, theta = 16: beta1 34.923, M2 2.0585, M3 1.4578, p3/p1 6.6075.
        {"incident", Problem(InteractionKind::WallReflection, 952, 16), 1, "2 — за падающим скачком", "34,923", "16",
         "2,0585", "2,8309"},
        {"reflected", Problem(InteractionKind::WallReflection, 952, 16), 2, "3 — за отражённым скачком", "45,334", "0",
         "1,4578", "6,6075"},
        // M1 = 3, 20 degrees down and 15 up: the slip line at 4.796 down, p4/p1 = 8.3526.
        {"upper", Problem(InteractionKind::OppositeFamilies, 1020, 20, 15), 1, "2 — за верхним скачком", "37,764", "20",
         "1,9941", "3,7713"},
        {"lower", Problem(InteractionKind::OppositeFamilies, 1020, 20, 15), 2, "3 — за нижним скачком", "32,24", "−15",
         "2,2549", "2,8216"},
        {"above the slip line", Problem(InteractionKind::OppositeFamilies, 1020, 20, 15), 3,
         "4 — над линией скольжения", "45,763", "4,796", "1,4317", "8,3526"},
        {"below the slip line", Problem(InteractionKind::OppositeFamilies, 1020, 20, 15), 4,
         "4ʹ — под линией скольжения", "46,555", "4,796", "1,4605", "8,3526"},
        // M1 = 2, 10 + 10 degrees: one shock of t = 19.867, p/p1 = 2.8219.
        {"first", Problem(InteractionKind::SameFamily, 680, 10, 10), 1, "2 — за первым скачком", "39,314", "10",
         "1,6405", "1,7066"},
        {"transmitted", Problem(InteractionKind::SameFamily, 680, 10, 10), 3, "4 — за прошедшим скачком", "53,154",
         "19,867", "1,2177", "2,8219"},
        {"reflected wave", Problem(InteractionKind::SameFamily, 680, 10, 10), 4, "5 — за отражённой волной", "—",
         "19,867", "1,28", "2,8219"},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.what);
        const InteractionTable t = Table(e.problem);
        ASSERT_GT(t.Regions.size(), e.row);
        const RegionRow& r = t.Regions[e.row];
        EXPECT_EQ(r.Name, e.name);
        EXPECT_EQ(r.Cells[WaveAngle], e.angle);
        EXPECT_EQ(r.Cells[Direction], e.direction);
        EXPECT_EQ(r.Cells[Mach], e.mach);
        EXPECT_EQ(r.Cells[Pressure], e.pressure);
        EXPECT_EQ(t.Regions[0].Cells[Pressure], "1") << "the free stream first";
    }
}

// T, rho and p0 of a region follow from its M and p/p1 (the stagnation
// temperature is one throughout); where the core gives them itself they
// must agree to the digits shown.
TEST(InteractionTableTest, DerivedStateAgreesWithTheCore)
{
    for (double theta : {8.0, 16.0, 19.0}) {
        SCOPED_TRACE(theta);
        const InteractionProblem p = Problem(InteractionKind::WallReflection, 952, theta);
        const InteractionAnswer a = SolveInteraction(p);
        ASSERT_TRUE(a.Reflection.Reflection && a.Reflection.Reflection->Regular);
        const InteractionTable t = BuildInteractionTable(p, a, ".");
        const FlowRegion regions[] = {a.Reflection.Reflection->Incident->Behind,
                                      a.Reflection.Reflection->Regular->Behind};
        for (int k = 0; k < 2; ++k) {
            const RegionRow& row = t.Regions[static_cast<std::size_t>(k + 1)];
            EXPECT_NEAR(Number(row.FileCells[Temperature]), regions[k].TemperatureRatio,
                        1e-4 * regions[k].TemperatureRatio);
            EXPECT_NEAR(Number(row.FileCells[Density]), regions[k].DensityRatio, 1e-4 * regions[k].DensityRatio);
            EXPECT_NEAR(Number(row.FileCells[Stagnation]), regions[k].StagnationPressureRatio,
                        1e-4 * regions[k].StagnationPressureRatio);
        }
    }
}

TEST(InteractionTableTest, CriteriaAndSummarySayTheRegime)
{
    struct Expected {
        double v1, theta;
        const char* regime;
        const char* summaryPart;
        std::size_t regions;
    };
    const Expected cases[] = {
        {952, 16, "регулярное", "Отражение регулярное: θ не больше θN = 19,03°.", 3},
        // At M1 = 3: theta N = 19.66, theta D = 21.46.
        {1020, 20.5, "двойное (возможны оба)", "θN = 19,66° < θ ≤ θD = 21,46°", 5},
        {1020, 23, "маховское", "Отражение маховское: θ больше θD = 21,46°", 4},
        // M1 = 2 has no von Neumann angle.
        {680, 10, "регулярное", "критерия фон Неймана при таком M₁ нет", 3},
        {680, 30, "скачок отошёл", "падающий скачок отходит от клина", 1},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.theta);
        const InteractionTable t = Table(Problem(InteractionKind::WallReflection, e.v1, e.theta));
        EXPECT_EQ(Criterion(t, "Отражение"), e.regime);
        EXPECT_NE(t.Summary.find(e.summaryPart), std::string::npos) << t.Summary;
        EXPECT_EQ(t.Regions.size(), e.regions);
    }
    const InteractionTable dual = Table(Problem(InteractionKind::WallReflection, 1020, 20.5));
    EXPECT_EQ(Criterion(dual, "θD"), "21,458");
    EXPECT_EQ(Criterion(dual, "θN"), "19,656");
    EXPECT_EQ(dual.Regions[3].Name, "3ʹ — за отражённым скачком у тройной точки");
    EXPECT_EQ(dual.Regions[4].Cells[Wave], "ножка Маха");
    EXPECT_LT(Number(dual.Regions[4].Cells[Mach]), 1) << "subsonic behind the stem";
    EXPECT_EQ(dual.Regions[3].Cells[Pressure], dual.Regions[4].Cells[Pressure]) << "one pressure at the slip line";
    EXPECT_EQ(Table(Problem(InteractionKind::WallReflection, 1020, 23)).Regions[2].Name,
              "3 — за отражённым скачком у тройной точки")
        << "primed only beside a regular reflection";
    EXPECT_EQ(Criterion(Table(Problem(InteractionKind::WallReflection, 680, 10)), "θN"), "нет при этом M₁");
    EXPECT_EQ(Criterion(Table(Problem(InteractionKind::WallReflection, 1020, 23)), "Φ"), "—");

    const InteractionTable merging = Table(Problem(InteractionKind::SameFamily, 680, 10, 10));
    EXPECT_EQ(Criterion(merging, "Отражённая волна"), "скачок");
    EXPECT_EQ(Criterion(merging, "t − (θ₁ + θ₂)"), "−0,133");
    EXPECT_EQ(Criterion(Table(Problem(InteractionKind::OppositeFamilies, 1020, 20, 15)), "p₄/p₁"), "8,3526");
}

// The regions ahead of the wave that fails keep their rows, as the
// pictures draw them; the summary says why the rest is missing.
TEST(InteractionTableTest, NoAnswerKeepsTheRegionsAheadAndSaysWhy)
{
    // M1 = 2, 20° each way: the wedges' shocks stand (beta 53.423, M 1.2102),
    // the transmitted ones cannot.
    const InteractionTable crossing = Table(Problem(InteractionKind::OppositeFamilies, 680, 20, 20));
    ASSERT_EQ(crossing.Regions.size(), 3u);
    EXPECT_EQ(crossing.Regions[1].Name, "2 — за верхним скачком");
    EXPECT_EQ(crossing.Regions[1].Cells[WaveAngle], "53,423");
    EXPECT_EQ(crossing.Regions[2].Cells[Direction], "−20");
    EXPECT_EQ(crossing.Regions[2].Cells[Mach], "1,2102");
    EXPECT_TRUE(crossing.Criteria.empty());
    EXPECT_TRUE(crossing.Summary.starts_with(
        "M₁ = 2, γ = 1,4, θв = 20°, θн = 20°. При M = 2 и углах клиньев 20° и 20° прошедшие скачки"))
        << crossing.Summary;
    // Only the first of the two merging shocks stands.
    const InteractionTable merging = Table(Problem(InteractionKind::SameFamily, 680, 20, 15));
    ASSERT_EQ(merging.Regions.size(), 2u);
    EXPECT_EQ(merging.Regions[1].Cells[Pressure], "2,8429");
    EXPECT_NE(merging.Summary.find("второй скачок отходит от стенки"), std::string::npos) << merging.Summary;
    // The first wedge's shock detached: nothing stands behind it.
    EXPECT_EQ(Table(Problem(InteractionKind::OppositeFamilies, 680, 30, 10)).Regions.size(), 1u);
    const InteractionTable slow = Table(Problem(InteractionKind::WallReflection, 300, 10));
    EXPECT_TRUE(slow.Regions.empty());
    EXPECT_NE(slow.Summary.find("не сверхзвуковой"), std::string::npos) << slow.Summary;
    // Beyond 90° the wedge angle is out of range.
    EXPECT_NE(Table(Problem(InteractionKind::WallReflection, 1020, 95)).Summary.find("вне промежутка"),
              std::string::npos);
}

// With no turn every shock is a Mach wave at the Mach angle and changes nothing.
TEST(InteractionTableTest, NoTurnIsAMachWave)
{
    const InteractionProblem problems[] = {Problem(InteractionKind::WallReflection, 1020, 0),
                                           Problem(InteractionKind::OppositeFamilies, 1020, 0, 0),
                                           Problem(InteractionKind::SameFamily, 1020, 0, 0)};
    for (const InteractionProblem& p : problems) {
        const InteractionTable t = Table(p);
        SCOPED_TRACE(t.Summary);
        ASSERT_GE(t.Regions.size(), 3u);
        for (std::size_t k = 1; k < t.Regions.size(); ++k) {
            EXPECT_EQ(t.Regions[k].Cells[Wave], "волна Маха") << t.Regions[k].Name;
            EXPECT_EQ(t.Regions[k].Cells[WaveAngle], "19,471") << "arcsin(1/3)";
            EXPECT_EQ(t.Regions[k].Cells[Pressure], "1");
            EXPECT_EQ(t.Regions[k].Cells[Mach], "3");
        }
    }
    // A turn of one wedge alone leaves the other side's shock a Mach wave.
    const InteractionTable one = Table(Problem(InteractionKind::OppositeFamilies, 1020, 10, 0));
    EXPECT_EQ(one.Regions[1].Cells[Wave], "верхний скачок");
    EXPECT_EQ(one.Regions[2].Cells[Wave], "волна Маха");
}

TEST(InteractionTableTest, CsvIsTheTableForASpreadsheet)
{
    const InteractionTable t = Table(Problem(InteractionKind::SameFamily, 680, 10, 10));
    const std::string csv = InteractionTableCsv(t, ",");
    const std::string expected =
        "\"M₁ = 2, γ = 1,4, θ₁ = 10°, θ₂ = 10°. Скачки сливаются в один прошедший скачок, поворот t = 19,867°; "
        "t < θ₁ + θ₂, отражённая волна — слабый скачок.\"\n"
        "Область;Волна перед областью;β, °;Направление, °;M;p/p₁;T/T₁;ρ/ρ₁;p₀/p₀₁\n"
        "1 — набегающий поток;;;0;2;1;1;1;1\n"
        "2 — за первым скачком;первый скачок;39,314;10;1,6405;1,7066;1,1702;1,4584;0,98464\n"
        "3 — за вторым скачком;второй скачок;59,384;20;1,2849;2,8032;1,3532;2,0715;0,97251\n"
        "4 — за прошедшим скачком;прошедший скачок;53,154;19,867;1,2177;2,8219;1,3883;2,0326;0,89501\n"
        "5 — за отражённой волной;отражённый скачок;;19,867;1,28;2,8219;1,3558;2,0814;0,97251\n"
        "Величина;Значение\n"
        "t — поворот прошедшим скачком, °;19,867\n"
        "Отражённая волна;скачок\n"
        "t − (θ₁ + θ₂) — поворот отражённой волной, °;-0,133\n";
    EXPECT_EQ(csv, expected);
    // With the point: commas between the fields, the dash of the table empty.
    const std::string point = InteractionTableCsv(
        BuildInteractionTable(Problem(InteractionKind::OppositeFamilies, 1020, 20, 15),
                              SolveInteraction(Problem(InteractionKind::OppositeFamilies, 1020, 20, 15)), "."),
        ".");
    EXPECT_NE(point.find("\n3 — за нижним скачком,нижний скачок,32.24,-15,2.2549,"), std::string::npos) << point;
}

TEST(InteractionTableTest, CriteriaCurvesAndPointer)
{
    const std::vector<CriteriaPoint> curves = CriteriaCurves(1.4, 1.01, 5, 200);
    ASSERT_EQ(curves.size(), 200u);
    EXPECT_DOUBLE_EQ(curves.front().Mach, 1.01);
    EXPECT_DOUBLE_EQ(curves.back().Mach, 5);
    // theta N appears near M1 = 2.2 at gamma = 1.4 and stays below theta D,
    // which stays below the incident shock's own limit.
    const auto first = std::find_if(curves.begin(), curves.end(),
                                    [](const CriteriaPoint& p) { return p.VonNeumannDegrees.has_value(); });
    ASSERT_NE(first, curves.end());
    EXPECT_NEAR(first->Mach, 2.2, 0.05);
    for (const CriteriaPoint& p : curves) {
        EXPECT_LT(p.DetachmentDegrees, p.IncidentDetachmentDegrees) << p.Mach;
        if (p.VonNeumannDegrees) {
            EXPECT_LE(*p.VonNeumannDegrees, p.DetachmentDegrees) << p.Mach;
        }
    }
    EXPECT_EQ(CriteriaPointerText(1.4, 3.001, ","), "M₁ = 3: θN = 19,66°, θD = 21,46°");
    EXPECT_EQ(CriteriaPointerText(1.4, 2, "."), "M₁ = 2: θN = нет, θD = 12.9°");
}

}  // namespace
}  // namespace lambrika
