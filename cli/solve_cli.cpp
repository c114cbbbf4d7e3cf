#include "cli/solve_cli.h"

#include "cli/json_text.h"

#include <charconv>
#include <cmath>

namespace lambrika {

namespace {

double ParseReal(const std::string& option, const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || res.ec != std::errc() || res.ptr != end || !std::isfinite(value))
        throw UsageError(option + ": not a number: " + text);
    return value;
}

std::int32_t ParseInteger(const std::string& option, const std::string& text)
{
    std::int32_t value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+')
        ++begin;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(begin, end, value);
    if (begin == end || res.ec != std::errc() || res.ptr != end)
        throw UsageError(option + ": not a whole number: " + text);
    return value;
}

std::string JsonOptional(const std::optional<std::int32_t>& v)
{
    return v ? std::to_string(*v) : "null";
}

}  // namespace

SolveOptions ParseSolveOptions(const std::vector<std::string>& args)
{
    SolveOptions o;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& name = args[k];
        if (name == "--help" || name == "-h") {
            o.Help = true;
            continue;
        }
        if (k + 1 >= args.size())
            throw UsageError(name.rfind("--", 0) == 0 ? name + ": value missing" : "unknown argument: " + name);
        const std::string& value = args[++k];
        if (name == "--sound-speed")
            o.SoundSpeed = ParseReal(name, value);
        else if (name == "--gamma")
            o.Gamma = ParseReal(name, value);
        else if (name == "--speed")
            o.FreeStreamSpeed = ParseInteger(name, value);
        else if (name == "--angle")
            o.WedgeDegrees = ParseInteger(name, value);
        else if (name == "--decimal-separator")
            o.DecimalSeparator = value;
        else if (name == "--bmp")
            o.BitmapFile = value;
        else if (name == "--png")
            o.PngFile = value;
        else if (name == "--svg")
            o.SvgFile = value;
        else if (name == "--open")
            o.OpenFile = value;
        else if (name == "--save")
            o.SaveFile = value;
        else if (name == "--sweep-angle")
            o.SweepAngle = ParseAngleSweep(value);
        else
            throw UsageError("unknown option: " + name);
    }
    if (o.SweepAngle && (o.BitmapFile || o.SaveFile))
        throw UsageError("--sweep-angle prints a table of many runs: --bmp and --save need one run");
    return o;
}

std::string SolveUsage()
{
    return "usage: lambrika-solve [--sound-speed A] [--gamma G] [--speed V1] [--angle CHI]\n"
           "                      [--decimal-separator C] [--bmp FILE] [--png FILE] [--svg FILE]\n"
           "                      [--open FILE] [--save FILE] [--sweep-angle FROM:TO:STEP]\n"
           "Solves the wedge problem as the Apply button of the program does and prints\n"
           "the flow solution, point A, the end of the polar, the number of detached\n"
           "scans, the result captions and the exact oblique-shock theory as one JSON\n"
           "object.\n"
           "  --sound-speed A        speed of sound, m/s (default 340)\n"
           "  --gamma G              ratio of specific heats (default 1.4)\n"
           "  --speed V1             free-stream speed, whole m/s (default 680)\n"
           "  --angle CHI            wedge half-angle, whole degrees (default 20)\n"
           "  --decimal-separator C  separator of the captions (default: the locale's)\n"
           "  --bmp FILE             also write the diagram as a 609 x 449 bitmap\n"
           "  --png FILE             also write the diagram's bitmap as a PNG file\n"
           "  --svg FILE             also write the diagram as a 609 x 449 SVG picture\n"
           "  --open FILE            read the parameters from a parameter file first\n"
           "  --save FILE            write the parameter file of the run\n"
           "  --sweep-angle FROM:TO:STEP\n"
           "                         print CSV instead: one row per wedge angle, the\n"
           "                         graphical answer beside the exact one (numbers with\n"
           "                         the decimal separator C, default '.'; ';' between\n"
           "                         fields when C is a comma)\n";
}

std::string SolveReportJson(const FlowSolution& f, const SolveTrace& trace, const ResultCaptions& captions,
                            const std::optional<std::string>& error, const std::string& moreMembers)
{
    std::string j = "{\"FlowSolution\": {";
    j += "\"SoundSpeed\": " + JsonDouble(f.SoundSpeed);
    j += ", \"Gamma\": " + JsonDouble(f.Gamma);
    j += ", \"PolarScaleX\": " + JsonDouble(f.PolarScaleX);
    j += ", \"PolarScaleY\": " + JsonDouble(f.PolarScaleY);
    j += ", \"WedgeAngle\": " + JsonDouble(f.WedgeAngle);
    j += ", \"ShockAngle\": " + JsonDouble(f.ShockAngle);
    j += ", \"PointCx\": " + std::to_string(f.PointCx);
    j += ", \"PointCy\": " + std::to_string(f.PointCy);
    j += ", \"FreeStreamSpeed\": " + std::to_string(f.FreeStreamSpeed);
    j += ", \"BowEndX\": " + std::to_string(f.BowEndX);
    j += ", \"BowEndY\": " + std::to_string(f.BowEndY);
    j += ", \"BowRadius\": " + std::to_string(f.BowRadius);
    j += std::string(", \"ShockDetached\": ") + (f.ShockDetached ? "true" : "false");
    j += "}, \"PointAx\": " + JsonOptional(trace.PointAx);
    j += ", \"PolarEndX\": " + JsonOptional(trace.PolarEndX);
    j += ", \"DetachedScans\": " + std::to_string(trace.DetachedScans);
    j += ", \"Captions\": {";
    const std::pair<const char*, const std::optional<std::string>*> named[] = {
        {"Mach", &captions.Mach},
        {"SpeedRatio", &captions.SpeedRatio},
        {"DensityRatio", &captions.DensityRatio},
        {"PressureRatio", &captions.PressureRatio},
        {"TemperatureRatio", &captions.TemperatureRatio},
        {"SoundSpeed", &captions.SoundSpeed},
        {"Gamma", &captions.Gamma},
        {"MaxWedgeAngle", &captions.MaxWedgeAngle}};
    bool first = true;
    for (const auto& [name, text] : named)
        if (*text) {
            j += (first ? "" : ", ") + JsonString(name) + ": " + JsonString(**text);
            first = false;
        }
    j += "}, \"Error\": " + (error ? JsonString(*error) : std::string("null"));
    if (!moreMembers.empty())
        j += ", " + moreMembers;
    return j + "}";
}

}  // namespace lambrika
