/*
 * Turns each simulated user action into Qt window-system events, mostly delivered synchronously,
 * so the program's handlers have run before the call returns. Pointer actions funnel through Mouse
 * and typed text through Key; both stamp their events from one shared clock. A handler may destroy
 * the target window, so actions of several steps hold it in a QPointer and send nothing more once
 * it is null.
 */
#include "tests/monkey/window_system.h"

#include <QtGui/qpa/qwindowsysteminterface.h>

namespace lambrika::monkey {

namespace {
using Sync = QWindowSystemInterface::SynchronousDelivery;
}  // namespace

void WindowSystem::Mouse(QWindow* window, QPoint local, Qt::MouseButton button, QEvent::Type type)
{
    if (!window)
        return;
    // Every event gets a later time than the one before: from 1000, a double click's four events
    // carry 1001 to 1004.
    ++m_clock;
    const QPointF global = window->mapToGlobal(QPointF(local));
    QWindowSystemInterface::handleMouseEvent<Sync>(window, m_clock, QPointF(local), global, m_buttons, button, type);
}

void WindowSystem::Press(QWindow* window, QPoint local, Qt::MouseButton button)
{
    // Set before sending, because the event reports the buttons as they are after the change.
    m_buttons |= button;
    Mouse(window, local, button, QEvent::MouseButtonPress);
}

void WindowSystem::Release(QWindow* window, QPoint local, Qt::MouseButton button)
{
    // Clears this button alone, so others stay held. It happens even when the window is gone and
    // Mouse sends nothing; otherwise later moves would look like a drag.
    m_buttons &= ~Qt::MouseButtons(button);
    Mouse(window, local, button, QEvent::MouseButtonRelease);
}

void WindowSystem::Move(QWindow* window, QPoint local) { Mouse(window, local, Qt::NoButton, QEvent::MouseMove); }

void WindowSystem::Click(QWindow* window, QPoint local, Qt::MouseButton button)
{
    // The window may close on the press (a popup); keep the release where
    // the window system would send it, to the same window if it still exists.
    const QPointer<QWindow> target(window);
    Press(target, local, button);
    Release(target, local, button);
}

void WindowSystem::DoubleClick(QWindow* window, QPoint local, Qt::MouseButton button)
{
    const QPointer<QWindow> target(window);
    Click(target, local, button);
    Click(target, local, button);
}

void WindowSystem::Wheel(QWindow* window, QPoint local, QPoint angleDelta)
{
    if (!window)
        return;
    const QPointF global = window->mapToGlobal(QPointF(local));
    // The empty QPoint is the pixel delta, leaving the angle delta to describe the scroll. No
    // timestamp is passed, so m_clock stays put.
    QWindowSystemInterface::handleWheelEvent(window, QPointF(local), global, QPoint(), angleDelta);
    // Wheel events are always queued; hand them over now, as the next turn
    // of the event loop would.
    QWindowSystemInterface::flushWindowSystemEvents();
}

void WindowSystem::Key(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (!window)
        return;
    const QPointer<QWindow> target(window);
    ++m_clock;
    QWindowSystemInterface::handleKeyEvent<Sync>(target, m_clock, QEvent::KeyPress, key, modifiers, text);
    // The press may have destroyed the window, as Escape can in a dialog.
    if (!target)
        return;
    ++m_clock;
    QWindowSystemInterface::handleKeyEvent<Sync>(target, m_clock, QEvent::KeyRelease, key, modifiers, text);
}

void WindowSystem::Type(QWindow* window, const QString& text)
{
    const QPointer<QWindow> target(window);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!target)
            return;
        const QChar c = text[i];
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        // A character beyond 16 bits comes as one key with both halves.
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        Key(target, pair ? 0 : KeyForCharacter(c), modifiers, text.mid(i, pair ? 2 : 1));
        // Skips the low half already sent: a pair at index 1 moves i to 2, and the loop goes on at
        // 3.
        i += pair ? 1 : 0;
    }
}

void WindowSystem::Settle() { QWindowSystemInterface::flushWindowSystemEvents(); }

void WindowSystem::Activate(QWindow* window)
{
    if (window)
        QWindowSystemInterface::handleWindowActivated<Sync>(window, Qt::ActiveWindowFocusReason);
}

void WindowSystem::Close(QWindow* window)
{
    if (window)
        QWindowSystemInterface::handleCloseEvent<Sync>(window);
}

int KeyForCharacter(QChar c)
{
    switch (c.unicode()) {
        case u' ':
            return Qt::Key_Space;
        case u'\t':
            return Qt::Key_Tab;
        case u'\r':
        case u'\n':
            return Qt::Key_Return;
        // Both 'a' and 'A' give 0x41, which is Qt::Key_A; the case survives in the event's text.
        default:
            // Printable keys carry the code of their upper-case character.
            return static_cast<int>(c.toUpper().unicode());
    }
}

}  // namespace lambrika::monkey
