// The cone window's table and its CSV: the cells against the textbook's
// cone (Anderson, Modern Compressible Flow, problem 10.1) and the
// oblique-shock tables for the wedge, the dashes of what a flow lacks, and
// the bytes a spreadsheet gets.
#include "report/cone_table.h"

#include <gtest/gtest.h>

#include <string>

namespace lambrika {
namespace {

// a = 340 m/s: V1 = 680 is M = 2.
ConeProblem Problem(double v1, double coneDegrees)
{
    ApplyOutcome o;
    o.SoundSpeed = 340;
    o.Gamma = 1.4;
    o.FreeStreamSpeed = static_cast<std::int32_t>(v1);
    o.WedgeDegrees = 7;  // the window's own field gives the half-angle
    return ConeProblemOf(o, coneDegrees);
}

ConeTable Table(const ConeProblem& p, const char* separator = ",")
{
    return BuildConeTable(p, SolveCone(p), separator);
}

enum { Limit, Shock, Turn, MachBehind, PressureBehind, Mach, Pressure, Temperature, Density, Cp };
enum { Cone, Wedge };

TEST(ConeTableTest, CellsShowTheConeBesideTheWedge)
{
    const ConeProblem p = Problem(680, 15);
    EXPECT_EQ(p.ConeAngleDegrees, 15);
    const ConeTable t = Table(p);
    const struct {
        int row;
        const char* cone;
        const char* wedge;
    } cells[] = {
        // Anderson P10.1: beta 33.915, Mc 1.7069, pc/p1 1.5663, Tc/T1
        // 1.1373, theta c max 40.688; the wedge of 15 degrees at M = 2:
        // beta 45.344, M2 1.4457, p2/p1 2.1947, theta max 22.974.
        {Limit, "40,688", "22,974"},      {Shock, "33,915", "45,344"},          {Turn, "4,579", "15"},
        {MachBehind, "1,8362", "1,4457"}, {PressureBehind, "1,2861", "2,1947"}, {Mach, "1,7069", "1,4457"},
        {Pressure, "1,5663", "2,1947"},   {Temperature, "1,1373", "1,2694"},    {Density, "1,3772", "1,7289"},
        {Cp, "0,2022", "0,4267"},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(t.Cells[c.row][Cone], c.cone) << t.RowNames[c.row];
        EXPECT_EQ(t.Cells[c.row][Wedge], c.wedge) << t.RowNames[c.row];
    }
    EXPECT_EQ(t.ColumnNames[Cone], "Конус");
    EXPECT_EQ(t.ColumnNames[Wedge], "Клин");
    EXPECT_EQ(t.SectionNames[t.RowSections[Shock]], "Скачок");
    EXPECT_EQ(t.SectionNames[t.RowSections[PressureBehind]], "За скачком");
    EXPECT_EQ(t.SectionNames[t.RowSections[Cp]], "На поверхности");
    EXPECT_EQ(t.Summary, "M₁ = 2, γ = 1,4, θк = χ = 15°. Скачок присоединён к вершине конуса.");
}

// What a flow lacks is a dash, and the summary says why: the wedge's shock
// detaches first, then the cone's; without a stream there is nothing.
TEST(ConeTableTest, DetachedShocksAndNoStreamAreDashesAndSaid)
{
    const ConeTable wedgeGone = Table(Problem(680, 30));
    EXPECT_EQ(wedgeGone.Cells[Mach][Cone], "1,2536");
    EXPECT_EQ(wedgeGone.Cells[Limit][Wedge], "22,974");
    for (int r = Shock; r <= Cp; ++r)
        EXPECT_EQ(wedgeGone.Cells[r][Wedge], "—") << wedgeGone.RowNames[r];
    EXPECT_EQ(wedgeGone.Summary,
              "M₁ = 2, γ = 1,4, θк = χ = 30°. Скачок присоединён к вершине конуса; у клина того же "
              "полуугла скачок отходит: χ больше предельного θmax = 22,974°.");

    const ConeTable detached = Table(Problem(680, 45));
    EXPECT_EQ(detached.Cells[Limit][Cone], "40,688");
    for (int r = Shock; r <= Cp; ++r)
        EXPECT_EQ(detached.Cells[r][Cone], "—") << detached.RowNames[r];
    EXPECT_EQ(detached.Summary,
              "M₁ = 2, γ = 1,4, θк = χ = 45°. Полуугол конуса θк = 45° больше предельного θк,max = 40,688° при M = "
              "2: скачок отходит от вершины конуса; присоединённый скачок у этого конуса — при M больше 2,372.");

    // M = 1.2: Mc below one behind an attached shock.
    const ConeTable subsonic = Table(Problem(408, 15));
    EXPECT_EQ(subsonic.Summary,
              "M₁ = 1,2, γ = 1,4, θк = χ = 15°. Скачок присоединён к вершине конуса, у поверхности поток дозвуковой; "
              "у клина того же полуугла скачок отходит: χ больше предельного θmax = 3,944°.");

    const ConeTable none = Table(Problem(300, 15));
    for (int r = Limit; r <= Cp; ++r)
        EXPECT_EQ(none.Cells[r][Cone] + none.Cells[r][Wedge], "——") << none.RowNames[r];
    EXPECT_EQ(none.Summary,
              "M₁ = 0,8824, γ = 1,4, θк = χ = 15°. Поток не сверхзвуковой: M = 0,882 не больше 1, "
              "конический скачок не образуется.");
}

TEST(ConeTableTest, CsvBytesWithEitherSeparator)
{
    EXPECT_EQ(ConeTableCsv(Table(Problem(680, 30)), ","),
              "\"M₁ = 2, γ = 1,4, θк = χ = 30°. Скачок присоединён к вершине конуса; у клина того же полуугла "
              "скачок отходит: χ больше предельного θmax = 22,974°.\"\n"
              "Где;Величина;Конус;Клин\n"
              "Скачок;Предельный полуугол, °;40,688;22,974\n"
              "Скачок;β, угол скачка, °;48,079;\n"
              "За скачком;δ, поворот потока, °;16,918;\n"
              "За скачком;M₂;1,3631;\n"
              "За скачком;p₂/p₁;2,417;\n"
              "На поверхности;M;1,2536;\n"
              "На поверхности;p/p₁;2,8064;\n"
              "На поверхности;T/T₁;1,3696;\n"
              "На поверхности;ρ/ρ₁;2,0491;\n"
              "На поверхности;Cp;0,6451;\n");
    // A period: commas between the fields, and the captions that hold one
    // quoted.
    EXPECT_EQ(ConeTableCsv(Table(Problem(680, 15), "."), "."),
              "\"M₁ = 2, γ = 1.4, θк = χ = 15°. Скачок присоединён к вершине конуса.\"\n"
              "Где,Величина,Конус,Клин\n"
              "Скачок,\"Предельный полуугол, °\",40.688,22.974\n"
              "Скачок,\"β, угол скачка, °\",33.915,45.344\n"
              "За скачком,\"δ, поворот потока, °\",4.579,15\n"
              "За скачком,M₂,1.8362,1.4457\n"
              "За скачком,p₂/p₁,1.2861,2.1947\n"
              "На поверхности,M,1.7069,1.4457\n"
              "На поверхности,p/p₁,1.5663,2.1947\n"
              "На поверхности,T/T₁,1.1373,1.2694\n"
              "На поверхности,ρ/ρ₁,1.3772,1.7289\n"
              "На поверхности,Cp,0.2022,0.4267\n");
}

}  // namespace
}  // namespace lambrika
