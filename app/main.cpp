// Ламбрика: start-up. The application title, then the windows in their
// order (the main window first, showing the default solution), then the
// event loop until the main window closes.
#include "app/application.h"
#include "resources/pictures.h"
#include "ui/shell/toolkit_language.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    // The title names the program where the platform shows an application
    // name; window titles stay the windows' own captions.
    QApplication::setApplicationName(lambrika::kApplicationTitle);
    QApplication::setWindowIcon(lambrika::ProgramIcon());
    lambrika::InstallToolkitTranslation();

    lambrika::ErrorReporter errors;
    lambrika::Application app(QLocale::system().decimalPoint().toStdString(), errors);
    return QApplication::exec();
}
