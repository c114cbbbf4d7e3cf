/*
 * Binds Escape to the window's close() through a shortcut the window owns.
 */
#include "ui/shell/escape_closes.h"

#include <QShortcut>
#include <QWidget>

namespace lambrika {

void CloseWithEscape(QWidget& window)
{
    // A second one here would make Escape ambiguous, and activated would not fire.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setObjectName(QStringLiteral("closeWithEscape"));
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace lambrika
