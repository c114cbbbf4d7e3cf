#include "ui/shell/menu_bar_keys.h"

#include <QEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace lambrika {

namespace {

// The application's style, except that the item chosen from the keyboard
// is drawn as the item of an open menu: the menu bar has the focus only in
// keyboard navigation.
class KeyboardSelectionStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem chosen = *item;
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Gives the menu bar its style the first time it takes the focus: making a
// style costs more than the rest of the menu bar, and few users ever need it.
class StyleOnFirstFocus : public QObject {
public:
    explicit StyleOnFirstFocus(QMenuBar& bar) : QObject(&bar), m_bar(bar) { bar.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_bar.removeEventFilter(this);
            auto* style = new KeyboardSelectionStyle;
            style->setParent(&m_bar);
            m_bar.setStyle(style);
        }
        return false;
    }

private:
    QMenuBar& m_bar;
};

}  // namespace

void ReachMenuBarByKeyboard(QMenuBar& bar)
{
    new StyleOnFirstFocus(bar);
    // F10 opens the first menu, as on desktops whose menus it opens.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar.window());
    QObject::connect(f10, &QShortcut::activated, &bar, [&bar] {
        if (!bar.actions().isEmpty() && !bar.activeAction())
            bar.setActiveAction(bar.actions().constFirst());
    });
}

}  // namespace lambrika
