#include "ui/dialogs/picture_window.h"

#include "ui/dialogs/polar_figure.h"
#include "ui/dialogs/dialog_fonts.h"
#include "ui/shell/window_frames.h"

#include <QLabel>
#include <QMouseEvent>

namespace lambrika {

TForm5::TForm5()
{
    setObjectName(QStringLiteral("Form5"));
    MakeCloseOnlyWindow(*this);
    KeepTitleBarEmpty(*this);
    setFixedSize(427, 331);
    move(292, 147);
    setFont(DialogFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image11"));
    const QPixmap figure = PolarConstructionFigure();
    image->setPixmap(figure);
    image->setGeometry(QRect(QPoint(15, 8), figure.size()));
    image->installEventFilter(this);
}

void TForm5::FormClick()
{
    close();
}

void TForm5::Image11Click()
{
    close();
}

void TForm5::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FormClick();
}

bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image11Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TForm4::TForm4() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Form4"));
    resize(696, 480);
    move(192, 114);
    setFont(DialogFont());
}

}  // namespace lambrika
