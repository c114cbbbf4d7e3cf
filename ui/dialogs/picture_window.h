// The picture window: a fixed reference figure of the shock-polar
// construction. A click anywhere on it closes it. Also the spare window,
// which exists hidden and is never shown.
#pragma once

#include <QWidget>

namespace lambrika {

class TForm5 : public QWidget {
    Q_OBJECT

public:
    TForm5();
    void FormClick();
    void Image11Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TForm4 : public QWidget {
    Q_OBJECT

public:
    TForm4();
};

}  // namespace lambrika
