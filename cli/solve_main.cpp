// lambrika-solve: the Apply computations without a window, for preparing
// tables and for automated checks. Prints one JSON object on stdout, or
// with --sweep-angle a CSV table that sets each run beside the exact theory;
// --airfoil and --sweep-incidence report the diamond airfoil instead.
#include "cli/airfoil_report.h"
#include "cli/exact_report.h"
#include "cli/solve_cli.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "io/file_access.h"
#include "io/parameter_open.h"
#include "io/parameter_writer.h"
#include "canvas/bitmap_file.h"
#include "diagram/null_canvas.h"
#include "canvas/raster_canvas.h"
#include "diagram/diagram_record.h"
#include "canvas/diagram_svg.h"
#include "diagram/hodograph.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    using namespace lambrika;
    SolveOptions options;
    try {
        options = ParseSolveOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "lambrika-solve: " << e.what() << "\n";
        return 2;
    }
    if (options.Help) {
        std::cout << SolveUsage();
        return 0;
    }

    if (options.Variants.Count) {
        // The PDFs' fonts need a GUI application; offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication app(argc, argv);
        return RunVariants(options.Variants, options.SoundSpeed, options.Gamma, options.DecimalSeparator.value_or("."),
                           std::cout, std::cerr);
    }

    // Text on the pictures needs the font machinery of a GUI application;
    // the offscreen platform needs no display.
    const bool bitmap = options.BitmapFile || options.PngFile;
    std::unique_ptr<QGuiApplication> app;
    if (bitmap || options.SvgFile) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    FlowSolution flow;
    flow.SoundSpeed = options.SoundSpeed;
    flow.Gamma = options.Gamma;
    ApplyInputs inputs;
    inputs.WedgeDegrees = options.WedgeDegrees;
    inputs.FreeStreamSpeed = options.FreeStreamSpeed;
    if (options.OpenFile) {
        // As "Открыть" does into freshly created inputs: the wedge angle and
        // V1 land in fields that clamp them to their design limits.
        try {
            const double wedge = ReadParametersInto(ReadWholeFile(*options.OpenFile), flow);
            inputs.WedgeDegrees =
                std::clamp(static_cast<std::int32_t>(static_cast<std::uint32_t>(Round(wedge))), 0, 180);
            inputs.FreeStreamSpeed = std::clamp(flow.FreeStreamSpeed, 365, 1000000);
        } catch (const UserError& e) {
            std::cerr << ErrorBoxText(e.what()) << "\n";
            return 1;
        }
    }
    const std::string captionSeparator =
        options.DecimalSeparator.value_or(QLocale::system().decimalPoint().toStdString());
    if (options.SweepAngle) {
        std::cout << AngleSweepCsv(flow.SoundSpeed, flow.Gamma, inputs.FreeStreamSpeed, *options.SweepAngle,
                                   options.DecimalSeparator.value_or("."));
        return 0;
    }
    if (options.SweepIncidence) {
        std::cout << IncidenceSweepCsv(flow.SoundSpeed, flow.Gamma, inputs.FreeStreamSpeed, inputs.WedgeDegrees,
                                       *options.SweepIncidence, options.DecimalSeparator.value_or("."));
        return 0;
    }
    if (options.AirfoilIncidence) {
        // The wedge angle is the diamond's nose half-angle.
        const AirfoilProblem problem{{flow.SoundSpeed, static_cast<long double>(inputs.FreeStreamSpeed), flow.Gamma},
                                     static_cast<long double>(inputs.WedgeDegrees),
                                     *options.AirfoilIncidence};
        const AirfoilAnswer airfoil = SolveDiamondAirfoil(problem);
        std::cout << JsonText(AirfoilMembers(airfoil, problem, captionSeparator)) << std::endl;
        return 0;
    }
    // The exact theory for the same inputs, whatever becomes of the run.
    const WedgeProblem problem{{flow.SoundSpeed, static_cast<long double>(inputs.FreeStreamSpeed), flow.Gamma},
                               static_cast<long double>(inputs.WedgeDegrees)};
    const ExactAnswer exact = SolveExactShock(problem);
    const QJsonObject exactMembers = ExactMembers(exact, problem, captionSeparator);

    std::unique_ptr<RasterCanvas> raster;
    NullCanvas null;
    Canvas* canvas = &null;
    if (bitmap) {
        raster = std::make_unique<RasterCanvas>(kDiagramWidth, kDiagramHeight);
        canvas = raster.get();
    }

    ApplyResult result;
    SolveTrace trace;
    DiagramRecord record;
    try {
        record.Run(flow, inputs, *canvas, result, trace);
    } catch (const FloatError& e) {
        result.Error = e.what();
    }
    std::cout << JsonText(
                     SolveReport(flow, trace, CaptionsOf(result.Rounded, captionSeparator), result.Error, exactMembers))
              << std::endl;

    if (options.SaveFile) {
        try {
            ReplaceFileContents(*options.SaveFile, FormatParameterFile(flow));
        } catch (const UserError& e) {
            std::cerr << ErrorBoxText(e.what()) << "\n";
            return 1;
        }
    }
    if (options.BitmapFile) {
        try {
            SaveBitmapFile(raster->image(), QString::fromStdString(*options.BitmapFile));
        } catch (const UserError& e) {
            std::cerr << e.what() << "\n";
            return 1;
        }
    }
    try {
        if (options.PngFile)
            SavePngFile(raster->image(), QString::fromStdString(*options.PngFile));
        if (options.SvgFile)
            SaveDiagramSvg(record, QString::fromStdString(*options.SvgFile));
    } catch (const UserError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
