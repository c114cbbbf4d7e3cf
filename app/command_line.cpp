#include "app/command_line.h"

#include "ui/main/main_window.h"
#include "ui/shell/error_reporter.h"

#include "io/file_access.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <string>

namespace lambrika {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    // Each byte as one character and back: the parser sees the options'
    // ASCII as it is, and a name comes back exactly as given.
    auto chars = [](const std::string& bytes) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    // A file of the current folder may itself be named "-…": such a name
    // goes behind the "--" that ends the options, where the parser takes
    // every argument as a file name. A lone "-" (standard input to other
    // programs) that names no file is no file here either.
    QStringList parsed;
    if (!arguments.empty())
        parsed.append(chars(arguments.front()));
    QStringList namedLikeOptions;
    bool loneDash = false;
    std::size_t i = 1;
    for (; i < arguments.size() && arguments[i] != "--"; ++i) {
        const std::string& argument = arguments[i];
        if (argument.rfind('-', 0) == 0 && FileExists(argument)) {
            namedLikeOptions.append(chars(argument));
        } else {
            loneDash = loneDash || argument == "-";
            parsed.append(chars(argument));
        }
    }
    if (i == arguments.size())
        parsed.append(QStringLiteral("--"));
    for (; i < arguments.size(); ++i)
        parsed.append(chars(arguments[i]));
    parsed.append(namedLikeOptions);

    // The program has no options of its own: every option is unknown.
    QCommandLineParser parser;
    const bool understood = parser.parse(parsed);
    const QStringList files = parser.positionalArguments();
    CommandLine line;
    if (!understood || loneDash || files.size() > 1)
        line.Malformed = true;
    else if (files.size() == 1)
        line.ParameterFile = files.constFirst().toLatin1().toStdString();
    return line;
}

void OpenFromCommandLine(const std::vector<std::string>& arguments, MainWindow& main, ErrorReporter& errors,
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
    const std::string path = *line.ParameterFile;
    QTimer::singleShot(
        0, &main, [&main, &errors, path] { RunGuarded(errors, [&main, &path] { main.openParameterFile(path); }); });
}

}  // namespace lambrika
