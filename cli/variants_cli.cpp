#include "cli/variants_cli.h"

#include "canvas/export_file.h"
#include "cli/output_files.h"
#include "cli/solve_cli.h"
#include "cli/solve_stop.h"
#include "core/input_fields.h"
#include "core/numbers.h"
#include "core/set_code.h"
#include "diagram/variant_answers.h"
#include "report/moodle_quiz.h"
#include "report/variant_csv.h"
#include "report/wedge_quiz.h"
#include "worksheets/variant_pdf.h"

#include <QByteArray>
#include <QIODevice>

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
    if (!(value >= 0 && value <= most))
        throw UsageError(flag + ": not a tolerance from 0 to " + FloatToStr(most, ".") + ": " + text);
    return value;
}

std::optional<QByteArray> Pdf(bool (*write)(QIODevice&, const VariantPages&), const VariantPages& pages)
{
    return EncodeInMemory([&](QIODevice& device) { return write(device, pages); });
}

}  // namespace

bool VariantOptions::Any() const
{
    return Count || SetCode || Seed || AngleRange || SpeedRange || Title || WorksheetFile || AnswerKeyFile ||
           AnswersFile || MoodleFile || AngleTolerance || RatioTolerance;
}

std::vector<std::pair<const char*, const char*>> VariantOptionNames()
{
    return {{"variants", "N"},          {"set-code", "CODE"},       {"seed", "S"},
            {"angle-range", "FROM:TO"}, {"speed-range", "FROM:TO"}, {"title", "TEXT"},
            {"worksheet", "FILE"},      {"answer-key", "FILE"},     {"answers", "FILE"},
            {"moodle", "FILE"},         {"angle-tolerance", "DEG"}, {"ratio-tolerance", "PERCENT"}};
}

bool TakeVariantOption(const std::string& name, const std::string& value, VariantOptions& o)
{
    const std::string flag = "--" + name;
    if (name == "variants")
        o.Count = WholeOption(flag, value);
    else if (name == "set-code")
        o.SetCode = value;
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

void CheckVariantOptions(const VariantOptions& o, const std::string& singleRunOption, const std::string& flowOption)
{
    if (!o.Any())
        return;
    if (!o.Count && !o.SetCode)
        throw UsageError(
            "--seed, --angle-range, --speed-range, --title, --worksheet, --answer-key, --answers, --moodle, "
            "--angle-tolerance and --ratio-tolerance make a set of variants: they need --variants or --set-code");
    const std::string mode = o.SetCode ? "--set-code" : "--variants";
    if (!singleRunOption.empty())
        throw UsageError(mode + " makes a set of variants: " + singleRunOption + " needs one run");
    if (o.SetCode) {
        // The code is the whole definition: a second source of any of its
        // fields would leave the reader unsure which one made the set.
        const std::pair<bool, const char*> defining[] = {{o.Count.has_value(), "--variants"},
                                                         {o.Seed.has_value(), "--seed"},
                                                         {o.AngleRange.has_value(), "--angle-range"},
                                                         {o.SpeedRange.has_value(), "--speed-range"},
                                                         {!flowOption.empty(), flowOption.c_str()}};
        for (const auto& [given, flag] : defining)
            if (given)
                throw UsageError(std::string("--set-code names the whole set: ") + flag + " is in the code");
    } else if (!o.Seed) {
        throw UsageError("--variants needs --seed");
    }
    if (!o.WorksheetFile && !o.AnswerKeyFile && !o.AnswersFile && !o.MoodleFile)
        throw UsageError(mode + " needs at least one of --worksheet, --answer-key, --answers and --moodle");
    if ((o.AngleTolerance || o.RatioTolerance) && !o.MoodleFile)
        throw UsageError("--angle-tolerance and --ratio-tolerance grade the questions of --moodle: they need it");
}

SetDefinition VariantDefinition(const VariantOptions& o, double soundSpeed, double gamma)
{
    if (o.SetCode)
        return DecodeSetCode(*o.SetCode);
    SetDefinition d;
    d.Count = o.Count.value_or(d.Count);
    d.Seed = o.Seed.value_or(d.Seed);
    d.AngleDegrees = o.AngleRange.value_or(d.AngleDegrees);
    d.Speed = o.SpeedRange.value_or(d.Speed);
    if (soundSpeed != std::floor(soundSpeed) || std::fabs(soundSpeed) > kMaxVariantSoundSpeed)
        throw VariantSetError("Скорость звука для вариантов задаётся целым числом м/с от " +
                              std::to_string(kMinVariantSoundSpeed) + " до " + std::to_string(kMaxVariantSoundSpeed));
    d.SoundSpeed = static_cast<std::int32_t>(soundSpeed);
    // gamma must be a whole number of tenths, so the decimal text 1.4 (not
    // quite 14/10 as a double) counts as 14; the settings' tenths of such a
    // gamma are that number.
    const double tenths = std::round(gamma * 10.0);
    if (std::fabs(gamma * 10.0 - tenths) > 1e-9 || std::fabs(tenths) > kMaxVariantGammaTenths)
        throw VariantSetError("Показатель адиабаты γ для вариантов задаётся с одним знаком после запятой, от " +
                              GammaTenthsText(kMinVariantGammaTenths) + " до " +
                              GammaTenthsText(kMaxVariantGammaTenths));
    d.GammaTenths = LowBits(GammaTenthsSetting(gamma));
    return d;
}

int RunVariants(const VariantOptions& o, double soundSpeed, double gamma, const std::string& csvSeparator,
                std::ostream& out, std::ostream& err)
{
    VariantPages pages;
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
    std::vector<VariantAnswer> answers;
    if (o.AnswersFile || o.MoodleFile)
        answers = SolveVariants(pages.Definition, pages.Variants);
    if (o.AnswersFile)
        files.emplace_back(*o.AnswersFile, QByteArray::fromStdString(VariantAnswersCsv(answers, csvSeparator)));
    if (o.MoodleFile) {
        CheckTolerances tolerances;
        tolerances.ShockAngleDegrees = o.AngleTolerance.value_or(static_cast<double>(tolerances.ShockAngleDegrees));
        tolerances.RelativePercent = o.RatioTolerance.value_or(static_cast<double>(tolerances.RelativePercent));
        files.emplace_back(*o.MoodleFile,
                           QByteArray::fromStdString(MoodleXml(WedgeQuiz(pages.Header, EncodeSetCode(pages.Definition),
                                                                         pages.Definition, answers, tolerances))));
    }
    if (const int status = WriteOutputFiles(files, err); status != 0)
        return status;
    out << EncodeSetCode(pages.Definition) << "\n";
    return 0;
}

}  // namespace lambrika
