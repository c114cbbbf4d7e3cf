#include "ui/main/diagram_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace lambrika {

DiagramView::DiagramView(std::function<const QImage&()> image, QSize size, QWidget* parent)
    : QWidget(parent), m_image(std::move(image))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
}

void DiagramView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image(), event->rect());
}

void DiagramView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace lambrika
