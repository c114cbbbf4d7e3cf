// The monkey's window system: mouse, keyboard, wheel, activation and close
// requests delivered the way a platform plugin delivers them, through Qt's
// window-system interface. Qt then applies its own rules exactly as for a
// user: input to a window blocked by a modal dialog is dropped, disabled
// widgets take none, an open popup takes the pointer, keys go to the focus
// window.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWindow>

namespace lambrika::monkey {

class WindowSystem {
public:
    // Event timestamps in milliseconds. The monkey advances its own clock,
    // so whether two clicks make a double click depends on the seed alone.
    void AdvanceClock(int milliseconds) { m_clock += static_cast<ulong>(milliseconds); }

    void Press(QWindow* window, QPoint local, Qt::MouseButton button);
    void Release(QWindow* window, QPoint local, Qt::MouseButton button);
    void Move(QWindow* window, QPoint local);
    void Click(QWindow* window, QPoint local, Qt::MouseButton button);
    // Two clicks a few milliseconds apart on the same spot.
    void DoubleClick(QWindow* window, QPoint local, Qt::MouseButton button);
    void Wheel(QWindow* window, QPoint local, QPoint angleDelta);

    // One key pressed and released; text is what it types (may be empty).
    void Key(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // Each character as its own key press; the characters a keyboard types
    // (one beyond 16 bits as one key).
    void Type(QWindow* window, const QString& text);

    // What a click-to-focus window manager does on a click into a window.
    void Activate(QWindow* window);
    // The title bar's close button.
    void Close(QWindow* window);

    // Delivers what the platform has queued (a window shown activates
    // itself a moment later), so that the next action meets the windows as
    // they have settled, whatever the timing of the event loop.
    void Settle();

    // The buttons held down now (a drag in progress).
    Qt::MouseButtons buttons() const { return m_buttons; }

private:
    void Mouse(QWindow* window, QPoint local, Qt::MouseButton button, QEvent::Type type);

    ulong m_clock = 1000;
    Qt::MouseButtons m_buttons;
};

// The key code a character is typed with, as a keyboard reports it.
int KeyForCharacter(QChar c);

}  // namespace lambrika::monkey
