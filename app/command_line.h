// The program's own command line: at most one parameter file, opened once
// the program has started. QApplication takes out its own options
// (-platform, -style, ...) before these are read.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

namespace lambrika {

class ErrorReporter;
class MainWindow;

// Written to stderr for a command line the program does not understand.
inline constexpr const char* kUsageLine = "Использование: lambrika [ФАЙЛ.lmb]";

struct CommandLine {
    std::optional<QString> ParameterFile;
    bool Malformed = false;  // more than one file, or an unknown option
};

// arguments as QCoreApplication::arguments() gives them, the program's name
// first; read by QCommandLineParser. An argument that starts with '-' is an
// option unless a file of that name exists; every argument after "--" is a
// file name.
CommandLine ParseCommandLine(const QStringList& arguments);

// Reads the command line. A malformed one writes the usage line to
// diagnostics and opens nothing. A named file is opened as "Открыть" opens
// the file its dialog returns, but from the event loop once it runs, so the
// start-up is complete and a failure shows in the ordinary error box; a
// missing file is such a failure here.
void OpenFromCommandLine(const QStringList& arguments, MainWindow& main, ErrorReporter& errors,
                         std::ostream& diagnostics);

}  // namespace lambrika
