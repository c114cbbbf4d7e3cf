// Ламбрика: start-up. The application title, then the windows in their
// order (the main window first, showing the default solution), then the
// event loop until the main window closes. A parameter file named on the
// command line is opened from the running loop.
#include "app/command_line.h"
#include "app/program.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    lambrika::Program program;
    lambrika::OpenFromCommandLine(QApplication::arguments(), program.app().mainWindow(), program.errors(), std::cerr);
    return QApplication::exec();
}
