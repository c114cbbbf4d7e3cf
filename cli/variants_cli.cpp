/*
 * Takes a set of variants from typed options to written files. TakeVariantOption fills
 * VariantOptions one value at a time, CheckVariantOptions then refuses combinations that do not
 * fit, and RunVariants builds the definition, draws the variants, makes the outputs asked for and
 * writes them. Sets of the other kinds branch off to RunTypedVariants, which follows the same
 * steps with its own types. Bad options surface as UsageError, while a set that cannot be made
 * surfaces as VariantSetError, which RunVariants turns into exit status 2.
 */
#include "cli/variants_cli.h"

#include "canvas/export_file.h"
#include "cli/output_files.h"
#include "cli/solve_cli.h"
#include "cli/solve_stop.h"
#include "core/input_fields.h"
#include "core/numbers.h"
#include "core/set_code.h"
#include "diagram/variant_answers.h"
#include "core/problem_kinds.h"
#include "io/number_text.h"
#include "report/moodle_quiz.h"
#include "report/typed_quiz.h"
#include "report/typed_set_csv.h"
#include "report/variant_csv.h"
#include "report/wedge_quiz.h"
#include "worksheets/typed_pdf.h"
#include "worksheets/variant_pdf.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace lambrika {

namespace {

// The window's tolerance fields allow no more.
constexpr double kMostAngleTolerance = 90;
constexpr double kMostRatioTolerance = 100;

double ToleranceOption(const std::string& flag, const std::string& text, double most)
{
    const double value = RealOption(flag, text);
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    // Both ends are allowed: 0 and `most` pass.
    if (!(value >= 0 && value <= most))
        throw UsageError(flag + ": not a tolerance from 0 to " + FloatToStr(most, ".") + ": " + text);
    return value;
}

// Binds the pages to a writer so that EncodeInMemory can call it with the device alone. The
// callers take an empty result as a PDF that could not be made and stop before any file is
// written.
template <class Pages>
std::optional<QByteArray> Pdf(bool (*write)(QIODevice&, const Pages&), const Pages& pages)
{
    return EncodeInMemory([&](QIODevice& device) { return write(device, pages); });
}

// The wedge is matched by hand and the other kinds through the table. The loop gathers the
// keywords as it goes, so by the time nothing has matched, `kinds` holds the full list for the
// message.
ProblemType ProblemOption(const std::string& flag, const std::string& text)
{
    std::string kinds = "wedge";
    if (text == kinds)
        return ProblemType::Wedge;
    for (const ProblemKind& kind : ProblemKinds()) {
        if (text == kind.Keyword)
            return kind.Type;
        kinds += std::string(", ") + kind.Keyword;
    }
    throw UsageError(flag + ": not one of " + kinds + ": " + text);
}

// The quantity of another kind whose range the option gives; a name may
// serve several kinds as long as it reads alike for all.
const GivenQuantity* KindRangeQuantity(const std::string& name)
{
    // The first match wins, and its StepsPerUnit and Unit decide how the text is read for every
    // kind that shares the name. "angle-range" is passed over so that TakeVariantOption goes on to
    // its own branch for it and fills AngleRange.
    for (const ProblemKind& kind : ProblemKinds())
        for (const GivenQuantity& q : kind.Given)
            if (name == q.Option && name != "angle-range")
                return &q;
    return nullptr;
}

// Reads a number as a whole count of tenths, or nothing when it has a finer part: 1.5 gives 15,
// while 2.35 gives 23.5, which is half a step from its rounded value and is refused.
std::optional<std::int32_t> TenthsOf(std::string_view text)
{
    const std::optional<double> value = ParseFiniteNumber(text);
    // The limit keeps the tenths within 10,000,000, so the cast to 32 bits below cannot overflow.
    if (!value || std::fabs(*value) > 1e6)
        return std::nullopt;
    const double tenths = std::round(*value * 10.0);
    // Many decimals have no exact double, so the product may miss the whole number by a rounding
    // error; the small margin lets those through.
    if (std::fabs(*value * 10.0 - tenths) > 1e-9)
        return std::nullopt;
    return static_cast<std::int32_t>(tenths);
}

// The result is in steps of the quantity, not in its units: a bound of 3 stays 3 when there is one
// step per unit and becomes 30 when the range is read in tenths.
WholeRange KindRangeOption(const std::string& flag, const std::string& text, const GivenQuantity& q)
{
    // Unit is tested by its first character: an empty text means a plain number, and the message
    // then speaks of units instead of degrees.
    if (q.StepsPerUnit == 1)
        return WholeRangeOption(flag, text, *q.Unit ? "degrees" : "units");
    const std::optional<std::array<std::int32_t, 2>> range = ParseNumberRange<2>(text, TenthsOf);
    if (!range)
        throw UsageError(flag + ": not FROM:TO in tenths (one decimal with a point): " + text);
    return {(*range)[0], (*range)[1]};
}

// The wedge is answered here because KindOf is asked only about the other kinds throughout this
// code.
const char* KeywordOf(ProblemType type) { return type == ProblemType::Wedge ? "wedge" : KindOf(type).Keyword; }

}  // namespace

// Tests whether each option is present, not its value, so a count or seed of 0 still counts as
// given. An option added to VariantOptions has to be added here too, or CheckVariantOptions would
// return early when it stands alone.
bool VariantOptions::Any() const
{
    return Count || SetCode || Problem || !KindRanges.empty() || Seed || AngleRange || SpeedRange || Title ||
           WorksheetFile || AnswerKeyFile || AnswersFile || MoodleFile || AngleTolerance || RatioTolerance;
}

std::vector<std::pair<const char*, const char*>> VariantOptionNames()
{
    std::vector<std::pair<const char*, const char*>> names = {
        {"variants", "N"},          {"set-code", "CODE"},       {"seed", "S"},
        {"angle-range", "FROM:TO"}, {"speed-range", "FROM:TO"}, {"title", "TEXT"},
        {"worksheet", "FILE"},      {"answer-key", "FILE"},     {"answers", "FILE"},
        {"moodle", "FILE"},         {"angle-tolerance", "DEG"}, {"ratio-tolerance", "PERCENT"},
        {"problem", "KIND"}};
    // An option shared by several kinds, or already in the list above, is entered once. The pairs
    // keep the table's pointer to the name, not a copy of the text.
    for (const ProblemKind& kind : ProblemKinds())
        for (const GivenQuantity& q : kind.Given)
            if (std::none_of(names.begin(), names.end(),
                             [&q](const auto& n) { return std::string_view(n.first) == q.Option; }))
                names.emplace_back(q.Option, "FROM:TO");
    return names;
}

// Stores the value under its option and leaves the question of which options go together to
// CheckVariantOptions, since they may come in any order. When an option is repeated the last value
// wins: the plain fields are overwritten, and the kind ranges are appended in order and applied in
// that order by TypedDefinition.
bool TakeVariantOption(const std::string& name, const std::string& value, VariantOptions& o)
{
    const std::string flag = "--" + name;
    if (name == "variants")
        o.Count = WholeOption(flag, value);
    else if (name == "set-code")
        o.SetCode = value;
    else if (name == "problem")
        o.Problem = ProblemOption(flag, value);
    else if (const GivenQuantity* quantity = KindRangeQuantity(name))
        o.KindRanges.emplace_back(name, KindRangeOption(flag, value, *quantity));
    else if (name == "seed")
        o.Seed = WholeOption(flag, value);
    else if (name == "angle-range")
        o.AngleRange = WholeRangeOption(flag, value, "degrees");
    else if (name == "speed-range")
        o.SpeedRange = WholeRangeOption(flag, value, "m/s");
    else if (name == "title")
        o.Title = value;
    else if (name == "worksheet")
        o.WorksheetFile = value;
    else if (name == "answer-key")
        o.AnswerKeyFile = value;
    else if (name == "answers")
        o.AnswersFile = value;
    else if (name == "moodle")
        o.MoodleFile = value;
    else if (name == "angle-tolerance")
        o.AngleTolerance = ToleranceOption(flag, value, kMostAngleTolerance);
    else if (name == "ratio-tolerance")
        o.RatioTolerance = ToleranceOption(flag, value, kMostRatioTolerance);
    else
        return false;
    return true;
}

// The checks run from the general to the particular, and the first that fails gives the message.
// Later ones lean on earlier ones: past the second check either a count or a set code is present,
// and past the set code's block a code stands without a problem or kind ranges beside it.
void CheckVariantOptions(const VariantOptions& o, const std::string& singleRunOption, const std::string& flowOption)
{
    if (!o.Any())
        return;
    if (!o.Count && !o.SetCode)
        throw UsageError(
            "--problem, --seed, the ranges, --title, --worksheet, --answer-key, --answers, --moodle, "
            "--angle-tolerance and --ratio-tolerance make a set of variants: they need --variants or --set-code");
    const std::string mode = o.SetCode ? "--set-code" : "--variants";
    if (!singleRunOption.empty())
        throw UsageError(mode + " makes a set of variants: " + singleRunOption + " needs one run");
    // The table below keeps a bare pointer to this text, so it needs a named string that lives
    // until the loop is done.
    if (o.SetCode) {
        // The code is the whole definition: a second source of any of its
        // fields would leave the reader unsure which one made the set.
        const std::string firstKindRange = o.KindRanges.empty() ? "" : "--" + o.KindRanges.front().first;
        const std::pair<bool, const char*> defining[] = {{o.Count.has_value(), "--variants"},
                                                         {o.Problem.has_value(), "--problem"},
                                                         {!o.KindRanges.empty(), firstKindRange.c_str()},
                                                         {o.Seed.has_value(), "--seed"},
                                                         {o.AngleRange.has_value(), "--angle-range"},
                                                         {o.SpeedRange.has_value(), "--speed-range"},
                                                         {!flowOption.empty(), flowOption.c_str()}};
        for (const auto& [given, flag] : defining)
            if (given)
                throw UsageError(std::string("--set-code names the whole set: ") + flag + " is in the code");
    } else if (!o.Seed) {
        // A flow option is no obstacle on this side: without a code, the sound speed and gamma are
        // part of what defines the set.
        throw UsageError("--variants needs --seed");
    }
    // No --problem means the wedge, so --variants 10 --seed 1 with a range of another kind is
    // refused below.
    const ProblemType type = o.Problem.value_or(ProblemType::Wedge);
    if (!o.SetCode && type != ProblemType::Wedge) {
        const std::pair<bool, const char*> wedgeOnly[] = {{o.AngleRange.has_value(), "--angle-range"},
                                                          {o.SpeedRange.has_value(), "--speed-range"}};
        for (const auto& [given, flag] : wedgeOnly)
            if (given)
                throw UsageError(std::string(flag) + " is a range of the wedge's sets, not of --problem " +
                                 KeywordOf(type));
    }
    for (const auto& kindRange : o.KindRanges) {
        const std::string& name = kindRange.first;
        // The wedge is ruled out first, so KindOf is not called for it. With --problem given, the
        // range must be among that kind's own quantities; one belonging to a different kind is
        // refused even though TakeVariantOption accepted it.
        const bool ofKind =
            type != ProblemType::Wedge && std::any_of(KindOf(type).Given.begin(), KindOf(type).Given.end(),
                                                      [&name](const GivenQuantity& q) { return name == q.Option; });
        if (!o.SetCode && !ofKind)
            throw UsageError("--" + name + " is no range of --problem " + KeywordOf(type));
    }
    // A title alone does not count as an output, so a set with nothing to write stops here, before
    // any drawing.
    if (!o.WorksheetFile && !o.AnswerKeyFile && !o.AnswersFile && !o.MoodleFile)
        throw UsageError(mode + " needs at least one of --worksheet, --answer-key, --answers and --moodle");
    if ((o.AngleTolerance || o.RatioTolerance) && !o.MoodleFile)
        throw UsageError("--angle-tolerance and --ratio-tolerance grade the questions of --moodle: they need it");
}

namespace {

// gamma must be a whole number of tenths, so the decimal text 1.4 (not
// quite 14/10 as a double) counts as 14; the settings' tenths of such a
// gamma are that number.
std::int32_t SetGammaTenths(double gamma)
{
    const double tenths = std::round(gamma * 10.0);
    // The text 1.45 gives 14.5, half a step from its rounded value, and is refused. The second
    // test looks at the size only, so it catches what lies above the upper limit.
    if (std::fabs(gamma * 10.0 - tenths) > 1e-9 || std::fabs(tenths) > kMaxVariantGammaTenths)
        throw VariantSetError("Показатель адиабаты γ для вариантов задаётся с одним знаком после запятой, от " +
                              GammaTenthsText(kMinVariantGammaTenths) + " до " +
                              GammaTenthsText(kMaxVariantGammaTenths));
    return LowBits(GammaTenthsSetting(gamma));
}

// Starts from the kind's default set and replaces only what the options give, so a quantity
// without a range keeps its default one.
TypedSetDefinition TypedDefinition(const VariantOptions& o, ProblemType type, double soundSpeed, double gamma)
{
    TypedSetDefinition d = DefaultTypedSet(type);
    const ProblemKind& kind = KindOf(type);
    // The definition has no place for a sound speed here, so a value other than the default is
    // refused instead of being dropped unnoticed.
    if (soundSpeed != kDefaultSoundSpeed)
        throw VariantSetError(std::string("В задаче «") + kind.Name +
                              "» число Маха M₁ дано прямо: скорость звука для неё не задаётся");
    d.Count = o.Count.value_or(d.Count);
    d.Seed = o.Seed.value_or(d.Seed);
    // The kind's table and the definition's ranges share the index k, which is how an option's
    // name finds its slot. A later range of the same name replaces an earlier one.
    for (std::size_t k = 0; k < kind.Given.size(); ++k)
        for (const auto& [name, range] : o.KindRanges)
            if (name == kind.Given[k].Option)
                d.Given[k] = range;
    d.GammaTenths = SetGammaTenths(gamma);
    return d;
}

// The files of a set of another kind, as RunVariants writes the wedge's.
int RunTypedVariants(const VariantOptions& o, const TypedSetDefinition& definition, const std::string& csvSeparator,
                     std::ostream& out, std::ostream& err)
{
    TypedPages pages;
    pages.Definition = definition;
    try {
        pages.Variants = DrawTypedVariants(definition);
    } catch (const VariantSetError& e) {
        return PrintStop(err, Stop::Refused, e.what());
    }
    pages.Header = o.Title.value_or(KindOf(definition.Type).Header);
    const std::string code = EncodeTypedSetCode(definition);
    std::vector<std::pair<std::string, QByteArray>> files;
    const std::pair<const std::optional<std::string>*, bool (*)(QIODevice&, const TypedPages&)> pdfs[] = {
        {&o.WorksheetFile, WriteTypedWorksheet}, {&o.AnswerKeyFile, WriteTypedAnswerKey}};
    // `file` points to the option itself: *file asks whether it was given, **file is the name.
    for (const auto& [file, write] : pdfs) {
        if (!*file)
            continue;
        std::optional<QByteArray> bytes = Pdf(write, pages);
        if (!bytes)
            return PrintFileStop(err, **file, "the PDF cannot be made");
        files.emplace_back(**file, std::move(*bytes));
    }
    // The table and the quiz share one solution of the set, which is worked out only when at least
    // one of them is wanted.
    std::vector<TypedAnswer> answers;
    if (o.AnswersFile || o.MoodleFile)
        answers = SolveTypedVariants(definition, pages.Variants);
    if (o.AnswersFile)
        files.emplace_back(*o.AnswersFile,
                           QByteArray::fromStdString(TypedAnswersCsv(definition, answers, csvSeparator)));
    // A tolerance left out falls back to that of CheckTolerances, 1 degree for the angle and 3
    // percent for the ratios.
    if (o.MoodleFile) {
        const CheckTolerances defaults;
        files.emplace_back(*o.MoodleFile,
                           QByteArray::fromStdString(MoodleXml(
                               TypedQuiz(pages.Header, code, definition, answers,
                                         o.AngleTolerance.value_or(static_cast<double>(defaults.ShockAngleDegrees)),
                                         o.RatioTolerance.value_or(static_cast<double>(defaults.RelativePercent))))));
    }
    // The code goes to `out` only after the files are written, so a run that fails prints none.
    if (const int status = WriteOutputFiles(files, err); status != 0)
        return status;
    out << code << "\n";
    return 0;
}

}  // namespace

// With a set code the sound speed and gamma passed in are not used, as the code carries its own.
// RunVariants comes here only once it knows the set is the wedge's.
SetDefinition VariantDefinition(const VariantOptions& o, double soundSpeed, double gamma)
{
    if (o.SetCode)
        return DecodeSetCode(*o.SetCode);
    // CheckVariantOptions refuses --variants without --seed, so in a checked run the defaults
    // serve only the ranges left out.
    SetDefinition d;
    d.Count = o.Count.value_or(d.Count);
    d.Seed = o.Seed.value_or(d.Seed);
    d.AngleDegrees = o.AngleRange.value_or(d.AngleDegrees);
    d.Speed = o.SpeedRange.value_or(d.Speed);
    // Must come before the cast, since converting a double that does not fit in 32 bits is
    // undefined. 340.5 differs from its floor and is refused; so is NaN, which is unequal even to
    // itself, and infinity fails the size test.
    if (soundSpeed != std::floor(soundSpeed) || std::fabs(soundSpeed) > kMaxVariantSoundSpeed)
        throw VariantSetError("Скорость звука для вариантов задаётся целым числом м/с от " +
                              std::to_string(kMinVariantSoundSpeed) + " до " + std::to_string(kMaxVariantSoundSpeed));
    d.SoundSpeed = static_cast<std::int32_t>(soundSpeed);
    d.GammaTenths = SetGammaTenths(gamma);
    return d;
}

// First settles the kind, from the code or from --problem, and hands any kind but the wedge to
// RunTypedVariants. A wedge's set falls through to the rest, where the definition is built and
// drawn.
int RunVariants(const VariantOptions& o, double soundSpeed, double gamma, const std::string& csvSeparator,
                std::ostream& out, std::ostream& err)
{
    try {
        if (o.SetCode) {
            // A code may name a set of any kind, so its type is read before the wedge's own
            // decoding in VariantDefinition.
            const AnySetDefinition set = DecodeAnySetCode(*o.SetCode);
            if (set.Type != ProblemType::Wedge)
                return RunTypedVariants(o, set.Typed, csvSeparator, out, err);
        } else if (o.Problem.value_or(ProblemType::Wedge) != ProblemType::Wedge) {
            return RunTypedVariants(o, TypedDefinition(o, *o.Problem, soundSpeed, gamma), csvSeparator, out, err);
        }
    } catch (const VariantSetError& e) {
        return PrintStop(err, Stop::Refused, e.what());
    }
    VariantPages pages;
    // The definition and the drawing can both refuse the set, and either way the run ends with
    // status 2 before any output is made.
    try {
        pages.Definition = VariantDefinition(o, soundSpeed, gamma);
        pages.Variants = MakeVariantSet(pages.Definition);
    } catch (const VariantSetError& e) {
        return PrintStop(err, Stop::Refused, e.what());
    }
    pages.Header = o.Title.value_or(kDefaultSetHeader);
    // Everything in memory first, then put in place together: a failure on
    // the way leaves no file.
    std::vector<std::pair<std::string, QByteArray>> files;
    const std::pair<const std::optional<std::string>*, bool (*)(QIODevice&, const VariantPages&)> pdfs[] = {
        {&o.WorksheetFile, WriteWorksheet}, {&o.AnswerKeyFile, WriteAnswerKey}};
    for (const auto& [file, write] : pdfs) {
        if (!*file)
            continue;
        std::optional<QByteArray> bytes = Pdf(write, pages);
        if (!bytes)
            return PrintFileStop(err, **file, "the PDF cannot be made");
        files.emplace_back(**file, std::move(*bytes));
    }
    // Solved once for both the table and the quiz, and skipped when only PDFs are asked for.
    std::vector<VariantAnswer> answers;
    if (o.AnswersFile || o.MoodleFile)
        answers = SolveVariants(pages.Definition, pages.Variants);
    if (o.AnswersFile)
        files.emplace_back(*o.AnswersFile, QByteArray::fromStdString(VariantAnswersCsv(answers, csvSeparator)));
    if (o.MoodleFile) {
        // Starts from the defaults and replaces only the tolerances given; AcceptGraphical is left
        // as it is, false.
        CheckTolerances tolerances;
        tolerances.ShockAngleDegrees = o.AngleTolerance.value_or(static_cast<double>(tolerances.ShockAngleDegrees));
        tolerances.RelativePercent = o.RatioTolerance.value_or(static_cast<double>(tolerances.RelativePercent));
        files.emplace_back(*o.MoodleFile,
                           QByteArray::fromStdString(MoodleXml(WedgeQuiz(pages.Header, EncodeSetCode(pages.Definition),
                                                                         pages.Definition, answers, tolerances))));
    }
    if (const int status = WriteOutputFiles(files, err); status != 0)
        return status;
    // Encoded from the definition instead of echoing the option, so the same line serves sets made
    // from --variants and from --set-code.
    out << EncodeSetCode(pages.Definition) << "\n";
    return 0;
}

}  // namespace lambrika
