#include "cli/variants_cli.h"

#include "canvas/export_file.h"
#include "cli/solve_cli.h"
#include "cli/solve_stop.h"
#include "core/input_fields.h"
#include "core/numbers.h"
#include "core/set_code.h"
#include "diagram/variant_answers.h"
#include "report/variant_csv.h"
#include "worksheets/variant_pdf.h"

#include <QBuffer>
#include <QByteArray>

#include <cmath>
#include <ostream>

namespace lambrika {

namespace {

QByteArray Pdf(bool (*write)(QIODevice&, const VariantPages&), const VariantPages& pages, const std::string& file)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer, pages))
        throw UserError("Cannot create file " + file);
    return bytes;
}

}  // namespace

bool VariantOptions::Any() const
{
    return Count || Seed || AngleRange || SpeedRange || Title || WorksheetFile || AnswerKeyFile || AnswersFile;
}

std::vector<std::pair<const char*, const char*>> VariantOptionNames()
{
    return {{"variants", "N"}, {"seed", "S"},         {"angle-range", "FROM:TO"}, {"speed-range", "FROM:TO"},
            {"title", "TEXT"}, {"worksheet", "FILE"}, {"answer-key", "FILE"},     {"answers", "FILE"}};
}

bool TakeVariantOption(const std::string& name, const std::string& value, VariantOptions& o)
{
    const std::string flag = "--" + name;
    if (name == "variants")
        o.Count = WholeOption(flag, value);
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
    else
        return false;
    return true;
}

void CheckVariantOptions(const VariantOptions& o, const std::string& singleRunOption)
{
    if (!o.Any())
        return;
    if (!o.Count)
        throw UsageError(
            "--seed, --angle-range, --speed-range, --title, --worksheet, --answer-key and --answers "
            "make a set of variants: they need --variants");
    if (!singleRunOption.empty())
        throw UsageError("--variants makes a set of variants: " + singleRunOption + " needs one run");
    if (!o.Seed)
        throw UsageError("--variants needs --seed");
    if (!o.WorksheetFile && !o.AnswerKeyFile && !o.AnswersFile)
        throw UsageError("--variants needs at least one of --worksheet, --answer-key and --answers");
}

SetDefinition VariantDefinition(const VariantOptions& o, double soundSpeed, double gamma)
{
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
    try {
        // Everything in memory first: a failure on the way leaves no file.
        const QByteArray worksheet = o.WorksheetFile ? Pdf(WriteWorksheet, pages, *o.WorksheetFile) : QByteArray();
        const QByteArray key = o.AnswerKeyFile ? Pdf(WriteAnswerKey, pages, *o.AnswerKeyFile) : QByteArray();
        const std::string csv = o.AnswersFile
                                    ? VariantAnswersCsv(SolveVariants(pages.Definition, pages.Variants), csvSeparator)
                                    : std::string();
        if (o.WorksheetFile)
            WriteExportFile(*o.WorksheetFile, std::string_view(worksheet.constData(), worksheet.size()));
        if (o.AnswerKeyFile)
            WriteExportFile(*o.AnswerKeyFile, std::string_view(key.constData(), key.size()));
        if (o.AnswersFile)
            WriteExportFile(*o.AnswersFile, csv);
    } catch (const UserError& e) {
        return PrintStop(err, Stop::File, e.what());
    }
    out << EncodeSetCode(pages.Definition) << "\n";
    return 0;
}

}  // namespace lambrika
