// The comparison table as text: the graphical column from the construction's
// unrounded values, the exact weak and strong shock (or, for a bow, the
// shock at the largest deflection and the normal shock), the difference, the
// sentence, and the table as CSV.
#include "report/theory_table.h"

#include "tests/report/theory_outcomes.h"
#include "report/csv_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lambrika {
namespace {

using test_support::DefaultProblemOutcome;

// Row positions in Cells and Values. The enum is unscoped so that a name serves directly as an
// index; its order must follow the table's rows, or an expectation lands on another quantity.
enum {
    Mach,
    Beta,
    Pressure,
    Density,
    InverseDensity,
    Temperature,
    Speed,
    DownstreamMach,
    TotalPressure,
    MaxAngle,
    LimitAngle
};
enum { Graphical, Weak, Strong, Difference };

// Solves exactly for the same outcome it tabulates, so the two sides share their inputs even after
// a test has edited the outcome. sep is the decimal mark in the cells, not a field separator.
TheoryTable TableFor(const ApplyOutcome& o, std::string_view sep = ",")
{
    return BuildTheoryTable(o, SolveExactFor(o), sep);
}

struct RowCase {
    int row;
    const char *graphical, *weak, *strong, *difference;
};

// Checks just the rows it is given: InverseDensity and Temperature, left out for the bow shock, go
// unchecked there.
void ExpectRows(const TheoryTable& t, std::initializer_list<RowCase> rows)
{
    for (const RowCase& r : rows) {
        SCOPED_TRACE(t.RowNames[r.row]);
        EXPECT_EQ(t.Cells[r.row][Graphical], r.graphical);
        EXPECT_EQ(t.Cells[r.row][Weak], r.weak);
        EXPECT_EQ(t.Cells[r.row][Strong], r.strong);
        EXPECT_EQ(t.Cells[r.row][Difference], r.difference);
    }
}

// The difference is (graphical − weak) / weak in percent. The printed pressures would give (2,955
// − 2,843) / 2,843 = 3,94, but the cell holds 3,95, so a table that subtracted its own rounded
// cells would fail here.
TEST(TheoryTable, AttachedShockBesideTheExactOne)
{
    const TheoryTable t = TableFor(DefaultProblemOutcome(20));
    EXPECT_EQ(t.Summary, "Скачок присоединён: χ = 20° не больше χmax = 22,97° при M = 2.");
    // One precision per row with its trailing zeros; the differences from
    // the unrounded construction, in its own precision, with a true minus.
    ExpectRows(t, {
                      {Mach, "2,000", "2,000", "2,000", "0,00"},
                      {Beta, "52,728", "53,423", "74,270", "−1,30"},
                      {Pressure, "2,955", "2,843", "4,157", "3,95"},
                      {Density, "2,092", "2,042", "2,554", "2,43"},
                      {InverseDensity, "0,478", "0,490", "0,392", "−2,37"},
                      {Temperature, "1,413", "1,392", "1,628", "1,48"},
                      {Speed, "0,719", "0,714", "0,464", "0,73"},
                      {DownstreamMach, "не строится", "1,210", "0,728", "—"},
                      {TotalPressure, "не строится", "0,893", "0,756", "—"},
                      {MaxAngle, "не строится", "22,974", "22,974", "—"},
                      {LimitAngle, "45,585", "45,585", "45,585", "0,00"},
                  });
    EXPECT_EQ(t.ColumnNames[Graphical], "Графически");
    EXPECT_EQ(t.ColumnNames[Weak], "Точно, слабый скачок");
    EXPECT_EQ(t.ColumnNames[Strong], "Точно, сильный скачок");
    EXPECT_EQ(t.ColumnNames[Difference], "Разница, %");
}

// The label shows M = 2,059 for 700/340 = 2,0588…; that rounding is no error
// of the construction and shows no difference.
TEST(TheoryTable, NamesEachRatioAsTheMainWindowAndTheSheetsDo)
{
    // V₂/V₁ is the main window's ratio of normal components (= ρ₁/ρ₂); the
    // speed ratio |V₂|/|V₁| is υ₂/υ₁ there and on the worksheets.
    const std::array<std::string, kTheoryRows> names = TheoryRowNames();
    // The literal indices 2 to 6 are Pressure to Speed in the enum above, so a reordered table
    // fails here by name.
    const std::pair<int, const char*> rows[] = {{2, "p₂/p₁"}, {3, "ρ₂/ρ₁"}, {4, "ρ₁/ρ₂"}, {5, "T₂/T₁"}, {6, "υ₂/υ₁"}};
    for (const auto& [row, name] : rows)
        EXPECT_EQ(names[row], name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "V₂/V₁"), 0);
}

// Taken from the label, the difference would be (2,059 − 2,0588) / 2,0588 = 0,0086 %, printed as
// 0,01. The expected 0,00 needs the unrounded value.
TEST(TheoryTable, RoundingOfTheLabelsIsNoDifference)
{
    ApplyOutcome o = DefaultProblemOutcome(20);
    ASSERT_NEAR(static_cast<double>(*o.Graphical.Mach), 2.0, 1e-15);
    // Speed, label and unrounded value move together so that the exact solution and the
    // construction agree on M. The other construction values still belong to 680, so only Mach and
    // the limit angle, which depends on gamma alone, are checked.
    o.FreeStreamSpeed = 700;
    o.Graphical.Mach = 2.059;
    o.Unrounded.Mach = 700.0L / 340.0L;
    const TheoryTable t = TableFor(o);
    EXPECT_EQ(t.Cells[Mach][Graphical], "2,059");
    EXPECT_EQ(t.Cells[Mach][Difference], "0,00");
    EXPECT_EQ(t.Cells[LimitAngle][Difference], "0,00") << "the label's 45,6 is arcsin(1/γ) rounded";
}

// With no attached shock to compare with, the difference is a dash except for Mach and the limit
// angle, which do not depend on the shock. The normal shock can be checked by hand: p₂/p₁ = 1 +
// 2·1,4/2,4·(4 − 1) = 4,5.
TEST(TheoryTable, BowShockBesideTheNormalShockAtItsNose)
{
    const ApplyOutcome o = DefaultProblemOutcome(30);
    ASSERT_TRUE(o.Unrounded.BowAngleDegrees);
    const TheoryTable t = TableFor(o);
    EXPECT_EQ(t.Summary,
              "Скачок отсоединён: χ = 30° больше χmax = 22,97° при M = 2. "
              "Присоединённый скачок на таком клине — начиная с M = 2,519. "
              "Главное окно строит головной скачок; у носа клина он прямой.");
    EXPECT_EQ(t.ColumnNames[Graphical], "Графически (головной скачок)");
    EXPECT_EQ(t.ColumnNames[Weak], "Точно, при χmax");
    EXPECT_EQ(t.ColumnNames[Strong], "Точно, прямой скачок");
    // The expected angle comes from the run itself, so this row checks its place and format; the
    // two bounds at the end check its size.
    const std::string bow = DecimalsText(*o.Unrounded.BowAngleDegrees, 3, ",", "−");
    ExpectRows(t, {
                      {Mach, "2,000", "2,000", "2,000", "0,00"},
                      {Beta, bow.c_str(), "64,669", "90,000", "—"},
                      {Pressure, "—", "3,646", "4,500", "—"},
                      {Density, "—", "2,371", "2,667", "—"},
                      {Speed, "—", "0,573", "0,375", "—"},
                      {DownstreamMach, "не строится", "0,924", "0,577", "—"},
                      {MaxAngle, "не строится", "22,974", "22,974", "—"},
                      {LimitAngle, "45,585", "45,585", "45,585", "0,00"},
                  });
    EXPECT_GT(*o.Unrounded.BowAngleDegrees, 30) << "the branches lean back from the wedge";
    EXPECT_LT(*o.Unrounded.BowAngleDegrees, 90);
}

// At χ = 0 the weak shock has no strength: β = arcsin(1/2) = 30° and the pressure ratio is 1.
TEST(TheoryTable, SaysWhereTheGraphicalRunShowsNoValue)
{
    const TheoryTable flat = TableFor(DefaultProblemOutcome(0));
    EXPECT_EQ(flat.Summary,
              "χ = 0°: слабый скачок вырождается в волну Маха (β = μ = 30°), "
              "сильный — в прямой скачок (β = 90°).");
    ExpectRows(flat, {
                         {Beta, "—", "30,000", "90,000", "—"},
                         {Pressure, "—", "1,000", "4,500", "—"},
                         {DownstreamMach, "не строится", "2,000", "0,577", "—"},
                     });

    // The run itself used 340. Zeroing the speed of sound afterwards takes away the exact solution
    // too, so the summary must hold both sentences.
    ApplyOutcome stopped = DefaultProblemOutcome(20, "Floating point division by zero");
    stopped.SoundSpeed = 0;
    const TheoryTable error = TableFor(stopped);
    EXPECT_EQ(error.Summary,
              "«Применить» остановлено ошибкой: Floating point division by zero. Графических значений нет. "
              "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, точного решения нет.");
    // With neither side available, even the rows that otherwise say "не строится" hold a dash, and
    // Values is empty to match.
    for (int row = 0; row < kTheoryRows; ++row)
        for (int column = 0; column < kTheoryColumns; ++column) {
            EXPECT_EQ(error.Cells[row][column], "—") << row << " " << column;
            EXPECT_FALSE(error.Values[row][column]) << row << " " << column;
        }
}

// A decimal comma brings semicolons between the fields. The typographic minus becomes an ASCII
// one, and words and dashes become empty fields.
TEST(TheoryTable, AsCsvOfPlainNumbers)
{
    const std::string comma = TheoryTableCsv(TableFor(DefaultProblemOutcome(20)), ",");
    EXPECT_EQ(comma.substr(0, comma.find('\n') + 1),
              ";Графически;Точно, слабый скачок;Точно, сильный скачок;Разница, %\n");
    EXPECT_NE(comma.find("\nβ, °;52,728;53,423;74,270;-1,30\n"), std::string::npos) << comma;
    EXPECT_NE(comma.find("\nρ₁/ρ₂;0,478;0,490;0,392;-2,37\n"), std::string::npos) << comma;
    EXPECT_NE(comma.find("\nM₂;;1,210;0,728;\n"), std::string::npos) << "no words among the numbers";
    EXPECT_EQ(std::count(comma.begin(), comma.end(), '\n'), kTheoryRows + 1);

    const std::string period = TheoryTableCsv(TableFor(DefaultProblemOutcome(20), "."), ".");
    EXPECT_EQ(period.substr(0, period.find('\n') + 1),
              ",Графически,\"Точно, слабый скачок\",\"Точно, сильный скачок\",\"Разница, %\"\n");
    EXPECT_NE(period.find("\np₂/p₁,2.955,2.843,4.157,3.95\n"), std::string::npos) << period;
}

// Whether a field is quoted depends on the separator: a;b is quoted between semicolons and bare
// between commas.
TEST(CsvText, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(CsvLine({"a;b", "x\"y", "plain", "", "two\nlines"}, ';'), "\"a;b\";\"x\"\"y\";plain;;\"two\nlines\"\n");
    EXPECT_EQ(CsvLine({"a;b", "1,5"}, ','), "a;b,\"1,5\"\n");
    EXPECT_EQ(CsvFieldSeparator(","), ';');
    EXPECT_EQ(CsvFieldSeparator("."), ',');
    EXPECT_EQ(CsvNumber(0.478, ","), "0,478");
    EXPECT_EQ(CsvNumber(-2, ","), "-2");
    EXPECT_EQ(CsvNumber(1.5e-20, "."), "1.5e-20");
}

// A value that rounds to zero drops its minus: −0,004 at two decimals is 0,00, while −0,0051
// rounds to −0,01 and keeps it.
TEST(TheoryTable, DecimalsKeepTheirZerosAndLoseTheSignOfZero)
{
    const struct {
        long double x;
        int decimals;
        const char* text;
    } cases[] = {
        {74.27013704L, 3, "74,270"},         {-1.3011556L, 2, "−1,30"}, {-0.004L, 2, "0,00"},  {-0.0L, 3, "0,000"},
        {10334445.2653L, 3, "10334445,265"}, {2, 3, "2,000"},           {0.0006L, 3, "0,001"}, {-0.0051L, 2, "−0,01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalsText(c.x, c.decimals, ",", "−"), c.text) << double(c.x);
    EXPECT_EQ(DecimalsText(-1.5L, 1, ".", "-"), "-1.5");
}

// Trailing zeros go, unlike in DecimalsText: −1,3011556 at three digits is −1,30, shown as -1,3.
// Digits before the decimal mark are not cut to the count: 10334445,2653 at five digits keeps all
// eight.
TEST(TheoryTable, SignificantDigits)
{
    const struct {
        long double x;
        int digits;
        const char* text;
    } cases[] = {
        {1.70657860400003L, 5, "1,7066"}, {0.577350269L, 5, "0,57735"}, {10334445.2653L, 5, "10334445"},
        {1.83038e-14L, 5, "1,8304E-14"},  {-1.3011556L, 3, "-1,3"},     {0, 3, "0"},
        {99999.6L, 5, "100000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignificantText(c.x, c.digits, ","), c.text) << double(c.x);
}

}  // namespace
}  // namespace lambrika
