/*
 * Shows a ready-made image at a fixed size, or plain white until there is one.
 */
#include "ui/airfoil/airfoil_picture_view.h"

#include <QPainter>

namespace lambrika {

AirfoilPictureView::AirfoilPictureView(QSize size, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("airfoilPicture"));
    setFixedSize(size);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AirfoilPictureView::setImage(QImage image)
{
    m_image = std::move(image);
    update();
}

void AirfoilPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_image.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(QPoint(0, 0), m_image);
}

}  // namespace lambrika
