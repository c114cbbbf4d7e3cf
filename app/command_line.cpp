#include "app/command_line.h"

#include "ui/main/main_window.h"
#include "ui/shell/error_reporter.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <string>

namespace lambrika {

CommandLine ParseCommandLine(const QStringList& arguments)
{
    // A file of the current folder may itself be named "-…": such a name
    // goes behind the "--" that ends the options, where the parser takes
    // every argument as a file name. A lone "-" (standard input to other
    // programs) that names no file is no file here either.
    QStringList parsed = arguments.mid(0, 1);
    QStringList namedLikeOptions;
    bool loneDash = false;
    qsizetype i = 1;
    for (; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1Char('-')) && QFileInfo::exists(argument)) {
            namedLikeOptions.append(argument);
        } else {
            loneDash = loneDash || argument == QLatin1String("-");
            parsed.append(argument);
        }
    }
    parsed.append(i < arguments.size() ? arguments.mid(i) : QStringList{QStringLiteral("--")});
    parsed.append(namedLikeOptions);

    // The program has no options of its own: every option is unknown.
    QCommandLineParser parser;
    const bool understood = parser.parse(parsed);
    const QStringList files = parser.positionalArguments();
    CommandLine line;
    if (!understood || loneDash || files.size() > 1)
        line.Malformed = true;
    else if (files.size() == 1)
        line.ParameterFile = files.constFirst();
    return line;
}

void OpenFromCommandLine(const QStringList& arguments, MainWindow& main, ErrorReporter& errors,
                         std::ostream& diagnostics)
{
    const CommandLine line = ParseCommandLine(arguments);
    if (line.Malformed) {
        // One write, so a reader never sees the line without its end.
        diagnostics << (std::string(kUsageLine) + "\n") << std::flush;
        return;
    }
    if (!line.ParameterFile)
        return;
    const QString path = *line.ParameterFile;
    QTimer::singleShot(
        0, &main, [&main, &errors, path] { RunGuarded(errors, [&main, &path] { main.openParameterFile(path); }); });
}

}  // namespace lambrika
