// The picture window: a fixed reference figure of the shock-polar
// construction. A click anywhere on it closes it. Also the spare window,
// which exists hidden and is never shown.
#pragma once

#include <QWidget>

namespace lambrika {

class PictureWindow : public QWidget {
    Q_OBJECT

public:
    PictureWindow();
    void windowClicked();
    void pictureClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class SpareWindow : public QWidget {
    Q_OBJECT

public:
    SpareWindow();
};

}  // namespace lambrika
