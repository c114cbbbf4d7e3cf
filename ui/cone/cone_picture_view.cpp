/*
 * Paints the image last given to setImage from the top-left corner, or plain white while it is
 * null.
 */
#include "ui/cone/cone_picture_view.h"

#include <QPainter>

namespace lambrika {

ConePictureView::ConePictureView(const QString& name, QSize size, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setFixedSize(size);
    // Qt then skips erasing the background, which is why paintEvent fills with white itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ConePictureView::setImage(QImage image)
{
    m_image = std::move(image);
    update();
}

void ConePictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_image.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(QPoint(0, 0), m_image);
}

}  // namespace lambrika
