#include "ui/shell/error_reporter.h"

#include "core/errors.h"
#include "resources/pictures.h"
#include "ui/shell/window_frames.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

#include <exception>

namespace lambrika {

namespace {
// What a title bar needs besides its text: the window icon and the buttons
// for minimising, maximising and closing, with their padding.
constexpr int kTitleBarFurniture = 160;
}  // namespace

void PrepareErrorBox(QMessageBox& box, const std::string& message)
{
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(kApplicationTitle);
    box.setText(QString::fromStdString(ErrorBoxText(message)));
    box.setStandardButtons(QMessageBox::Ok);
    // A modal box that cannot be minimised: minimised, it would leave the
    // windows it blocks ignoring every click with nothing to show why.
    box.setWindowModality(Qt::ApplicationModal);
    MakeCloseOnlyDialog(box);
    // The toolkit's icon comes at one device pixel per logical pixel only; a
    // finer screen gets the program's drawing of it, the box still critical.
    if (const double ratio = box.devicePixelRatioF(); ratio > 1.0) {
        if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            icon->setPixmap(ErrorIcon(ratio));
    }
    // A message box sizes itself to its text and ignores a minimum width; a
    // spacer across its grid keeps it wide. Title bars use a bold face.
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(kApplicationTitle) * 3 / 2 + kTitleBarFurniture;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

void ErrorReporter::Report(const std::string& message) { ShowBox(message); }

void ErrorReporter::ReportInternalFault(const std::string& what)
{
    ++m_internalFaults;
    m_lastInternalFault = what;
    ShowInternalFault(what);
}

void ErrorReporter::ShowInternalFault(const std::string& what) { ShowBox(InternalFaultText(what)); }

std::string InternalFaultText(const std::string& what) { return "Внутренняя ошибка программы: " + what; }

QWidget* ErrorReporter::boxOwner() const
{
    // Owned by the window the user works in, so the window manager keeps the
    // box above it; with no active window (an error while the program is in
    // the background), by the main window.
    if (m_commandWindow)
        return m_commandWindow.data();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_owner.data();
}

void ErrorReporter::ShowBox(const std::string& message)
{
    QMessageBox box(boxOwner());
    PrepareErrorBox(box, message);
    box.exec();
}

bool RunGuarded(ErrorReporter& reporter, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const UserError& e) {
        reporter.Report(e.what());
    } catch (const std::exception& e) {
        // Nothing the user can mend: shown for what it is, never passed off
        // as a message about the user's input.
        reporter.ReportInternalFault(e.what());
    }
    return false;
}

bool RunGuardedIn(ErrorReporter& reporter, QWidget* window, const std::function<void()>& handler)
{
    const QPointer<QWidget> outer = reporter.m_commandWindow;
    reporter.m_commandWindow = window;
    const bool done = RunGuarded(reporter, handler);
    reporter.m_commandWindow = outer;
    return done;
}

}  // namespace lambrika
