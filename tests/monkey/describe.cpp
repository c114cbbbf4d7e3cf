/*
 * Turns Qt widgets, points and buttons into short strings for log lines, keeping no state and only
 * reading what it is given. WindowName tries the more telling kinds of window first and falls back
 * to NameOf, which Under also uses for the child it finds.
 */
#include "tests/monkey/describe.h"

#include "tests/monkey/action_log.h"

#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace lambrika::monkey {

std::string Text(const QString& s) { return s.toStdString(); }

std::string Clipped(const QString& s)
{
    // Counted in UTF-16 units: a text of 160 comes back whole, one of 161 loses its last unit and
    // gains the ellipsis.
    constexpr qsizetype kShown = 160;
    return Text(s.left(kShown)) + (s.size() > kShown ? "…" : "");
}

std::string NameOf(const QWidget* w)
{
    if (!w)
        return "nothing";
    if (!w->objectName().isEmpty())
        return Text(w->objectName());
    return w->metaObject()->className();
}

std::string WindowName(const QWidget* window)
{
    // A null window fails both casts and ends as NameOf's "nothing".
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        return "message box \"" + Clipped(box->text()) + "\"";
    if (const auto* menu = qobject_cast<const QMenu*>(window))
        return "menu \"" + Text(menu->title()) + "\"";
    return NameOf(window);
}

std::string At(QPoint p) { return "(" + Decimal(p.x()) + "," + Decimal(p.y()) + ")"; }

std::string ButtonName(Qt::MouseButton b)
{
    switch (b) {
        case Qt::LeftButton:
            return "left";
        case Qt::RightButton:
            return "right";
        default:
            return "middle";
    }
}

std::string Under(const QWidget* window, QPoint p)
{
    const QWidget* child = window->childAt(p);
    return child ? NameOf(child) : "its background";
}

// In whole pixels: a 100 by 20 control gives (49, 9) before mapping.
QPoint CentreIn(const QWidget* control) { return control->mapTo(control->window(), control->rect().center()); }

}  // namespace lambrika::monkey
