// Ламбрика: start-up. The application title, then the windows in their
// order (the main window first, showing the default solution), then the
// event loop until the main window closes. A parameter file named on the
// command line is opened from the running loop.
#include "app/application.h"
#include "app/command_line.h"
#include "resources/pictures.h"
#include "ui/shell/toolkit_language.h"

#include <QApplication>
#include <QLocale>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    // The title names the program where the platform shows an application
    // name; window titles stay the windows' own captions.
    QApplication::setApplicationName(lambrika::kApplicationTitle);
    QApplication::setWindowIcon(lambrika::ProgramIcon());
    lambrika::InstallToolkitTranslation();
    // Ties the windows to the installed desktop entry (its icon and name).
    QApplication::setDesktopFileName(QStringLiteral(LAMBRIKA_DESKTOP_ID));

    lambrika::ErrorReporter errors;
    lambrika::Application app(QLocale::system().decimalPoint().toStdString(), errors);
    lambrika::OpenFromCommandLine(QApplication::arguments(), app.Main(), errors, std::cerr);
    return QApplication::exec();
}
