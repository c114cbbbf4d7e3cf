/*
 * Sets up a top-level window without a parent: its title, size, position and font, with no child
 * widgets.
 */
#include "ui/dialogs/spare_window.h"

#include "ui/dialogs/dialog_fonts.h"

namespace lambrika {

SpareWindow::SpareWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("spareWindow"));
    setWindowTitle(QStringLiteral("Form4"));
    resize(696, 480);
    move(192, 114);
    setFont(DialogFont());
}

}  // namespace lambrika
