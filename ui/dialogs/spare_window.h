// The spare window "Form4": made with the other windows, kept hidden and
// never shown.
#pragma once

#include <QWidget>

namespace lambrika {

class SpareWindow : public QWidget {
    Q_OBJECT

public:
    SpareWindow();
};

}  // namespace lambrika
