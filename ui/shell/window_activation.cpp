#include "ui/shell/window_activation.h"

#include <QEvent>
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

bool WindowActivation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isVisible() && window->isEnabled())
            Activate(window);
    } else if (event->type() == QEvent::Hide && watched == m_active) {
        Deactivate(static_cast<QWidget*>(watched));
    }
    return false;
}

}  // namespace lambrika
