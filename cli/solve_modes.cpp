/*
 * Chooses which report a command line gets and runs it. ModeOf takes the first row of kModes whose
 * test accepts the options; RunSolveMode fills a SolveStart from the options, lets a parameter
 * file replace its values, and calls the row's function. Those functions print to `out` and return
 * the exit status. The wedge's run also collects its output files in memory and writes them last.
 */
#include "cli/solve_modes.h"

#include "canvas/bitmap_file.h"
#include "canvas/diagram_svg.h"
#include "canvas/raster_canvas.h"
#include "cli/airfoil_report.h"
#include "cli/exact_report.h"
#include "cli/interaction_report.h"
#include "cli/output_files.h"
#include "cli/solve_stop.h"
#include "cli/variants_cli.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "diagram/diagram_record.h"
#include "diagram/apply_run.h"
#include "diagram/null_canvas.h"
#include "io/file_access.h"
#include "io/parameter_open.h"
#include "io/parameter_writer.h"

#include <QJsonObject>
#include <QLocale>
#include <QString>

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace lambrika {

namespace {

// Stands in the NeedsGui column for the reports that are text alone, so no GUI application is
// created for them.
bool Never(const SolveOptions&) { return false; }

// The separator of the captions: the locale's unless one is given.
std::string CaptionSeparator(const SolveOptions& o)
{
    return o.DecimalSeparator.value_or(QLocale::system().decimalPoint().toStdString());
}

// The separator of a CSV table's numbers: the period unless one is given.
std::string CsvSeparator(const SolveOptions& o) { return o.DecimalSeparator.value_or("."); }

// Takes A and G from the options themselves and not from s.Flow, so values read from a parameter
// file do not enter a set.
int RunVariantSet(const SolveStart& s, std::ostream& out, std::ostream& err)
{
    const SolveOptions& o = s.Options;
    return RunVariants(o.Variants, o.SoundSpeed, o.Gamma, CsvSeparator(o), out, err);
}

// Dereferencing SweepAngle relies on the mode's test in kModes having found it set; the other
// single-report functions rest on their own tests in the same way.
int RunAngleSweep(const SolveStart& s, std::ostream& out, std::ostream&)
{
    WriteAngleSweepCsv(out, s.Flow.SoundSpeed, s.Flow.Gamma, s.Inputs.FreeStreamSpeed, *s.Options.SweepAngle,
                       CsvSeparator(s.Options));
    return 0;
}

int RunIncidenceSweep(const SolveStart& s, std::ostream& out, std::ostream&)
{
    WriteIncidenceSweepCsv(out, s.Flow.SoundSpeed, s.Flow.Gamma, s.Inputs.FreeStreamSpeed, s.Inputs.WedgeDegrees,
                           *s.Options.SweepIncidence, CsvSeparator(s.Options));
    return 0;
}

int RunAirfoil(const SolveStart& s, std::ostream& out, std::ostream&)
{
    const FlowSolution& flow = s.Flow;
    const ApplyInputs& inputs = s.Inputs;
    const double incidence = *s.Options.AirfoilIncidence;
    // The wedge angle is the diamond's nose half-angle.
    const AirfoilProblem problem{{flow.SoundSpeed, static_cast<long double>(inputs.FreeStreamSpeed), flow.Gamma},
                                 static_cast<long double>(inputs.WedgeDegrees),
                                 incidence};
    const AirfoilAnswer airfoil = SolveDiamondAirfoil(problem);
    out << JsonText(AirfoilMembers(airfoil, problem, CaptionSeparator(s.Options))) << std::endl;
    return 0;
}

// The free stream of the run, after --open when it is given.
FreeStream StreamOf(const SolveStart& s)
{
    // V1 comes from Inputs because after --open that is where the clamped value is, while the one
    // in Flow is as the file left it.
    return {s.Flow.SoundSpeed, static_cast<long double>(s.Inputs.FreeStreamSpeed), s.Flow.Gamma};
}

int RunReflection(const SolveStart& s, std::ostream& out, std::ostream&)
{
    const ReflectionProblem problem{StreamOf(s), *s.Options.ReflectionWedgeAngle};
    out << ReflectionReport(SolveWallReflection(problem), problem, CaptionSeparator(s.Options)).Text() << std::endl;
    return 0;
}

int RunIntersection(const SolveStart& s, std::ostream& out, std::ostream&)
{
    const AnglePair& turns = *s.Options.IntersectionTurns;
    const IntersectionProblem problem{StreamOf(s), turns.First, turns.Second};
    out << IntersectionReport(SolveShockIntersection(problem), problem, CaptionSeparator(s.Options)).Text()
        << std::endl;
    return 0;
}

int RunMerging(const SolveStart& s, std::ostream& out, std::ostream&)
{
    const AnglePair& turns = *s.Options.MergingTurns;
    const MergingProblem problem{StreamOf(s), turns.First, turns.Second};
    out << MergingReport(SolveShockMerging(problem), problem, CaptionSeparator(s.Options)).Text() << std::endl;
    return 0;
}

bool DrawsBitmap(const SolveOptions& o) { return o.BitmapFile || o.PngFile; }

// Apply as the window runs it, the exact theory beside it, and the files
// of the run.
int RunWedge(const SolveStart& s, std::ostream& out, std::ostream& err)
{
    const SolveOptions& options = s.Options;
    // A copy, since the start is const and the run works on the flow it is given; the report and
    // the saved parameter file both use it as the run leaves it.
    FlowSolution flow = s.Flow;
    const ApplyInputs& inputs = s.Inputs;
    const std::string captionSeparator = CaptionSeparator(options);
    // The exact theory for the same inputs, whatever becomes of the run.
    const WedgeProblem problem{{flow.SoundSpeed, static_cast<long double>(inputs.FreeStreamSpeed), flow.Gamma},
                               static_cast<long double>(inputs.WedgeDegrees)};
    // Solved before the run, while `flow` still holds the starting values, so a run that throws
    // does not take the exact answer with it.
    const ExactAnswer exact = SolveExactShock(problem);
    const QJsonObject exactMembers = ExactMembers(exact, problem, captionSeparator);

    // Pixels are needed only for --bmp and --png. The SVG is made from the record, so --svg alone
    // draws onto the null canvas.
    std::unique_ptr<RasterCanvas> raster;
    NullCanvas null;
    Canvas* canvas = &null;
    if (DrawsBitmap(options)) {
        raster = std::make_unique<RasterCanvas>(kDiagramWidth, kDiagramHeight);
        canvas = raster.get();
    }

    // Declared outside the try because they are read after a FloatError too: the report is still
    // printed, with the message as its Error.
    ApplyResult result;
    SolveTrace trace;
    DiagramRecord record;
    try {
        record.Run(flow, inputs, *canvas, result, trace);
    } catch (const FloatError& e) {
        result.Error = e.what();
    }
    // The report goes out ahead of the files, so a file that fails changes the exit status but not
    // what was printed.
    out << JsonText(SolveReport(flow, trace, CaptionsOf(result.Rounded, captionSeparator), result.Error, exactMembers))
        << std::endl;

    // Every file in memory first, then all of them put in place together:
    // a file that cannot be written leaves none of the others.
    std::vector<std::pair<std::string, QByteArray>> files;
    // Returning from here, or from a failed encoding below, happens before anything is written, so
    // no output file is touched.
    if (options.SaveFile) {
        try {
            files.emplace_back(*options.SaveFile, QByteArray::fromStdString(FormatParameterFile(flow)));
        } catch (const UserError& e) {
            return PrintFileStop(err, *options.SaveFile, e.what());
        }
    }
    const std::pair<const std::optional<std::string>*, std::optional<QByteArray> (*)(const QImage&)> bitmaps[] = {
        {&options.BitmapFile, BitmapFileBytes}, {&options.PngFile, PngFileBytes}};
    // `raster` is dereferenced only when one of the two paths is set, which is exactly when
    // DrawsBitmap had it created. Both formats encode the same image.
    for (const auto& [file, encode] : bitmaps) {
        if (!*file)
            continue;
        std::optional<QByteArray> bytes = encode(raster->image());
        if (!bytes)
            return PrintFileStop(err, **file, "the picture cannot be encoded");
        files.emplace_back(**file, std::move(*bytes));
    }
    if (options.SvgFile)
        files.emplace_back(*options.SvgFile, DiagramSvgBytes(record));
    return WriteOutputFiles(files, err);
}

bool Always(const SolveOptions&) { return true; }

// Wider than DrawsBitmap: an SVG needs no raster but still needs the GUI application for its text.
bool DrawsPicture(const SolveOptions& o) { return DrawsBitmap(o) || o.SvgFile.has_value(); }

// Tried in this order. The options' checks let only one report be asked for.
const SolveMode kModes[] = {
    {[](const SolveOptions& o) { return o.Variants.Count || o.Variants.SetCode; }, Always, RunVariantSet},
    {[](const SolveOptions& o) { return o.SweepAngle.has_value(); }, Never, RunAngleSweep},
    {[](const SolveOptions& o) { return o.SweepIncidence.has_value(); }, Never, RunIncidenceSweep},
    {[](const SolveOptions& o) { return o.AirfoilIncidence.has_value(); }, Never, RunAirfoil},
    {[](const SolveOptions& o) { return o.ReflectionWedgeAngle.has_value(); }, Never, RunReflection},
    {[](const SolveOptions& o) { return o.IntersectionTurns.has_value(); }, Never, RunIntersection},
    {[](const SolveOptions& o) { return o.MergingTurns.has_value(); }, Never, RunMerging},
    {Always, DrawsPicture, RunWedge},  // last: the wedge's run when no other report is asked for
};

}  // namespace

// The search cannot run off the end, because the last row accepts any options; that row must stay,
// and stay last, or it would hide the rows after it.
const SolveMode& ModeOf(const SolveOptions& options)
{
    return *std::find_if(std::begin(kModes), std::end(kModes), [&](const SolveMode& m) { return m.Asked(options); });
}

int RunSolveMode(const SolveMode& mode, const SolveOptions& options, std::ostream& out, std::ostream& err)
{
    SolveStart start{options, {}, {}};
    start.Flow.SoundSpeed = options.SoundSpeed;
    start.Flow.Gamma = options.Gamma;
    start.Inputs.WedgeDegrees = options.WedgeDegrees;
    start.Inputs.FreeStreamSpeed = options.FreeStreamSpeed;
    // The file's wedge angle and speed replace whatever --angle and --speed gave, wherever on the
    // line --open stood.
    if (options.OpenFile) {
        // As "Открыть" does into freshly created inputs: the wedge angle and
        // V1 land in fields that clamp them to their design limits.
        try {
            const double wedge =
                ReadParametersInto(ReadWholeFile(*options.OpenFile, kMostParameterFileBytes), start.Flow);
            // Rounded to a whole number first and clamped after, so the result is within the
            // limits whatever the file held. Only Inputs gets the clamped speed; the one in Flow
            // is left alone.
            start.Inputs.WedgeDegrees = std::clamp(LowBits(Round(wedge)), kMinWedgeDegrees, kMaxWedgeDegrees);
            start.Inputs.FreeStreamSpeed =
                std::clamp(start.Flow.FreeStreamSpeed, kMinFreeStreamSpeed, kMaxFreeStreamSpeed);
        } catch (const UserError& e) {
            return PrintFileStop(err, *options.OpenFile, FileStopReason(e));
        }
    }
    return mode.Run(start, out, err);
}

}  // namespace lambrika
