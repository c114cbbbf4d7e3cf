// The standard error box: an error that leaves a handler the toolkit
// invoked is shown in a critical message box titled with the application
// title, and the program goes on. Handlers are wrapped once, at the
// outermost call from Qt, so an exception never unwinds through Qt code.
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
    // Shows the message (a period is added after a letter or digit).
    virtual void Report(const std::string& message);

    // The window that owns a box when no window of the program is active.
    void setOwner(QWidget* window) { m_owner = window; }

private:
    QPointer<QWidget> m_owner;
};

// The box Report shows: critical icon, OK button, the application title,
// modal, with a close box as its only title-bar button, and wide enough that a window manager's title bar shows that
// title whole however short the message.
void PrepareErrorBox(QMessageBox& box, const std::string& message);

// Runs a handler; a lambrika::UserError or other std::exception leaving it
// is reported. Returns false when the handler stopped with an error.
bool RunGuarded(ErrorReporter& reporter, const std::function<void()>& handler);

}  // namespace lambrika
