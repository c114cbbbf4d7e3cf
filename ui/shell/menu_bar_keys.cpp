#include "ui/shell/menu_bar_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace lambrika {

namespace {

// A command of the menu bar itself (no menu of its own) chosen while no
// menu is open and the bar has not the focus: where an arrow from an open
// menu leaves the keyboard user. Toolkit keys then go to the window's focus,
// so the bar is walked by KeyboardWalk below.
bool StandsOnCommand(const QMenuBar& bar)
{
    const QAction* item = bar.activeAction();
    return item && !item->menu() && !bar.hasFocus() && !bar.underMouse() && !QApplication::activePopupWidget();
}

// The application's style, except that the item chosen from the keyboard
// is drawn as the item of an open menu: the menu bar has the focus only in
// keyboard navigation.
class KeyboardSelectionStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const auto* bar = qobject_cast<const QMenuBar*>(widget);
        if (element == CE_MenuBarItem && item && bar && (bar->hasFocus() || StandsOnCommand(*bar)) &&
            (item->state & State_Selected)) {
            QStyleOptionMenuItem chosen = *item;
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Gives the menu bar its style the first time it is used from the keyboard:
// making a style costs more than the rest of the menu bar, and few users
// ever need it.
void UseKeyboardSelectionStyle(QMenuBar& bar)
{
    if (dynamic_cast<KeyboardSelectionStyle*>(bar.style()))
        return;
    auto* style = new KeyboardSelectionStyle;
    style->setParent(&bar);
    bar.setStyle(style);
}

class StyleOnFirstFocus : public QObject {
public:
    explicit StyleOnFirstFocus(QMenuBar& bar) : QObject(&bar), m_bar(bar) { bar.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_bar.removeEventFilter(this);
            UseKeyboardSelectionStyle(m_bar);
        }
        return false;
    }

private:
    QMenuBar& m_bar;
};

// Left and Right go on along the bar from a command, Enter runs it and
// Escape leaves the bar, as they do from an item whose menu is open.
class KeyboardWalk : public QObject {
public:
    explicit KeyboardWalk(QMenuBar& bar) : QObject(&bar), m_bar(bar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !StandsOnCommand(m_bar) ||
            QApplication::activeWindow() != m_bar.window())
            return false;
        QAction* item = m_bar.activeAction();
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Left:
                Move(item, -1);
                return true;
            case Qt::Key_Right:
                Move(item, +1);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                m_bar.setActiveAction(nullptr);
                item->trigger();
                return true;
            case Qt::Key_Escape:
                m_bar.setActiveAction(nullptr);
                return true;
            default:
                return false;
        }
    }

private:
    // The next item that can be chosen, round the end of the bar; an item
    // with a menu opens it.
    void Move(QAction* from, int step)
    {
        const QList<QAction*> items = m_bar.actions();
        const auto count = items.size();
        qsizetype at = items.indexOf(from);
        for (qsizetype tried = 0; tried < count; ++tried) {
            at = (at + step + count) % count;
            QAction* next = items.at(at);
            if (next->isVisible() && next->isEnabled() && !next->isSeparator()) {
                m_bar.setActiveAction(next);
                m_bar.update();
                return;
            }
        }
    }

    QMenuBar& m_bar;
};

}  // namespace

void ReachMenuBarByKeyboard(QMenuBar& bar)
{
    new StyleOnFirstFocus(bar);
    new KeyboardWalk(bar);
    // F10 opens the first menu, as on desktops whose menus it opens.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar.window());
    QObject::connect(f10, &QShortcut::activated, &bar, [&bar] {
        if (bar.actions().isEmpty() || bar.activeAction())
            return;
        UseKeyboardSelectionStyle(bar);
        bar.setActiveAction(bar.actions().constFirst());
    });
}

}  // namespace lambrika
