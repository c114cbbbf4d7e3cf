// How the monkey's log names what it acts on: windows and controls by
// their object names where they have one, points, buttons, and where a
// control's centre lies in its window.
#pragma once

#include <QPoint>
#include <QString>

#include <string>

class QWidget;

namespace lambrika::monkey {

std::string Text(const QString& s);
// The start of a text that may be long (a box quoting a pasted text).
std::string Clipped(const QString& s);
// The object name, or the class where there is none.
std::string NameOf(const QWidget* w);
// A window, a message box with its text or a menu with its title.
std::string WindowName(const QWidget* window);
std::string At(QPoint p);
std::string ButtonName(Qt::MouseButton b);
// What lies under a point of a window.
std::string Under(const QWidget* window, QPoint p);
// The centre of a control, in its window's coordinates.
QPoint CentreIn(const QWidget* control);

}  // namespace lambrika::monkey
