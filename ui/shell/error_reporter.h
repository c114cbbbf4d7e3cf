// The standard error box: a UserError that leaves a handler the toolkit
// invoked is shown in a critical message box titled with the application
// title, and the program goes on. Any other exception is a fault of the
// program, not of what the user did: it is shown in a box that says so and
// counted, so that the tests and the monkey fail on it. Handlers are wrapped
// once, at the outermost call from Qt, so an exception never unwinds through
// Qt code.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QMessageBox;

namespace lambrika {

inline const QString kApplicationTitle = QStringLiteral("Вельтраск");

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // Shows a user error's message (a period is added after a letter or
    // digit).
    virtual void Report(const std::string& message);
    // An exception that is no UserError: counted, then shown.
    void ReportInternalFault(const std::string& what);
    // The internal faults reported so far; a run without fault has none.
    int internalFaults() const { return m_internalFaults; }
    // The what() of the last of them.
    const std::string& lastInternalFault() const { return m_lastInternalFault; }

    // The window that owns a box when no window of the program is active.
    void setOwner(QWidget* window) { m_owner = window; }
    // The window a box shown now would belong to: the window whose command
    // is running (RunGuardedIn), else the active window, else the owner.
    QWidget* boxOwner() const;

protected:
    // Shows the internal-fault box (InternalFaultText of what).
    virtual void ShowInternalFault(const std::string& what);

private:
    void ShowBox(const std::string& message);

    friend bool RunGuardedIn(ErrorReporter& reporter, QWidget* window, const std::function<void()>& handler);

    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_commandWindow;
    int m_internalFaults = 0;
    std::string m_lastInternalFault;
};

// What the internal-fault box says, in the error box's own box.
std::string InternalFaultText(const std::string& what);

// The box Report shows: critical icon, OK button, the application title,
// modal, with a close box as its only title-bar button, and wide enough that a window manager's title bar shows that
// title whole however short the message.
void PrepareErrorBox(QMessageBox& box, const std::string& message);

// Runs a handler; a lambrika::UserError leaving it (a FloatError among them)
// is reported, any other std::exception reported as an internal fault.
// Returns false when the handler stopped with an error.
bool RunGuarded(ErrorReporter& reporter, const std::function<void()>& handler);

// RunGuarded for a command of `window`: its error box belongs to that window
// even when a file dialog's closing has left another one active.
bool RunGuardedIn(ErrorReporter& reporter, QWidget* window, const std::function<void()>& handler);

}  // namespace lambrika
