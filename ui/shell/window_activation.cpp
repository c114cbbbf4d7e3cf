#include "ui/shell/window_activation.h"

#include "ui/shell/window_frames.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace lambrika {

void WindowActivation::Track(QWidget* window, std::function<void()> onActivate)
{
    m_handlers[window] = std::move(onActivate);
    window->installEventFilter(this);
}

void WindowActivation::Activate(QWidget* window)
{
    if (window == m_active)
        return;
    m_active = window;
    const auto it = m_handlers.find(window);
    if (it != m_handlers.end() && it->second)
        it->second();
}

void WindowActivation::Deactivate(QWidget* window)
{
    if (window == m_active)
        m_active = nullptr;
}

// The window system reports activations late and passes through the
// intermediate states of a hide-and-show that the program has already
// handled (the main window while the flight window is closed and opened
// again). So a reported activation is acted on only once things have
// settled, and only if the window it settled on is not the program's
// active window already.
void WindowActivation::SettleActivation()
{
    m_settlePending = false;
    QWidget* window = QApplication::activeWindow();
    if (window && m_handlers.count(window) && window->isVisible() && window->isEnabled() && !BlockedByModal(*window))
        Activate(window);
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && BlockedByModal(*static_cast<QWidget*>(watched))) {
        // A window that takes no input passes the keyboard on to the modal
        // window that blocks it, as a window owning a dialog does; the
        // window system may have activated it on a click.
        if (QWidget* modal = QApplication::activeModalWidget())
            QTimer::singleShot(0, modal, [modal] {
                modal->raise();
                modal->activateWindow();
            });
        return false;
    }
    if (event->type() == QEvent::WindowActivate) {
        if (!m_settlePending) {
            m_settlePending = true;
            QTimer::singleShot(kSettleMilliseconds, this, [this] { SettleActivation(); });
        }
    } else if (event->type() == QEvent::Hide && watched == m_active) {
        Deactivate(static_cast<QWidget*>(watched));
    }
    return false;
}

}  // namespace lambrika
