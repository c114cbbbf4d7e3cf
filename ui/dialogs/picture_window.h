// The picture window: a fixed reference figure of the shock-polar
// construction. A click anywhere on it closes it.
#pragma once

#include <QWidget>

class QLabel;

namespace lambrika {

class PictureWindow : public QWidget {
    Q_OBJECT

public:
    PictureWindow();
    void windowClicked();
    void pictureClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_figure = nullptr;
};

}  // namespace lambrika
