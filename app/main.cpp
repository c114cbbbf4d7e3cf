// Ламбрика: start-up. The application title, then the windows in their
// order (the main window first, showing the default solution), then the
// event loop until the main window closes.
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    lambrika::Program program;
    return QApplication::exec();
}
