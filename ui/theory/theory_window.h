// The window "Точное решение": the graphical answer of the last Apply
// beside the exact theory, as a table and a theta-beta-M chart, with the
// table saved as CSV and the chart as PNG. It follows the main window: each
// Apply that ends (also with an error) hands it the run, and it shows the
// run at once while it is open, otherwise when it is opened next, so a
// hidden window costs Apply nothing but a copy of the run.
#pragma once

#include "ui/shell/apply_follower.h"
#include "ui/shell/file_dialog.h"
#include "report/graphical_values.h"
#include "report/theory_table.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

namespace lambrika {

class ErrorReporter;
class TheoryChart;

class TheoryWindow : public QWidget {
    Q_OBJECT

public:
    // decimalSeparator is the locale's, read once at start-up.
    TheoryWindow(ErrorReporter& errors, std::string decimalSeparator);
    ~TheoryWindow() override;

    // The window opens beside this one the first time it is shown.
    void placeBeside(const QWidget& mainWindow);

    // The run that has just ended.
    void applyEnded(ApplyOutcome outcome);

    // "Сохранить таблицу" and "Сохранить график"; a file that cannot be
    // written throws a UserError, shown by the wrapper Qt calls.
    void saveTable();
    void saveChart();

    // How the two save dialogs ask for a name; replaceable for tests. Each
    // returns nothing when the user cancels.
    using AskFileName = lambrika::AskFileName;
    struct FileDialogs {
        AskFileName TableSave;  // CSV
        AskFileName ChartSave;  // PNG
    };
    void setFileDialogs(FileDialogs dialogs) { m_dialogs = std::move(dialogs); }

    QTableWidget* table() const { return m_table; }
    QLabel* summary() const { return m_summary; }
    QLabel* pointerValues() const { return m_pointer; }
    TheoryChart* chart() const { return m_chart; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowRun(const ApplyOutcome& outcome);
    void Place();
    void ShowHeaders(const std::array<std::string, kTheoryColumns>& names);

    ErrorReporter& m_errors;
    std::string m_separator;
    FileDialogs m_dialogs;
    ApplyFollower m_follower;
    const QWidget* m_anchor = nullptr;
    bool m_placed = false;
    std::optional<QPoint> m_framePosition;  // where the frame was when last hidden
    TheoryTable m_shown;

    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
    TheoryChart* m_chart = nullptr;
    QLabel* m_pointer = nullptr;
    QPushButton* m_saveTable = nullptr;
    QPushButton* m_saveChart = nullptr;
};

}  // namespace lambrika
