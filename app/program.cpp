#include "app/program.h"

#include "resources/pictures.h"
#include "ui/main/main_window.h"
#include "ui/shell/toolkit_language.h"

#include <QApplication>
#include <QLocale>

namespace lambrika {

Program::Program()
{
    // The title names the program where the platform shows an application
    // name; window titles stay the windows' own captions.
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setWindowIcon(ProgramIcon());
    InstallToolkitTranslation();
    // The menu stays in the window, as everywhere; asking the session for a
    // global menu bar first costs a round trip at every start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Ties the windows to the installed desktop entry (its icon and name).
    QApplication::setDesktopFileName(QStringLiteral(LAMBRIKA_DESKTOP_ID));
    m_app = std::make_unique<Application>(QLocale::system().decimalPoint().toStdString(), m_errors);
    m_errors.setOwner(&m_app->mainWindow());
}

Program::~Program() = default;

}  // namespace lambrika
