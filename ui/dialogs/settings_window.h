// The settings window "Настройки": the speed of sound, gamma (entered as
// gamma * 10) and the particle count. While it is shown the main window takes
// no input (the window is modal to it); closing it, by "OK" or by the close
// box, takes a and gamma over, gives the main window its input back, runs
// Apply and raises the V1 input's lower bound.
#pragma once

#include "core/records.h"

#include <QWidget>

class QPushButton;

namespace lambrika {

class ErrorReporter;
class IntSpinEdit;
class MainWindowLink;

class TOpt : public QWidget {
    Q_OBJECT

public:
    // Created hidden and disabled, owned by the main window; FormCreate fills
    // the fields from flow.
    TOpt(FlowSolution& flow, MainWindowLink& main, ErrorReporter& errors);

    void FormCreate();
    void BitBtn1Click();
    // Runs on every close; may throw (the Apply it runs), after hiding.
    void FormClose();

    IntSpinEdit* cG1() const { return m_cG1; }
    IntSpinEdit* cc1() const { return m_cc1; }
    IntSpinEdit* SpinEdit1() const { return m_spinEdit1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FlowSolution& m_flow;
    MainWindowLink& m_main;
    ErrorReporter& m_errors;
    IntSpinEdit* m_cG1 = nullptr;
    IntSpinEdit* m_cc1 = nullptr;
    IntSpinEdit* m_spinEdit1 = nullptr;
    QPushButton* m_bitBtn1 = nullptr;
};

}  // namespace lambrika
