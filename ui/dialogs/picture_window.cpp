/*
 * Shows the image from PolarFigureImage in a fixed-size white window. A left-button release closes
 * it by one of two paths: the event filter for the label, mouseReleaseEvent for the margin around
 * it.
 */
#include "ui/dialogs/picture_window.h"

#include "canvas/polar_figure_image.h"
#include "ui/dialogs/dialog_fonts.h"
#include "ui/shell/window_frames.h"

#include <QLabel>
#include <QMouseEvent>

namespace lambrika {

PictureWindow::PictureWindow()
{
    setObjectName(QStringLiteral("pictureWindow"));
    MakeCloseOnlyWindow(*this);
    KeepTitleBarEmpty(*this);
    setFixedSize(427, 331);
    move(292, 147);
    setFont(DialogFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    m_figure = new QLabel(this);
    m_figure->setObjectName(QStringLiteral("polarFigure"));
    const QPixmap figure = QPixmap::fromImage(PolarFigureImage(devicePixelRatioF()));
    m_figure->setPixmap(figure);
    // Sized in logical pixels: at a ratio of 2, a pixmap 800 pixels wide takes 400 here.
    m_figure->setGeometry(QRect(QPoint(15, 8), figure.deviceIndependentSize().toSize()));
    m_figure->installEventFilter(this);
}

// The window may open on a screen of another scale than the one it was made
// for.
void PictureWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Redrawn only when the ratio differs; the label keeps the geometry set in the constructor.
    if (m_figure->pixmap().devicePixelRatio() != devicePixelRatioF())
        m_figure->setPixmap(QPixmap::fromImage(PolarFigureImage(devicePixelRatioF())));
}

void PictureWindow::windowClicked() { close(); }

void PictureWindow::pictureClicked() { close(); }

void PictureWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        windowClicked();
}

bool PictureWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pictureClicked();
        // Marks the release as handled; otherwise the label could pass it on to this window and
        // windowClicked would run as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lambrika
