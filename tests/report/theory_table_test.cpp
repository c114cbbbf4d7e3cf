// The comparison table as text: the graphical column read from the labels,
// the exact weak and strong shock, the difference, the sentence, and the
// table as CSV.
#include "report/theory_table.h"

#include "tests/report/theory_outcomes.h"
#include "report/csv_text.h"

#include <gtest/gtest.h>

namespace lambrika {
namespace {

using test_support::DefaultProblemOutcome;

enum { Mach, Beta, Pressure, Density, Temperature, Speed, DownstreamMach, TotalPressure, MaxAngle };
enum { Graphical, Weak, Strong, Difference };

TheoryTable TableFor(const ApplyOutcome& o, std::string_view sep = ",")
{
    return BuildTheoryTable(o, SolveExactFor(o), sep);
}

TEST(TheoryTable, AttachedShockBesideTheExactOne)
{
    const TheoryTable t = TableFor(DefaultProblemOutcome(20));
    EXPECT_EQ(t.Summary, "Скачок присоединён: χ = 20° не больше χmax = 22,97° при M = 2.");
    const struct {
        int row;
        const char *graphical, *weak, *strong, *difference;
    } rows[] = {
        {Mach, "2", "2", "2", "0"},
        {Beta, "52,728", "53,423", "74,27", "-1,3"},
        {Pressure, "2,955", "2,8429", "4,157", "3,94"},
        {Density, "2,092 (ρ₁/ρ₂ = 0,478)", "2,042", "2,5541", "2,45"},
        {Temperature, "1,413", "1,3922", "1,6276", "1,49"},
        {Speed, "0,719", "0,71398", "0,46424", "0,704"},
        {DownstreamMach, "не строится", "1,2102", "0,72779", "—"},
        {TotalPressure, "не строится", "0,89291", "0,75576", "—"},
        {MaxAngle, "45,6 (предел при M → ∞)", "22,974", "22,974", "—"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(t.RowNames[r.row]);
        EXPECT_EQ(t.Cells[r.row][Graphical], r.graphical);
        EXPECT_EQ(t.Cells[r.row][Weak], r.weak);
        EXPECT_EQ(t.Cells[r.row][Strong], r.strong);
        EXPECT_EQ(t.Cells[r.row][Difference], r.difference);
    }
    EXPECT_EQ(t.ColumnNames[Graphical], "Графически");
    EXPECT_EQ(t.ColumnNames[Weak], "Точно, слабый скачок");
    EXPECT_EQ(t.ColumnNames[Strong], "Точно, сильный скачок");
    EXPECT_EQ(t.ColumnNames[Difference], "Разница, %");
}

TEST(TheoryTable, SaysWhereTheGraphicalRunShowsNoValue)
{
    const TheoryTable detached = TableFor(DefaultProblemOutcome(30));
    EXPECT_EQ(detached.Summary,
              "Скачок отсоединён: χ = 30° больше χmax = 22,97° при M = 2. "
              "Присоединённый скачок на таком клине — начиная с M = 2,519.");
    for (int row : {Beta, Pressure, Density, Temperature, Speed}) {
        EXPECT_EQ(detached.Cells[row][Graphical], "нет: скачок отсоединён") << row;
        EXPECT_EQ(detached.Cells[row][Weak], "нет: скачок отсоединён") << row;
        EXPECT_EQ(detached.Cells[row][Difference], "—") << row;
    }
    EXPECT_EQ(detached.Cells[MaxAngle][Weak], "22,974");
    EXPECT_EQ(detached.Cells[Mach][Graphical], "2");

    const TheoryTable flat = TableFor(DefaultProblemOutcome(0));
    EXPECT_EQ(flat.Summary,
              "χ = 0°: слабый скачок вырождается в волну Маха (β = μ = 30°), "
              "сильный — в прямой скачок (β = 90°).");
    EXPECT_EQ(flat.Cells[Beta][Graphical], "нет: χ = 0, скачка нет");
    EXPECT_EQ(flat.Cells[Beta][Weak], "30");
    EXPECT_EQ(flat.Cells[Beta][Strong], "90");
    EXPECT_EQ(flat.Cells[Pressure][Weak], "1");
    EXPECT_EQ(flat.Cells[Pressure][Strong], "4,5");
    EXPECT_EQ(flat.Cells[DownstreamMach][Strong], "0,57735");

    ApplyOutcome stopped = DefaultProblemOutcome(20, "Floating point division by zero");
    stopped.SoundSpeed = 0;
    const TheoryTable error = TableFor(stopped);
    EXPECT_EQ(error.Summary,
              "«Применить» остановлено ошибкой: Floating point division by zero. Графических значений нет. "
              "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, точного решения нет.");
    for (int row = 0; row < kTheoryRows; ++row) {
        EXPECT_EQ(error.Cells[row][Graphical], "нет: ошибка") << row;
        EXPECT_EQ(error.Cells[row][Weak], "—") << row;
        EXPECT_EQ(error.Cells[row][Difference], "—") << row;
    }
}

TEST(TheoryTable, AsCsvWithTheFieldSeparatorOfTheLocale)
{
    const std::string comma = TheoryTableCsv(TableFor(DefaultProblemOutcome(20)), ",");
    EXPECT_EQ(comma.substr(0, comma.find('\n') + 1),
              ";Графически;Точно, слабый скачок;Точно, сильный скачок;Разница, %\n");
    EXPECT_NE(comma.find("\np₂/p₁;2,955;2,8429;4,157;3,94\n"), std::string::npos) << comma;
    EXPECT_EQ(std::count(comma.begin(), comma.end(), '\n'), 10);

    const std::string period = TheoryTableCsv(TableFor(DefaultProblemOutcome(20), "."), ".");
    EXPECT_EQ(period.substr(0, period.find('\n') + 1),
              ",Графически,\"Точно, слабый скачок\",\"Точно, сильный скачок\",\"Разница, %\"\n");
    EXPECT_NE(period.find("\np₂/p₁,2.955,2.8429,4.157,3.94\n"), std::string::npos) << period;
}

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
