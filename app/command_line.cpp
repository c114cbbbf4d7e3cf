#include "app/command_line.h"

#include "ui/main/main_window.h"
#include "ui/shell/error_reporter.h"

#include <QFileInfo>
#include <QTimer>

#include <string>

namespace lambrika {

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QStringList files;
    bool unknownOption = false;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // A file of the current folder may itself be named "-…".
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && !QFileInfo::exists(argument)) {
            unknownOption = true;
            continue;
        }
        files.append(argument);
    }
    CommandLine line;
    if (unknownOption || files.size() > 1)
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
    QTimer::singleShot(0, &main, [&main, &errors, path] {
        RunGuarded(errors, [&main, &path] { main.openParameterFile(path); });
    });
}

}  // namespace lambrika
