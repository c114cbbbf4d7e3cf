// A read-only table that the keyboard user reaches as one Tab stop: Tab
// leaves it rather than walking its cells, and while it has the focus a
// focus frame runs round the whole table in the style's own way (no cell
// stands out as the current one, so without it nothing would show).
#pragma once

#include <QTableWidget>

namespace lambrika {

class FocusFramedTable : public QTableWidget {
    Q_OBJECT

public:
    FocusFramedTable(int rows, int columns, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace lambrika
