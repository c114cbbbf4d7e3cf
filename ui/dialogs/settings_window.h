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

class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    // Created hidden and disabled, owned by the main window, with the fields
    // filled from flow.
    SettingsWindow(FlowSolution& flow, MainWindowLink& main, ErrorReporter& errors);

    void fillFields();  // a and gamma * 10 from the flow record
    void okClicked();   // closes the window
    // Runs on every close: stores a and gamma, runs Apply, raises the lower
    // bound of V1. May throw (the Apply it runs), after hiding.
    void closed();

    IntSpinEdit* gammaField() const { return m_gammaField; }
    IntSpinEdit* soundSpeedField() const { return m_soundSpeedField; }
    IntSpinEdit* particleCountField() const { return m_particleCountField; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FocusOk();

    FlowSolution& m_flow;
    MainWindowLink& m_main;
    ErrorReporter& m_errors;
    IntSpinEdit* m_gammaField = nullptr;
    IntSpinEdit* m_soundSpeedField = nullptr;
    IntSpinEdit* m_particleCountField = nullptr;
    QPushButton* m_okButton = nullptr;
};

}  // namespace lambrika
