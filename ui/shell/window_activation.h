// Which window of the program is its active window, and the activation
// handlers that run when that changes. A window's handler runs when it
// becomes the program's active window coming from another of its windows
// (or for the first time) — not when the user returns from another program
// to the same window. Window-system activation arrives asynchronously and
// not at all on some platforms, so code that shows a window and needs its
// activation now calls Activate() and the handler runs at once; the
// window-system events that follow are checked once they have settled, and
// are a change only if they end on another window.
#pragma once

#include <QObject>

#include <functional>
#include <map>

class QWidget;

namespace lambrika {

class WindowActivation : public QObject {
public:
    // Registers a top-level window of the program and the handler for its
    // activation (none for a window without one). Every window of the
    // program is registered: coming back from any of them is a change.
    void Track(QWidget* window, std::function<void()> onActivate = {});

    // Makes the window the program's active window now, running its handler
    // when that is a change.
    void Activate(QWidget* window);

    // Forgets the active window, as hiding it does: the next activation of
    // any window is a change.
    void Deactivate(QWidget* window);

    QWidget* active() const { return m_active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kSettleMilliseconds = 50;
    void SettleActivation();

    std::map<QWidget*, std::function<void()>> m_handlers;
    bool m_settlePending = false;
    QWidget* m_active = nullptr;
};

}  // namespace lambrika
