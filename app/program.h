// What the program does between the toolkit's application object and its
// event loop: its name and icon, the toolkit's own texts in Russian, the
// desktop entry it belongs to, the standard error box and the window set
// (the main window shows itself with the default solution). main() and the
// monkey driver start the program through this one path.
#pragma once

#include "app/application.h"
#include "ui/shell/error_reporter.h"

#include <memory>

namespace lambrika {

class Program {
public:
    // Needs the QApplication; reads the locale's decimal separator once.
    Program();
    ~Program();

    Application& app() { return *m_app; }
    ErrorReporter& errors() { return m_errors; }

private:
    ErrorReporter m_errors;
    std::unique_ptr<Application> m_app;
};

}  // namespace lambrika
