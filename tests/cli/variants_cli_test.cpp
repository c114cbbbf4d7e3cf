// lambrika-solve --variants as a teacher runs it: the set code it prints,
// the worksheet and the answer key read back as text, the answers table,
// and the refusals that leave no file behind.
#include "core/answer_texts.h"
#include "core/constants.h"
#include "core/set_code.h"
#include "core/apply_result.h"
#include "core/records.h"
#include "diagram/apply_run.h"
#include "diagram/null_canvas.h"
#include "diagram/variant_answers.h"
#include "io/number_text.h"
#include "tests/cli/run_solver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <charconv>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace lambrika {
namespace {

using test_support::RunSolver;
using test_support::SolverResult;

// Writing the worksheet and the answer key of a set takes longer than one
// solve.
constexpr std::chrono::minutes kSetTimeout{2};

// The text of each page of a PDF, as pdftotext extracts it.
std::vector<std::string> PdfPages(const QString& file)
{
    // The process runs to its end before its output is read, so the text is whole. The checks here
    // are EXPECT, as ASSERT returns without a value and does not compile in a function that
    // returns one. After a failed check the pages may come out empty, which callers catch by
    // asserting the number of pages.
    QProcess text;
    // The last argument "-" sends the text to standard output instead of a file. UTF-8 is asked
    // for because the tests compare with UTF-8 literals holding Cyrillic and Greek letters.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000)) << "pdftotext (poppler-utils) did not run";
    EXPECT_EQ(text.exitCode(), 0) << text.readAllStandardError().toStdString();
    const std::string all = text.readAllStandardOutput().toStdString();
    std::vector<std::string> pages;
    std::size_t at = 0;
    // pdftotext ends each page with a form feed, so a page counts when its feed is found and
    // anything after the last feed is dropped. For "A\fB\f" the feeds at 1 and 3 give "A" and "B";
    // the search from 4 finds nothing and the loop ends with two pages, with no empty third.
    for (std::size_t feed; (feed = all.find('\f', at)) != std::string::npos; at = feed + 1)
        pages.push_back(all.substr(at, feed - at));
    return pages;
}

// A word of a PDF page where pdftotext -bbox puts it: its box, in points
// from the page's top left.
struct PdfWord {
    // PdfWords fills this struct by position, so the order of the members matters: left, top,
    // text, right, bottom. Top and bottom grow down the page, hence a word lower on the page has
    // the larger top.
    double left, top;
    std::string text;
    double right = 0, bottom = 0;
};

// Gives one vector for each page, blank pages too, with the words in the order pdftotext writes
// them. The lookups below take the first word that matches, and ExpectTheSamePlane relies on the
// last tick, so this order must be kept.
std::vector<std::vector<PdfWord>> PdfWords(const QString& file)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000)) << "pdftotext (poppler-utils) did not run";
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    // One pattern matches either the start of a page or a whole word, so a single pass meets both
    // in document order. Captures 1 to 4 are the box and 5 is the text, taken as it stands in the
    // markup without decoding entities. Being static, the pattern is built once.
    static const QRegularExpression word(QStringLiteral(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    std::vector<std::vector<PdfWord>> pages;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        // A page tag opens a new list and each word goes to the list opened last. A word met
        // before the first page has no list to go to and is skipped, since back() on an empty
        // vector is undefined.
        if (m.captured(0) == QLatin1String("<page "))
            pages.emplace_back();
        else if (!pages.empty())
            pages.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(5).toStdString(),
                                    m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return pages;
}

// The word in the row that starts with `label` which begins where the
// column's heading `heading` begins (the key aligns both on the left), or
// "" if that place is empty.
std::string CellUnder(const std::vector<PdfWord>& page, const std::string& heading, const std::string& label)
{
    // Finds the first word equal to the text, so the text must be one word as pdftotext splits it,
    // punctuation included: the row of the shock angle is found as "β,", with its comma.
    const auto at = [&page](const std::string& text) {
        return std::find_if(page.begin(), page.end(), [&text](const PdfWord& w) { return w.text == text; });
    };
    const auto head = at(heading), row = at(label);
    // A missing heading or label yields a sentence that equals no answer, so the caller's
    // EXPECT_EQ fails and prints which of the two was not found.
    if (head == page.end() || row == page.end())
        return "no " + (head == page.end() ? heading : label) + " on the page";
    // The cell takes its height from the label and its left edge from the heading, each within
    // half a point. With the heading at left 200 and the label at top 300, a word at left 200.3
    // and top 299.8 is the cell, while one at left 201 belongs to no column here.
    for (const PdfWord& w : page)
        if (std::fabs(w.top - row->top) < 0.5 && std::fabs(w.left - head->left) < 0.5)
            return w.text;
    return "";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A number as the key writes it, with a decimal comma.
std::optional<double> KeyNumber(std::string text)
{
    // Turns "0,375" into "0.375" before parsing. The text is taken by value, so the caller's
    // string keeps its comma.
    std::replace(text.begin(), text.end(), ',', '.');
    return ParseFiniteNumber(text);
}

// What the main window's label of rho1/rho2 shows after Apply of the variant
// with the set's a and gamma.
std::optional<double> MainWindowInverseDensity(const SetDefinition& d, const Variant& v)
{
    // Runs the same sequence as the window but draws on a canvas with no output. Speed of sound
    // and gamma come from the set, the angle and speed from the variant. The value returned is the
    // one from Rounded, so a comparison with it has to allow for rounding.
    FlowSolution flow;
    flow.SoundSpeed = d.SoundSpeed;
    flow.Gamma = GammaOf(d);
    ApplyInputs inputs;
    inputs.WedgeDegrees = v.AngleDegrees;
    inputs.FreeStreamSpeed = v.Speed;
    ApplyResult result;
    SolveTrace trace;
    NullCanvas canvas;
    RunApplySequence(flow, inputs, canvas, result, trace);
    return result.Rounded.InverseDensity;
}

bool IsWholeNumber(const std::string& text)
{
    // The test for empty text is needed because all_of is true for an empty range. Only the digits
    // 0 to 9 pass: "1,3", "-5" and the bytes of Cyrillic letters do not, so every text accepted
    // here starts with a digit and can go to stod.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Overlap(const PdfWord& a, const PdfWord& b)
{
    // Two boxes overlap when their spans cross both across and down the page. The comparisons are
    // strict, so boxes that merely share an edge count as clear of each other.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The key draws its diagram on the sheet's plane: every tick number of the
// sheet's frame (the whole numbers below the last line of the tasks) stands
// at the same place on the key; the key's point B lies where the ticks put
// V1; and on the sheet the caption of Vy is clear of the numbers.
void ExpectTheSamePlane(const std::vector<PdfWord>& sheet, const std::vector<PdfWord>& key, std::int32_t v1)
{
    // Returns an iterator into the page passed in, so each result must be compared with the end of
    // that same page.
    const auto word = [](const std::vector<PdfWord>& page, const std::string& text) {
        return std::find_if(page.begin(), page.end(), [&text](const PdfWord& w) { return w.text == text; });
    };
    // The word "нет" closes the sheet's last task, and its bottom edge is the border above the
    // diagram. Without it, whole numbers of the given data and of the variant's heading would be
    // taken for ticks.
    const auto last = word(sheet, "нет");
    ASSERT_NE(last, sheet.end());
    std::vector<PdfWord> ticks;
    for (const PdfWord& w : sheet)
        if (w.top > last->bottom && IsWholeNumber(w.text))
            ticks.push_back(w);
    // Vx's ticks lie on one row, Vy's in one column.
    std::vector<PdfWord> vx;
    // The row of Vx is the one holding the last tick pdftotext reports. If there are no ticks the
    // range is empty, the lambda with back() is never called, and the next check fails in place of
    // an invalid access. That check also guarantees the front() and vx[1] used below.
    std::copy_if(ticks.begin(), ticks.end(), std::back_inserter(vx),
                 [&ticks](const PdfWord& w) { return std::fabs(w.top - ticks.back().top) < 0.5; });
    ASSERT_GE(vx.size(), 4u);
    // The Vx ticks are a part of all ticks, so this unsigned difference cannot wrap below zero.
    ASSERT_GE(ticks.size() - vx.size(), 2u) << "no numbers on the Vy axis";
    for (const PdfWord& t : ticks) {
        // Both the number and its place must agree. A diagram with another scale could put a
        // different number at the same spot, and one that is shifted would have the same number
        // elsewhere.
        const bool onKey = std::any_of(key.begin(), key.end(), [&t](const PdfWord& w) {
            return w.text == t.text && std::fabs(w.left - t.left) < 0.5 && std::fabs(w.top - t.top) < 0.5;
        });
        EXPECT_TRUE(onKey) << "tick " << t.text << " at " << t.left << ", " << t.top << " not on the key";
    }
    // The first two Vx ticks give the scale, with the middle of each number taken as its tick. If
    // 0 stands at x = 100 and 200 at x = 140, V1 = 1000 is expected at 100 + 1000 * 40 / 200 =
    // 300. The two numbers must differ, as their difference is the divisor.
    const double v0 = std::stod(vx.front().text), v1Tick = std::stod(vx[1].text);
    const double x0 = (vx.front().left + vx.front().right) / 2, x1 = (vx[1].left + vx[1].right) / 2;
    const double pointB = x0 + (v1 - v0) * (x1 - x0) / (v1Tick - v0);
    const auto b = word(key, "B");
    ASSERT_NE(b, key.end());
    EXPECT_NEAR(b->left, pointB, 12) << "B of the key's diagram for V1 = " << v1;  // its caption stands a little right
    // The comma belongs to the word, because pdftotext splits the caption at its spaces.
    const auto vy = word(sheet, "Vy,");
    ASSERT_NE(vy, sheet.end());
    for (const PdfWord& t : ticks)
        EXPECT_FALSE(Overlap(*vy, t)) << "Vy caption over tick " << t.text;
}

std::vector<std::string> Lines(const QString& file)
{
    // Empty pieces are dropped, so the newline at the end of a table adds no row, and the size is
    // the header plus one row for each variant. The tests that index rows by variant rely on this.
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    std::vector<std::string> lines;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    return lines;
}

// GoogleTest makes a new fixture object for each test, so each starts with an empty directory of
// its own, which QTemporaryDir removes at the end. Files() lists what the solver left there, and
// the refusal tests compare it with nothing.
class VariantsCli : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files); }
    QTemporaryDir m_dir;
};

TEST_F(VariantsCli, WritesTheWorksheetTheKeyAndTheTableOfOneSet)
{
    const SolverResult r = RunSolver(
        {"--variants",  "6",           "--seed",       "4242",          "--angle-range", "8:20",       "--speed-range",
         "600:1400",    "--gamma",     "1.3",          "--sound-speed", "330",           "--title",    "Контрольная №3",
         "--worksheet", Path("w.pdf"), "--answer-key", Path("k.pdf"),   "--answers",     Path("a.csv")},
        kSetTimeout);
    ASSERT_EQ(r.status, 0) << r.err;
    // The code is the first line of the output, without its newline.
    const std::string code = r.out.substr(0, r.out.find('\n'));
    // The definition is built by hand from the arguments above and must equal what the printed
    // code decodes to. Gamma is held in tenths, so 1.3 is 13. Any change to the arguments has to
    // be made here as well.
    SetDefinition d;
    d.Count = 6;
    d.Seed = 4242;
    d.AngleDegrees = {8, 20};
    d.Speed = {600, 1400};
    d.SoundSpeed = 330;
    d.GammaTenths = 13;
    ASSERT_EQ(DecodeSetCode(code), d) << code;
    // The expected answers are computed in this process from the definition, not read from the
    // program's files. The test thus compares what the pages show with what the library returns
    // for the same set.
    const std::vector<Variant> variants = MakeVariantSet(d);
    const std::vector<VariantAnswer> answers = SolveVariants(d, variants);

    const std::vector<std::string> sheet = PdfPages(Path("w.pdf"));
    const std::vector<std::string> key = PdfPages(Path("k.pdf"));
    // The sizes are asserted before the loop because it indexes all four page lists with k; a
    // missing page ends the test here and not with an access past the end.
    ASSERT_EQ(sheet.size(), 6u);
    ASSERT_EQ(key.size(), 6u);
    const std::vector<std::vector<PdfWord>> keyWords = PdfWords(Path("k.pdf"));
    ASSERT_EQ(keyWords.size(), 6u);
    const std::vector<std::vector<PdfWord>> sheetWords = PdfWords(Path("w.pdf"));
    ASSERT_EQ(sheetWords.size(), 6u);
    // Page k belongs to variant k + 1 in both documents, in the order MakeVariantSet returns them.
    for (std::size_t k = 0; k < 6; ++k) {
        const VariantAnswer& a = answers[k];
        const std::string number = "Вариант " + std::to_string(k + 1);
        const std::string given = "χ = " + std::to_string(a.Problem.AngleDegrees) + "°";
        const std::string speed = "υ₁ = " + std::to_string(a.Problem.Speed) + " м/с";
        // Every answer the key shows, as it shows it.
        const std::vector<std::string> shown = {
            AngleAnswerText(a.Graphical.ShockAngleDegrees, ","),
            AngleAnswerText(a.ExactWeak.ShockAngle * 180.0L / kPi, ","),
            RatioAnswerText(a.Mach, ","),
            RatioAnswerText(a.Graphical.PressureRatio, ","),
            RatioAnswerText(a.ExactWeak.PressureRatio, ","),
            RatioAnswerText(a.Graphical.DensityRatio, ","),
            RatioAnswerText(a.ExactWeak.DensityRatio, ","),
            RatioAnswerText(1 / a.ExactWeak.DensityRatio, ","),
            RatioAnswerText(a.Graphical.TemperatureRatio, ","),
            RatioAnswerText(a.ExactWeak.TemperatureRatio, ","),
            RatioAnswerText(a.Graphical.SpeedRatio, ","),
            RatioAnswerText(a.ExactWeak.SpeedRatio, ","),
            RatioAnswerText(a.ExactWeak.DownstreamMach, ","),
        };
        // The heading, the code and the given data must stand on both documents, so that a key
        // page can be matched to its worksheet. The variant's number must be followed by a space
        // or a line end, or "Вариант 1" would also be found in "Вариант 12".
        for (const std::vector<std::string>* document : {&sheet, &key}) {
            const std::string& page = (*document)[k];
            EXPECT_TRUE(Contains(page, "Контрольная №3")) << page;
            EXPECT_TRUE(Contains(page, number + "\n") || Contains(page, number + " ")) << page;
            EXPECT_TRUE(Contains(page, code)) << page;
            EXPECT_TRUE(Contains(page, given) && Contains(page, speed)) << page;
            EXPECT_TRUE(Contains(page, "a = 330 м/с") && Contains(page, "γ = 1,3")) << page;
        }
        // Each answer has to be on the key and absent from the worksheet. The search is for a
        // substring, so an answer must not occur even inside a longer number on the sheet. The
        // fixed seed keeps these strings the same from run to run; new ranges or a new seed bring
        // other ones.
        for (const std::string& answer : shown) {
            EXPECT_TRUE(Contains(key[k], answer)) << answer << " not on key page " << k + 1;
            EXPECT_FALSE(Contains(sheet[k], answer)) << answer << " on worksheet page " << k + 1;
        }
        // Each answer under its own heading: the program's construction
        // beside the exact weak shock.
        const std::string mach = RatioAnswerText(a.Mach, ",");
        // Each row is the label's first word, the cell under "построение" and the cell under
        // "точно". M₁ is one value for both columns, and M₂ has a dash in the first. The inverse
        // density is taken from the unrounded ratio and then written, so a ratio of 2.5 must
        // appear as the text for 0.4.
        const std::string rows[][3] = {
            {"β,", AngleAnswerText(a.Graphical.ShockAngleDegrees, ","),
             AngleAnswerText(a.ExactWeak.ShockAngle * 180.0L / kPi, ",")},
            {"M₁", mach, mach},
            {"p₂/p₁", RatioAnswerText(a.Graphical.PressureRatio, ","), RatioAnswerText(a.ExactWeak.PressureRatio, ",")},
            {"ρ₂/ρ₁", RatioAnswerText(a.Graphical.DensityRatio, ","), RatioAnswerText(a.ExactWeak.DensityRatio, ",")},
            {"ρ₁/ρ₂", RatioAnswerText(1 / a.Graphical.DensityRatio, ","),
             RatioAnswerText(1 / a.ExactWeak.DensityRatio, ",")},
            {"T₂/T₁", RatioAnswerText(a.Graphical.TemperatureRatio, ","),
             RatioAnswerText(a.ExactWeak.TemperatureRatio, ",")},
            {"υ₂/υ₁", RatioAnswerText(a.Graphical.SpeedRatio, ","), RatioAnswerText(a.ExactWeak.SpeedRatio, ",")},
            {"M₂", "—", RatioAnswerText(a.ExactWeak.DownstreamMach, ",")},
        };
        for (const auto& [label, program, exact] : rows) {
            EXPECT_EQ(CellUnder(keyWords[k], "построение", label), program) << label << ", key page " << k + 1;
            EXPECT_EQ(CellUnder(keyWords[k], "точно", label), exact) << label << ", key page " << k + 1;
        }
        // The class compares the key's rho1/rho2 with the main window's
        // label, which shows it to three decimals.
        const std::optional<double> shownInverse = MainWindowInverseDensity(d, a.Problem);
        ASSERT_TRUE(shownInverse.has_value());
        // The number is read back from the page rather than from the answers, so the comparison
        // covers what a reader of the key sees.
        const std::optional<double> keyInverse = KeyNumber(CellUnder(keyWords[k], "построение", "ρ₁/ρ₂"));
        ASSERT_TRUE(keyInverse.has_value()) << "ρ₁/ρ₂, key page " << k + 1;
        // Rounding to three decimals moves a value by at most 0.0005; the bound leaves 0.00005
        // beyond that. A key value of 0.4124 beside a label of 0.412 passes, while 0.4130 would
        // not.
        EXPECT_NEAR(*keyInverse, *shownInverse, 0.00055) << "key page " << k + 1;
        // Its ASSERT checks return from the helper alone, so a failure there is recorded and the
        // checks below still run for this page.
        ExpectTheSamePlane(sheetWords[k], keyWords[k], a.Problem.Speed);
        // The key's diagram is the program's own for this variant: its
        // captions of the shock angle and the wedge angle, which the sheet
        // does not have.
        const std::string betaCaption = std::to_string(std::lround(a.Graphical.ShockAngleDegrees)) + " град";
        // The wedge angle is written as it stands, while the shock angle above is first rounded to
        // whole degrees, so 23.6 would be looked for as "24 град".
        const std::string chiCaption = std::to_string(a.Problem.AngleDegrees) + " град";
        EXPECT_TRUE(Contains(key[k], betaCaption) && Contains(key[k], chiCaption)) << key[k];
        // This also forbids longer words that contain these letters, such as "градус", anywhere on
        // the worksheet; angles there are written with the degree sign.
        EXPECT_FALSE(Contains(sheet[k], "град")) << sheet[k];
        // The sheet leaves the choice open; the key makes it.
        EXPECT_TRUE(Contains(sheet[k], "присоединён: да / нет")) << sheet[k];
        // The line end after "да" tells the made choice from the open one, where " / нет" follows.
        // The second half then requires that these three letters occur nowhere on the key page,
        // inside a longer word or not.
        EXPECT_TRUE(Contains(key[k], "присоединён: да\n") && !Contains(key[k], "нет")) << key[k];
    }

    const std::vector<std::string> rows = Lines(Path("a.csv"));
    // Seven rows are the header and six variants.
    ASSERT_EQ(rows.size(), 7u);
    // The 39 characters cover the first five column names and the first letter of the sixth.
    EXPECT_EQ(rows[0].substr(0, 39), "variant,angle,speed,sound_speed,gamma,m");
    // Cutting a row before ",330," leaves the number, angle and speed: "1,12,900,330,1.3" would
    // give "1,12,900". Angles here are at most 20 and speeds at least 600, so the first match is
    // the column of the sound speed.
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(rows[k + 1].substr(0, rows[k + 1].find(",330,")), std::to_string(k + 1) + "," +
                                                                        std::to_string(variants[k].AngleDegrees) + "," +
                                                                        std::to_string(variants[k].Speed));
}

// A header of any length stays on the page, every word of it inside the
// margins of both documents; a line break or a tab in it is a space.
TEST_F(VariantsCli, AnyTitleStaysInsideThePage)
{
    // Twelve repeats of 33 characters make a title of 396, ending in a space.
    std::string words;
    for (int k = 0; k < 12; ++k)
        words += "Косой скачок уплотнения на клине ";
    // A word of 150 letters has no space at which a line could be broken, so fitting it needs
    // something other than wrapping at words.
    std::string oneWord;
    for (int k = 0; k < 150; ++k)
        oneWord += "Ж";
    // Headers as teachers write them, of 100 and 200 characters: on two
    // lines or smaller, every word of them shown.
    const std::string hundred =
        "Контрольная работа № 3 по газовой динамике: косой скачок на клине и ударная поляра, группа АД-21, 2027";
    const std::string twoHundred =
        "Расчётно-графическая работа № 2 по курсу «Газовая динамика»: косой скачок уплотнения на плоском клине, "
        "ударная поляра на плоскости годографа, точная теория, весенний семестр, группы 3 и 4";
    // Splits at spaces and keeps punctuation with its word, as pdftotext does, so "динамике:" is
    // looked for with its colon. Empty pieces are skipped because no word on a page could equal
    // them.
    const auto wordsOf = [](const std::string& title) {
        std::vector<std::string> all;
        for (const QString& w : QString::fromStdString(title).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            all.push_back(w.toStdString());
        return all;
    };
    // The words in shown must all be found in the header. The long title lists some of its words
    // and the single wide word lists none, so for that one the margins and the variant's heading
    // are what is checked.
    const struct {
        const char* why;
        std::string title;
        std::vector<std::string> shown;  // words the page shows
    } cases[] = {
        {"100 characters", hundred, wordsOf(hundred)},
        {"200 characters", twoHundred, wordsOf(twoHundred)},
        {"a long title", words, {"Косой", "скачок", "уплотнения", "клине"}},
        {"line breaks and a tab", "Контрольная\nработа\r\n№ 3\tгруппа", {"Контрольная", "работа", "№", "3", "группа"}},
        {"one word wider than the page", oneWord, {}},
    };
    // The margin of 15 mm is about 42.52 points, so with half a point of slack a word may start at
    // 42.02 and must end by 553.26.
    constexpr double kPageWidth = 595.28, kMargin = 15 / 25.4 * 72;  // A4, points
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const SolverResult r = RunSolver({"--variants", "2", "--seed", "5", "--title", QString::fromStdString(c.title),
                                          "--worksheet", Path("w.pdf"), "--answer-key", Path("k.pdf")},
                                         kSetTimeout);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char* file : {"w.pdf", "k.pdf"}) {
            SCOPED_TRACE(file);
            const std::vector<std::vector<PdfWord>> pages = PdfWords(Path(file));
            ASSERT_EQ(pages.size(), 2u);
            for (const std::vector<PdfWord>& page : pages) {
                // Every word of the page is measured, not just those of the header, so a title
                // that pushes other text sideways fails as well.
                for (const PdfWord& w : page) {
                    EXPECT_GE(w.left, kMargin - 0.5) << w.text;
                    EXPECT_LE(w.right, kPageWidth - kMargin + 0.5) << w.text;
                }
                // The header ends above the variant's number.
                const auto number =
                    std::find_if(page.begin(), page.end(), [](const PdfWord& w) { return w.text == "Вариант"; });
                // None of the titles contains "Вариант", so the first such word is the heading of
                // the variant. It bounds the search below: a title's word must come before it in
                // the extracted order and also end above it on the page.
                ASSERT_NE(number, page.end());
                for (const std::string& shown : c.shown)
                    EXPECT_TRUE(std::any_of(page.begin(), number, [&](const PdfWord& w) {
                        return w.text == shown && w.bottom <= number->top;
                    })) << shown;
            }
        }
    }
}

TEST_F(VariantsCli, WritesTheTableWithADecimalCommaAsTheSweepDoes)
{
    const SolverResult r = RunSolver(
        {"--variants", "3", "--seed", "1", "--decimal-separator", ",", "--answers", Path("a.csv")}, kSetTimeout);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> rows = Lines(Path("a.csv"));
    ASSERT_EQ(rows.size(), 4u);
    // With a comma as the decimal mark the columns are separated by semicolons; otherwise "1,4"
    // would read as two cells.
    EXPECT_TRUE(Contains(rows[0], "variant;angle;speed;"));
    // No sound speed or gamma is given, so the row shows the defaults, 340 and 1.4.
    EXPECT_TRUE(Contains(rows[1], ";340;1,4;")) << rows[1];
    EXPECT_FALSE(Contains(rows[1], ".")) << rows[1];
    // Just the table was asked for, so no worksheet or key may appear beside it.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("a.csv")});
}

QByteArray Bytes(const QString& file)
{
    // A file that does not open is reported here and gives an empty array. Two unreadable files
    // would compare equal, but the test has failed by then.
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

// A set re-created from the code on its pages is the set the teacher made:
// the same table to the byte, the same worksheet, the same code printed.
TEST_F(VariantsCli, ReCreatesASetFromItsCode)
{
    // The first definition leaves the ranges, the sound speed and gamma at their defaults; the
    // second sets each of them, so the code has to carry them all.
    const QStringList definitions[] = {
        {"--variants", "4", "--seed", "2026"},
        {"--variants", "7", "--seed", "31", "--angle-range", "3:12", "--speed-range", "600:900", "--sound-speed", "331",
         "--gamma", "1.3"},
    };
    for (const QStringList& definition : definitions) {
        const std::string name = definition.join(' ').toStdString();
        // The list is copied because the definition is const and the operator << appends to its
        // left side.
        const SolverResult made = RunSolver(QStringList(definition) << "--answers" << Path("made.csv") << "--worksheet"
                                                                    << Path("made.pdf") << "--decimal-separator"
                                                                    << ",",
                                            kSetTimeout);
        ASSERT_EQ(made.status, 0) << name << ": " << made.err;
        const QString code = QString::fromStdString(made.out).trimmed();
        // The code goes in with small letters, so reading must not depend on case, while the
        // comparison of the outputs below requires it to be printed as before. The decimal
        // separator is given again because the tables are compared byte for byte.
        const SolverResult again = RunSolver({"--set-code", code.toLower(), "--answers", Path("again.csv"),
                                              "--worksheet", Path("again.pdf"), "--decimal-separator", ","},
                                             kSetTimeout);
        ASSERT_EQ(again.status, 0) << name << ": " << again.err;
        EXPECT_EQ(again.out, made.out) << name;
        EXPECT_EQ(Bytes(Path("again.csv")), Bytes(Path("made.csv"))) << name;
        // The worksheets are compared by the text of their pages, as a PDF file may also hold data
        // such as its time of creation.
        EXPECT_EQ(PdfPages(Path("again.pdf")), PdfPages(Path("made.pdf"))) << name;
    }
}

TEST_F(VariantsCli, RefusesWhatMakesNoSetAndWritesNothing)
{
    struct Case {
        QStringList args;
        int status;
        const char* message;
    };
    // Each row is one command line and a part of the message it must bring. 0 and 501 lie just
    // outside the allowed count, while 500 is within it and is refused because of the narrow speed
    // range. Other rows cover values that do not parse and options that do not go together.
    const Case cases[] = {
        {{"--variants", "0", "--seed", "1"}, 2, "Число вариантов 0"},
        {{"--variants", "501", "--seed", "1"}, 2, "до 500"},
        {{"--variants", "5", "--seed", "1", "--angle-range", "40:45"}, 2, "уменьшите углы χ"},
        {{"--variants", "500", "--seed", "1", "--speed-range", "1000:1001"}, 2, "уменьшите число вариантов"},
        {{"--variants", "5", "--seed", "1", "--angle-range", "25:5"}, 2, "угла клина χ 25…5°"},
        {{"--variants", "5", "--seed", "1", "--sound-speed", "340.5"}, 2, "целым числом м/с"},
        {{"--variants", "5", "--seed", "1", "--gamma", "1.45"}, 2, "с одним знаком после запятой"},
        {{"--variants", "5", "--seed", "1234567"}, 2, "Зерно"},
        {{"--variants", "5", "--seed", "1", "--angle-range", "5-25"}, 2, "--angle-range: not FROM:TO"},
        {{"--variants", "five", "--seed", "1"}, 2, "--variants: not a whole number"},
        {{"--variants", "5"}, 2, "needs --seed"},
        {{"--seed", "1"}, 2, "need --variants"},
        {{"--variants", "5", "--seed", "1", "--svg", "x.svg"}, 2, "--svg needs one run"},
        {{"--set-code", "0Y2G-4K7N"}, 2, "lambrika-solve: Код набора «0Y2G-4K7N» не прочитан: "},
        {{"--set-code", "00X0-1ZA7", "--seed", "3"}, 2, "--set-code names the whole set: --seed is in the code"},
        {{"--set-code", "00X0-1ZA7", "--gamma", "1.4"}, 2, "--set-code names the whole set: --gamma is in the code"},
        {{"--set-code", "00X0-1ZA7", "--png", "x.png"}, 2, "--png needs one run"},
        {{"--variants", "5", "--seed", "1", "--angle-tolerance", "0.5"}, 2, "grade the questions of --moodle"},
        {{"--variants", "5", "--seed", "1", "--moodle", "q.xml", "--ratio-tolerance", "101"},
         2,
         "--ratio-tolerance: not a tolerance from 0 to 100: 101"},
        {{"--variants", "5", "--seed", "1", "--moodle", "q.xml", "--angle-tolerance", "-0.1"},
         2,
         "--angle-tolerance: not a tolerance from 0 to 90: -0.1"},
        {{"--moodle", "q.xml"}, 2, "need --variants"},
    };
    for (const Case& c : cases) {
        // All three outputs are added to every case, so a refusal cannot come from having nothing
        // to write, and the check for an empty directory covers each of them. No case leaves a
        // file, so the directory is still empty for the next one.
        QStringList args = c.args;
        args << "--worksheet" << Path("w.pdf") << "--answer-key" << Path("k.pdf") << "--answers" << Path("a.csv");
        const SolverResult r = RunSolver(args, kSetTimeout);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(Contains(r.err, c.message)) << c.args.join(' ').toStdString() << ": " << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(Files().isEmpty()) << c.args.join(' ').toStdString();
    }
    // Here the set itself is valid and no output is named, which is refused too.
    const SolverResult none = RunSolver({"--variants", "5", "--seed", "1"}, kSetTimeout);
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(Contains(none.err, "at least one of --worksheet, --answer-key, --answers and --moodle")) << none.err;
}

// The platform's file is the set the pages show, graded with the tolerances
// given, its numbers written with a point whatever the table's separator.
TEST_F(VariantsCli, WritesTheSetForALearningPlatform)
{
    // The ampersand in the title is there to check escaping in the XML. The table uses a decimal
    // comma while the questions need a point, so the two files write the same numbers differently.
    const SolverResult r = RunSolver(
        {"--variants", "5", "--seed", "8", "--title", "Группа 3 & 4", "--moodle", Path("q.xml"), "--angle-tolerance",
         "0.75", "--ratio-tolerance", "2", "--decimal-separator", ",", "--answers", Path("a.csv")},
        kSetTimeout);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string code = QString::fromStdString(r.out).trimmed().toStdString();
    const std::string xml = Bytes(Path("q.xml")).toStdString();
    EXPECT_TRUE(Contains(xml, "<text>$course$/top/Группа 3 &amp; 4 (" + code + ")</text>")) << xml.substr(0, 300);
    std::size_t questions = 0;
    // Counts the opening tags; starting again at at + 1 steps past the tag just found.
    for (std::size_t at = xml.find("<question type=\"cloze\">"); at != std::string::npos;
         at = xml.find("<question type=\"cloze\">", at + 1))
        ++questions;
    EXPECT_EQ(questions, 5u);
    // Each variant's exact shock angle, as the table has it, with the
    // tolerance given.
    const std::vector<std::string> rows = Lines(Path("a.csv"));
    ASSERT_EQ(rows.size(), 6u);
    // Row 0 is the header, so the variants start at 1.
    for (std::size_t k = 1; k < rows.size(); ++k) {
        std::vector<std::string> fields;
        std::string field;
        // The added semicolon closes the last field, which would otherwise stay in the buffer.
        // Commas become points on the way: "1;12,5" gives "1" and "12.5", the form the questions
        // use.
        for (const char c : rows[k] + ";") {
            if (c == ';') {
                fields.push_back(field);
                field.clear();
            } else {
                field += c == ',' ? '.' : c;
            }
        }
        // Index 11 is read next, so a row needs at least twelve fields.
        ASSERT_GE(fields.size(), 12u);
        // In a cloze question this is a numerical answer of weight 1, with the accepted value
        // after the equals sign and the tolerance after the colon.
        EXPECT_TRUE(Contains(xml, "{1:NUMERICAL:=" + fields[11] + ":0.75}")) << fields[11];
    }
}

TEST_F(VariantsCli, ExitsWithOneWhenAFileCannotBeWritten)
{
    // The folder is never created, so opening the file fails though the command line itself is
    // valid. That is why the status is 1, while refused arguments give 2.
    const QString missing = Path("no such folder/a.csv");
    const SolverResult r = RunSolver({"--variants", "2", "--seed", "9", "--answers", missing}, kSetTimeout);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Contains(r.err, "lambrika-solve: " + missing.toStdString() + ": No such file or directory\n")) << r.err;
}

}  // namespace
}  // namespace lambrika

namespace lambrika {
namespace {

// A set of another kind goes the wedge's way: its pages, its table, its
// questions and a code that makes the same set again; a range of another
// kind beside it is refused.
TEST_F(VariantsCli, MakesASetOfTheAirfoilAndMakesItAgainFromItsCode)
{
    // The incidence range begins with a minus sign, so this also checks that "-2:4" is read as the
    // option's value and not as another option.
    const QStringList definition = {"--variants",        "3",       "--seed",       "9",
                                    "--problem",         "airfoil", "--mach-range", "2.0:3.0",
                                    "--incidence-range", "-2:4"};
    const SolverResult made = RunSolver(QStringList(definition) << "--worksheet" << Path("w.pdf") << "--answer-key"
                                                                << Path("k.pdf") << "--answers" << Path("a.csv"),
                                        kSetTimeout);
    ASSERT_EQ(made.status, 0) << made.err;
    const QString code = QString::fromStdString(made.out).trimmed();
    const std::vector<std::string> rows = Lines(Path("a.csv"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(Contains(rows[0], "variant,mach,half_angle,incidence,gamma,upper_front_wave,")) << rows[0];
    const std::vector<std::string> sheet = PdfPages(Path("w.pdf"));
    const std::vector<std::string> key = PdfPages(Path("k.pdf"));
    ASSERT_EQ(sheet.size(), 3u);
    ASSERT_EQ(key.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        // The variant's given data on both pages, its answers on the key only.
        const std::string number = "Вариант " + std::to_string(k + 1);
        EXPECT_TRUE(Contains(sheet[k], number)) << sheet[k];
        EXPECT_TRUE(Contains(sheet[k], code.toStdString()));
        EXPECT_TRUE(Contains(sheet[k], "Дано: M₁ = ")) << sheet[k];
        EXPECT_TRUE(Contains(key[k], "K = c_y / c_x"));
        // The pressure on the upper front face as the key writes it.
        std::string text = rows[k + 1];
        // Each pass removes one column with its comma. The six are variant, mach, half_angle,
        // incidence, gamma and upper_front_wave, as the header above requires, and the text then
        // starts at the seventh.
        for (int column = 0; column < 6; ++column)  // to upper_front_p_p1
            text.erase(0, text.find(',') + 1);
        // Drops the columns that follow. There must be at least one, since erase at npos throws.
        text.erase(text.find(','));
        double pressure = 0;
        // from_chars expects a point whatever the locale, which fits this table, written without a
        // separator option. The number is then formatted by the same function as the key's
        // answers, so the two texts can be compared.
        std::from_chars(text.data(), text.data() + text.size(), pressure);
        const std::string shown = RatioAnswerText(pressure, ",");
        EXPECT_TRUE(Contains(key[k], shown)) << shown << " not on the key";
        EXPECT_FALSE(Contains(sheet[k], shown)) << shown << ": an answer on the worksheet";
    }
    // The kind of problem is not repeated here; the code has to bring it back together with the
    // ranges.
    const SolverResult again = RunSolver({"--set-code", code, "--answers", Path("again.csv")}, kSetTimeout);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, made.out);
    EXPECT_EQ(Bytes(Path("again.csv")), Bytes(Path("a.csv")));

    struct Case {
        QStringList args;
        const char* message;
    };
    // Each row is added to a valid count and seed, so the refusal comes from the row. A Mach range
    // without a kind is measured against the wedge, 2.05 is not a whole number of tenths, and
    // 0.5:3 can be read but starts below the speed of sound.
    const Case refused[] = {
        {{"--problem", "sphere"}, "--problem: not one of wedge, airfoil, reflection, cone: sphere"},
        {{"--problem", "airfoil", "--angle-range", "1:5"}, "--angle-range is a range of the wedge's sets"},
        {{"--mach-range", "2:3"}, "--mach-range is no range of --problem wedge"},
        {{"--problem", "airfoil", "--mach-range", "2.05:3"}, "--mach-range: not FROM:TO in tenths"},
        {{"--problem", "airfoil", "--mach-range", "0.5:3"}, "Диапазон M₁ 0,5…3 не годится"},
        {{"--problem", "airfoil", "--sound-speed", "300"}, "скорость звука для неё не задаётся"},
    };
    for (const Case& c : refused) {
        const SolverResult r = RunSolver(
            QStringList{"--variants", "3", "--seed", "1"} << c.args << "--answers" << Path("x.csv"), kSetTimeout);
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
        // The directory already holds the files of the runs above, so the check is for this one
        // name and not for an empty directory.
        EXPECT_FALSE(QFile::exists(Path("x.csv")));
    }
    const SolverResult both = RunSolver({"--set-code", code, "--problem", "airfoil", "--answers", Path("x.csv")});
    EXPECT_EQ(both.status, 2);
    EXPECT_TRUE(Contains(both.err, "--set-code names the whole set: --problem is in the code")) << both.err;
}

}  // namespace
}  // namespace lambrika

namespace lambrika {
namespace {

// Every kind of set has its pages, its table and its questions, and its
// code makes it again.
TEST_F(VariantsCli, EveryProblemKindMakesItsPagesTableAndQuestions)
{
    // No title is given in these runs, so the header is expected on every page and also as the
    // name of the question category.
    const struct {
        const char* keyword;
        const char* header;
        const char* column;  // one of its answers' columns
    } kinds[] = {{"airfoil", "Ромбовидный профиль", "c_y"},
                 {"reflection", "Отражение скачка от стенки", "theta_n"},
                 {"cone", "Конус в сверхзвуковом потоке", "surface_p_p1"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.keyword);
        const SolverResult r =
            RunSolver({"--variants", "2", "--seed", "4", "--problem", kind.keyword, "--worksheet", Path("w.pdf"),
                       "--answer-key", Path("k.pdf"), "--answers", Path("a.csv"), "--moodle", Path("q.xml")},
                      kSetTimeout);
        // All kinds write to the same file names. Stopping on a failed run keeps the checks below
        // from reading the files left by the kind before it.
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<std::string> sheet = PdfPages(Path("w.pdf")), key = PdfPages(Path("k.pdf"));
        ASSERT_EQ(sheet.size(), 2u);
        ASSERT_EQ(key.size(), 2u);
        for (const std::vector<std::string>* pages : {&sheet, &key})
            for (const std::string& page : *pages) {
                EXPECT_TRUE(Contains(page, kind.header)) << page;
                EXPECT_TRUE(Contains(page, "Дано: M₁ = ")) << page;
            }
        const std::vector<std::string> rows = Lines(Path("a.csv"));
        // The header and two variants.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_TRUE(Contains(rows[0], kind.column)) << rows[0];
        const std::string xml = Bytes(Path("q.xml")).toStdString();
        EXPECT_TRUE(Contains(xml, std::string("$course$/top/") + kind.header));
        // The code alone must bring back the kind and its default ranges; the second table goes to
        // another name so that the first is still there to compare with.
        const SolverResult again =
            RunSolver({"--set-code", QString::fromStdString(r.out).trimmed(), "--answers", Path("b.csv")}, kSetTimeout);
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(Bytes(Path("b.csv")), Bytes(Path("a.csv")));
    }
}

}  // namespace
}  // namespace lambrika
