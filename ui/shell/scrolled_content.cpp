#include "ui/shell/scrolled_content.h"

#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace lambrika {

QScrollArea* PutInScrollArea(QWidget& window, QLayout* content)
{
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("contentScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* inner = new QWidget(area);
    inner->setObjectName(QStringLiteral("scrolledContent"));
    inner->setLayout(content);
    area->setWidget(inner);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // Small enough for a screen of 960 x 540 logical pixels (1920 x 1080 at
    // 200 %), large enough that the window never shrinks to a sliver.
    window.setMinimumSize(360, 240);
    return area;
}

QSize WholeContentSize(const QScrollArea& area, QSize room)
{
    const QWidget* inner = area.widget();
    QSize size =
        inner->sizeHint().expandedTo(inner->minimumSizeHint()) + QSize(2 * area.frameWidth(), 2 * area.frameWidth());
    // Where the content is taller than the room, its scroll bar takes width
    // that would otherwise bring in the other one.
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    if (size.height() > room.height())
        size.rwidth() += bar;
    if (size.width() > room.width())
        size.rheight() += bar;
    return size;
}

}  // namespace lambrika
