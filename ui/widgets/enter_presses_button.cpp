/*
 * An event filter, owned by the button it watches, turns an unmodified Enter or Return into a
 * click and consumes the key.
 */
#include "ui/widgets/enter_presses_button.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace lambrika {

namespace {

class EnterPressesButton : public QObject {
public:
    explicit EnterPressesButton(QAbstractButton& button) : QObject(&button), m_button(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter arrives with KeypadModifier set, so that bit is ignored; Ctrl+Enter passes
        // through.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Holding the key clicks once; its repeats are still consumed.
        if (!key->isAutoRepeat() && m_button.isEnabled())
            m_button.click();
        return true;
    }

private:
    QAbstractButton& m_button;
};

}  // namespace

void PressOnEnter(QAbstractButton& button) { button.installEventFilter(new EnterPressesButton(button)); }

}  // namespace lambrika
