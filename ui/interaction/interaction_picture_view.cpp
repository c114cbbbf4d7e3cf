/*
 * A widget of fixed size that keeps the last image given to it and paints that from its top left
 * corner, or plain white while there is none.
 */
#include "ui/interaction/interaction_picture_view.h"

#include <QPainter>

namespace lambrika {

InteractionPictureView::InteractionPictureView(QSize size, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("interactionPicture"));
    setFixedSize(size);
    // Qt then clears no background before painting, so paintEvent has to cover the widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void InteractionPictureView::setImage(QImage image)
{
    m_image = std::move(image);
    update();
}

void InteractionPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_image.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(QPoint(0, 0), m_image);
}

}  // namespace lambrika
