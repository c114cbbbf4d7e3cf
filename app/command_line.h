// The program's own command line: at most one parameter file, opened once
// the program has started. QApplication takes out its own options
// (-platform, -style, ...) before these are read.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lambrika {

class ErrorReporter;
class MainWindow;

// Written to stderr for a command line the program does not understand.
inline constexpr const char* kUsageLine = "Использование: lambrika [ФАЙЛ.lmb]";

struct CommandLine {
    std::optional<std::string> ParameterFile;  // the name's bytes as given
    bool Malformed = false;                    // more than one file, or an unknown option
};

// arguments as main's argv holds them once the application object has taken
// out its own, the program's name first; read by QCommandLineParser. An
// argument that starts with '-' is an option unless a file of that name
// exists; every argument after "--" is a file name. A file name comes back
// byte for byte, also one that is not UTF-8 (QCoreApplication::arguments()
// would have replaced such bytes).
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Reads the command line. A malformed one writes the usage line to
// diagnostics and opens nothing. A named file is opened as "Открыть" opens
// the file its dialog returns, but from the event loop once it runs, so the
// start-up is complete and a failure shows in the ordinary error box; a
// missing file is such a failure here.
void OpenFromCommandLine(const std::vector<std::string>& arguments, MainWindow& main, ErrorReporter& errors,
                         std::ostream& diagnostics);

}  // namespace lambrika
