/*
 * Paints the diagram by one of two routes: a copy of the bitmap at a device pixel ratio of 1,
 * otherwise a cached redraw. pictureChanged drops that cache, and the next paint rebuilds it.
 */
#include "ui/main/diagram_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace lambrika {

DiagramView::DiagramView(std::function<const QImage&()> image, DrawPicture redraw, QSize size, QWidget* parent)
    : QWidget(parent), m_image(std::move(image)), m_redraw(std::move(redraw))
{
    // Qt then erases no background, so paintEvent has to cover the exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
}

void DiagramView::pictureChanged()
{
    m_sharp = QImage();
    update();
}

void DiagramView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    if (ratio == 1.0 || !m_redraw) {
        // At 100 % the bitmap's own pixels, exactly.
        painter.drawImage(event->rect(), m_image(), event->rect());
        return;
    }
    // Moving to a screen of another ratio, say from 1.5 to 2, also remakes the picture.
    if (m_sharp.isNull() || m_sharp.devicePixelRatio() != ratio)
        m_sharp = SharpPicture(size(), ratio, m_redraw);
    painter.drawImage(QPoint(0, 0), m_sharp);
}

void DiagramView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace lambrika
