/*
 * Turns the command line into a SolveOptions and a finished run into JSON text. One option list
 * drives the parsing: QCommandLineParser splits the arguments by it, Refusal walks the same list
 * to word a failure, and ParseSolveOptions uses it to convert each value in typed order. Checks on
 * combinations come after all values are read, the older reports first, then the shock
 * interactions, then the variants. Bad input of any of these kinds leaves as UsageError. The
 * report half shares no state with the parsing: SolveReport builds the object and JsonText
 * serializes it.
 */
#include "cli/solve_cli.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <utility>

namespace lambrika {

namespace {

// Each byte of an argument as one character and back: the parser sees the
// ASCII of the options as it is, and a value comes back exactly as given.
QString Chars(const std::string& bytes)
{
    // Latin-1 maps byte values 0 to 255 onto the characters of the same number, so byte 0xD0
    // becomes U+00D0 and no decoding can fail.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Exact only for text whose characters lie below U+0100, which holds for whatever Chars produced.
std::string Bytes(const QString& chars) { return chars.toLatin1().toStdString(); }

// Builds the list that the parser, the refusal message and the value loop all share. A name added
// to the table here also needs its branch in ParseSolveOptions, because names without one fall
// through to TakeVariantOption.
QList<QCommandLineOption> SolveOptionList()
{
    QList<QCommandLineOption> options{QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")})};
    // The second text is more than a label: being non-empty it marks the option as taking a value,
    // and "FILE" turns on the check for an empty file name.
    const std::pair<const char*, const char*> valued[] = {{"sound-speed", "A"},
                                                          {"gamma", "G"},
                                                          {"speed", "V1"},
                                                          {"angle", "CHI"},
                                                          {"decimal-separator", "C"},
                                                          {"bmp", "FILE"},
                                                          {"png", "FILE"},
                                                          {"svg", "FILE"},
                                                          {"open", "FILE"},
                                                          {"save", "FILE"},
                                                          {"sweep-angle", "FROM:TO:STEP"},
                                                          {"airfoil", "ALPHA"},
                                                          {"sweep-incidence", "FROM:TO:STEP"},
                                                          {"reflection", "THETA"},
                                                          {"intersection", "UPPER:LOWER"},
                                                          {"merging", "FIRST:SECOND"}};
    for (const auto& [name, value] : valued)
        options.append(QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(value)));
    for (const auto& [name, value] : VariantOptionNames())
        options.append(QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(value)));
    return options;
}

// Matches any of an option's names, so "h" and "help" find the same entry. The result points into
// `options` and is good only while that list lives unchanged; null means the name is not known.
const QCommandLineOption* FindOption(const QList<QCommandLineOption>& options, const QString& name)
{
    for (const QCommandLineOption& option : options)
        if (option.names().contains(name))
            return &option;
    return nullptr;
}

// Help is registered without a value name, which is what tells it from the table's options.
bool TakesValue(const QCommandLineOption& option) { return !option.valueName().isEmpty(); }

// The message for the first argument the parser refused, as the solver has
// always worded it: "unknown option: --bogus", "--gamma: value missing".
// Walks the arguments as the parser reads them: "--" ends the options; a
// long option takes the next argument as its value unless it has
// "=value"; after a single dash each letter is an option, and one that
// takes a value takes the rest of the word or the next argument.
std::string Refusal(const std::vector<std::string>& args, const QList<QCommandLineOption>& options,
                    const QCommandLineParser& parser)
{
    // `k` is also advanced inside the loop when an option consumes the next argument, so a value
    // such as "-5" after an option is not read as an option itself.
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a == "--")
            break;
        if (a.rfind("--", 0) == 0) {
            // For "--gamma=1.3" the sign is at index 7, so 5 characters from index 2 give "gamma".
            // Without a sign the npos length takes the rest of the word.
            const std::size_t equals = a.find('=');
            const QCommandLineOption* option =
                FindOption(options, Chars(a.substr(2, equals == std::string::npos ? equals : equals - 2)));
            // An option that takes no value is refused with one as if unknown, so "--help=1" gives
            // "unknown option: --help=1".
            if (!option || (!TakesValue(*option) && equals != std::string::npos))
                return "unknown option: " + a;
            // The order of the tests matters: `++k` runs only when a value is awaited from the
            // next argument. With the single argument "--gamma", k goes from 0 to 1, equals the
            // size, and the value is missing.
            if (TakesValue(*option) && equals == std::string::npos && ++k == args.size())
                return a + ": value missing";
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not get here, since it is a positional argument. In "-hq" the h is
            // found and passed over; if q is unknown the message quotes the whole word, not the
            // letter.
            for (std::size_t i = 1; i < a.size(); ++i) {
                const QCommandLineOption* option = FindOption(options, Chars(a.substr(i, 1)));
                if (!option)
                    return "unknown option: " + a;
                if (TakesValue(*option)) {
                    // Only when the option's letter ends the word is the next argument consumed;
                    // otherwise the remaining letters are its value and must not be looked up as
                    // options, hence the break.
                    if (i + 1 == a.size() && ++k == args.size())
                        return a + ": value missing";
                    break;
                }
            }
        }
    }
    return Bytes(parser.errorText());  // the walk and the parser never disagree
}

// The shock interactions print a report each, of one problem, and no
// picture: after the checks of the older reports, so those keep their
// messages.
void CheckInteractionOptions(const SolveOptions& o)
{
    // The order here decides which flag is named when the picture and save options are refused.
    const std::pair<bool, const char*> interactions[] = {{o.ReflectionWedgeAngle.has_value(), "--reflection"},
                                                         {o.IntersectionTurns.has_value(), "--intersection"},
                                                         {o.MergingTurns.has_value(), "--merging"}};
    std::string given;
    int count = 0;
    // `count` grows only for options that are set, because && skips the increment otherwise;
    // `given` keeps the first flag while the count goes on to reveal a second.
    for (const auto& [set, flag] : interactions)
        if (set && count++ == 0)
            given = flag;
    if (count == 0)
        return;
    // Past this test exactly one interaction is set and no sweep or airfoil, so `given` names the
    // only report asked for in the next message.
    if (count > 1 || o.SweepAngle || o.AirfoilIncidence || o.SweepIncidence)
        throw UsageError(
            "--reflection, --intersection, --merging, --sweep-angle, --airfoil and --sweep-incidence "
            "each print a report of their own: give one");
    if (o.BitmapFile || o.PngFile || o.SvgFile || o.SaveFile)
        throw UsageError(given +
                         " reports a shock interaction: --bmp, --png, --svg and --save belong to the wedge's run");
}

}  // namespace

SolveOptions ParseSolveOptions(const std::vector<std::string>& args)
{
    const QList<QCommandLineOption> options = SolveOptionList();
    QCommandLineParser parser;
    parser.addOptions(options);
    // QCommandLineParser takes the first item as the program's name and skips it, so one has to be
    // put in front of the arguments.
    QStringList arguments{QStringLiteral("lambrika-solve")};
    for (const std::string& a : args)
        arguments.append(Chars(a));
    // parse() returns false on an error, where process() would print and exit by itself. Since the
    // whole line is parsed before any value is converted, an unknown option is reported ahead of a
    // bad number typed before it.
    if (!parser.parse(arguments))
        throw UsageError(Refusal(args, options, parser));
    // Nothing is accepted without an option, so a stray word is refused, including one that
    // follows "--".
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("unknown argument: " + Bytes(parser.positionalArguments().constFirst()));

    // The options in the order typed: the first bad value is the one
    // reported, and an option given twice keeps its last value.
    SolveOptions o;
    // Counts how many values of each option are used up. For "--gamma 1.3 --gamma 1.5" the name
    // comes up twice while values() returns both texts each time; the count picks index 0, then 1,
    // so each is checked in its turn and 1.5 stays.
    QHash<QString, qsizetype> taken;
    std::string flowOption;  // --sound-speed or --gamma, when typed
    for (const QString& typed : parser.optionNames()) {
        // The pointer cannot be null here: the parser has accepted the line using this same list,
        // so every name it returns is in it.
        const QCommandLineOption& option = *FindOption(options, typed);
        // The loop goes on after a request for help, so the values of the other options are still
        // converted and a bad one is refused even beside --help.
        if (!TakesValue(option)) {
            o.Help = true;
            continue;
        }
        // Counting under the first name keeps a single count for an option however it was typed;
        // the branches below compare against this name too.
        const QString key = option.names().constFirst();
        const std::string value = Bytes(parser.values(key).at(taken[key]++));
        const std::string name = Bytes(key);
        const std::string flag = "--" + name;
        // The parser accepts "--png=" as an option with an empty value, which would otherwise be
        // stored as a set path.
        if (option.valueName() == QLatin1String("FILE") && value.empty())
            throw UsageError(flag + ": empty file name");
        // Only the first of the two is kept, so with both typed it is the one passed to
        // CheckVariantOptions.
        if ((name == "sound-speed" || name == "gamma") && flowOption.empty())
            flowOption = flag;
        // The converters receive the flag as well as the text so that their errors can name the
        // option. A later repeat simply overwrites the field.
        if (name == "sound-speed")
            o.SoundSpeed = RealOption(flag, value);
        else if (name == "gamma")
            o.Gamma = RealOption(flag, value);
        else if (name == "speed")
            o.FreeStreamSpeed = WholeOption(flag, value);
        else if (name == "angle")
            o.WedgeDegrees = WholeOption(flag, value);
        else if (name == "decimal-separator")
            o.DecimalSeparator = SeparatorOption(flag, value);
        else if (name == "bmp")
            o.BitmapFile = value;
        else if (name == "png")
            o.PngFile = value;
        else if (name == "svg")
            o.SvgFile = value;
        else if (name == "open")
            o.OpenFile = value;
        else if (name == "save")
            o.SaveFile = value;
        else if (name == "sweep-angle")
            o.SweepAngle = ParseAngleSweep(value);
        else if (name == "airfoil")
            o.AirfoilIncidence = RealOption(flag, value);
        else if (name == "sweep-incidence")
            o.SweepIncidence = ParseIncidenceSweep(value);
        else if (name == "reflection")
            o.ReflectionWedgeAngle = RealOption(flag, value);
        else if (name == "intersection")
            o.IntersectionTurns = AnglePairOption(flag, value, "UPPER:LOWER");
        else if (name == "merging")
            o.MergingTurns = AnglePairOption(flag, value, "FIRST:SECOND");
        else
            TakeVariantOption(name, value, o.Variants);
    }
    // This runs before the conditional text below, which relies on at most one of the three being
    // set to name the right flag.
    if ((o.SweepAngle ? 1 : 0) + (o.AirfoilIncidence ? 1 : 0) + (o.SweepIncidence ? 1 : 0) > 1)
        throw UsageError("--sweep-angle, --airfoil and --sweep-incidence each print a report of their own: give one");
    if ((o.AirfoilIncidence || o.SweepIncidence) && (o.BitmapFile || o.PngFile || o.SvgFile || o.SaveFile))
        throw UsageError(std::string(o.AirfoilIncidence ? "--airfoil" : "--sweep-incidence") +
                         " reports the diamond airfoil: --bmp, --png, --svg and --save belong to the wedge's run");
    if (o.SweepAngle && (o.BitmapFile || o.PngFile || o.SvgFile || o.SaveFile))
        throw UsageError("--sweep-angle prints a table of many runs: --bmp, --png, --svg and --save need one run");
    // Comes after the checks above, so a line with both --sweep-angle and --airfoil beside
    // --reflection gets the message about the first two.
    CheckInteractionOptions(o);
    // Lists options that belong to a single run or another report, in the order they are looked up
    // rather than typed: with "--open a --bmp b" the one named is --bmp.
    const std::pair<bool, const char*> singleRun[] = {{o.BitmapFile.has_value(), "--bmp"},
                                                      {o.PngFile.has_value(), "--png"},
                                                      {o.SvgFile.has_value(), "--svg"},
                                                      {o.OpenFile.has_value(), "--open"},
                                                      {o.SaveFile.has_value(), "--save"},
                                                      {o.SweepAngle.has_value(), "--sweep-angle"},
                                                      {o.AirfoilIncidence.has_value(), "--airfoil"},
                                                      {o.SweepIncidence.has_value(), "--sweep-incidence"},
                                                      {o.ReflectionWedgeAngle.has_value(), "--reflection"},
                                                      {o.IntersectionTurns.has_value(), "--intersection"},
                                                      {o.MergingTurns.has_value(), "--merging"}};
    std::string given;
    for (const auto& [set, flag] : singleRun)
        if (set && given.empty())
            given = flag;
    // Called for every command line, with or without variant options; `given` and `flowOption` are
    // empty when nothing of their kind was typed.
    CheckVariantOptions(o.Variants, given, flowOption);
    return o;
}

// The defaults and limits are typed into the text, not taken from the constants, so a change to a
// default or to the option list has to be made here as well.
std::string SolveUsage()
{
    return "usage: lambrika-solve [--sound-speed A] [--gamma G] [--speed V1] [--angle CHI]\n"
           "                      [--decimal-separator C] [--bmp FILE] [--png FILE] [--svg FILE]\n"
           "                      [--open FILE] [--save FILE] [--sweep-angle FROM:TO:STEP]\n"
           "                      [--airfoil ALPHA] [--sweep-incidence FROM:TO:STEP]\n"
           "                      [--reflection THETA] [--intersection UPPER:LOWER]\n"
           "                      [--merging FIRST:SECOND]\n"
           "       lambrika-solve --variants N --seed S [--angle-range FROM:TO] [--speed-range FROM:TO]\n"
           "                      [--sound-speed A] [--gamma G] [--title TEXT] [--worksheet FILE.pdf]\n"
           "                      [--answer-key FILE.pdf] [--answers FILE.csv] [--decimal-separator C]\n"
           "       lambrika-solve --set-code CODE [--title TEXT] [--worksheet FILE.pdf]\n"
           "                      [--answer-key FILE.pdf] [--answers FILE.csv] [--decimal-separator C]\n"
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
           "                         fields when C is a comma)\n"
           "  --airfoil ALPHA        print the diamond airfoil instead: half-angle CHI,\n"
           "                         incidence ALPHA degrees (decimals allowed), faces and\n"
           "                         coefficients by shock-expansion and linear theory\n"
           "  --sweep-incidence FROM:TO:STEP\n"
           "                         print CSV instead: one row per incidence in degrees,\n"
           "                         c_l, c_d, c_m of both theories and L/D (separators as\n"
           "                         for --sweep-angle)\n"
           "  --reflection THETA     print the reflection of a wedge's shock from a wall\n"
           "                         instead: wedge angle THETA degrees (decimals allowed),\n"
           "                         the regime, both criteria, the regular reflection and\n"
           "                         the Mach reflection by three-shock theory\n"
           "  --intersection UPPER:LOWER\n"
           "                         print the crossing of the shocks of two wedges instead,\n"
           "                         turning the stream down by UPPER and up by LOWER degrees\n"
           "  --merging FIRST:SECOND print the merging of the shocks of a wall turning the\n"
           "                         stream by FIRST, then by SECOND degrees, instead\n"
           "  --variants N           make a set of N variants (1 to 500) for a class instead,\n"
           "                         print its set code and write at least one of:\n"
           "  --worksheet FILE       the worksheet, one A4 page per variant (PDF)\n"
           "  --answer-key FILE      the answer key with the program's diagram (PDF)\n"
           "  --answers FILE         the answers table (CSV, separators as --sweep-angle)\n"
           "  --set-code CODE        make the set a code names instead (the code printed on\n"
           "                         its pages), as its --variants, --seed, ranges, A and G did\n"
           "  --seed S               the set's seed, 0 to 999999 (needed with --variants)\n"
           "  --angle-range FROM:TO  wedge angles, whole degrees (default 5:25)\n"
           "  --speed-range FROM:TO  free-stream speeds, whole m/s (default 450:1500)\n"
           "  --title TEXT           the page header (default \"Косой скачок уплотнения\")\n"
           "                         A is a whole number and G has one decimal for a set;\n"
           "                         a set that cannot be made exits with status 2.\n";
}

QJsonValue JsonNumber(double value) { return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null); }

namespace {

// A value the run never set becomes null, which a reader can tell from a real coordinate of 0.
QJsonValue JsonWhole(const std::optional<std::int32_t>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

}  // namespace

QJsonObject SolveReport(const FlowSolution& f, const SolveTrace& trace, const ResultCaptions& captions,
                        const std::optional<std::string>& error, const QJsonObject& moreMembers)
{
    // The floating-point fields go through JsonNumber because a run that failed may leave
    // infinities or NaN in them; the other fields are stored directly.
    const QJsonObject flow{
        {"SoundSpeed", JsonNumber(f.SoundSpeed)},
        {"Gamma", JsonNumber(f.Gamma)},
        {"PolarScaleX", JsonNumber(f.PolarScaleX)},
        {"PolarScaleY", JsonNumber(f.PolarScaleY)},
        {"WedgeAngle", JsonNumber(f.WedgeAngle)},
        {"ShockAngle", JsonNumber(f.ShockAngle)},
        {"PointCx", f.PointCx},
        {"PointCy", f.PointCy},
        {"FreeStreamSpeed", f.FreeStreamSpeed},
        {"BowEndX", f.BowEndX},
        {"BowEndY", f.BowEndY},
        {"BowRadius", f.BowRadius},
        {"ShockDetached", f.ShockDetached},
    };
    QJsonObject texts;
    const std::pair<const char*, const std::optional<std::string>*> named[] = {
        {"Mach", &captions.Mach},
        {"SpeedRatio", &captions.SpeedRatio},
        {"DensityRatio", &captions.DensityRatio},
        {"PressureRatio", &captions.PressureRatio},
        {"TemperatureRatio", &captions.TemperatureRatio},
        {"SoundSpeed", &captions.SoundSpeed},
        {"Gamma", &captions.Gamma},
        {"MaxWedgeAngle", &captions.MaxWedgeAngle}};
    // A caption the run did not make is left out of the object, unlike PointAx, PolarEndX and
    // Error, whose keys stay with null.
    for (const auto& [name, text] : named)
        if (*text)
            texts.insert(QString::fromLatin1(name), QString::fromStdString(**text));
    // Starting from moreMembers and inserting afterwards means that on an equal key the run's own
    // member replaces the extra one.
    QJsonObject report = moreMembers;
    report.insert(QStringLiteral("FlowSolution"), flow);
    report.insert(QStringLiteral("PointAx"), JsonWhole(trace.PointAx));
    report.insert(QStringLiteral("PolarEndX"), JsonWhole(trace.PolarEndX));
    report.insert(QStringLiteral("DetachedScans"), trace.DetachedScans);
    report.insert(QStringLiteral("Captions"), texts);
    report.insert(QStringLiteral("Error"),
                  error ? QJsonValue(QString::fromStdString(*error)) : QJsonValue(QJsonValue::Null));
    return report;
}

// The compact format puts no line break anywhere, so callers that print the report end the line
// themselves.
std::string JsonText(const QJsonObject& report)
{
    return QJsonDocument(report).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace lambrika
