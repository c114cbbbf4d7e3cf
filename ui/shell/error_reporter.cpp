#include "ui/shell/error_reporter.h"

#include "core/errors.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace lambrika {

void ErrorReporter::Report(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, QString::fromStdString(ErrorBoxText(message)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool RunGuarded(ErrorReporter& reporter, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        reporter.Report(e.what());
    }
    return false;
}

}  // namespace lambrika
