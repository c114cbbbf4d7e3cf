// Ламбрика: start-up. The application object, with the fonts prepared on a
// second thread meanwhile, then the program: the application title, the
// windows in their order (the main window first, showing the default
// solution), then the event loop until the main window closes. A parameter
// file named on the command line is opened from the running loop.
#include "app/application_start.h"
#include "app/command_line.h"
#include "app/program.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    lambrika::ApplicationStart start(argc, argv);
    lambrika::Program program;
    // argv as the application object left it, without its own options.
    lambrika::OpenFromCommandLine(std::vector<std::string>(argv, argv + argc), program.app().mainWindow(),
                                  program.errors(), std::cerr);
    return QApplication::exec();
}
