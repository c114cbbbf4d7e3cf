// The window "Ромбовидный профиль": the diamond airfoil of the main
// window's problem (M1, gamma, and the wedge angle as the nose half-angle)
// at an incidence of its own, by shock-expansion theory beside linear
// theory: the body and the hodograph, the table of faces and coefficients,
// and the c_y(alpha), c_x(alpha) chart; the table saved as CSV, the picture
// as PNG or SVG. It follows each Apply as the theory window does, showing
// it at once while open and otherwise when opened next.
#pragma once

#include "diagram/airfoil_view.h"
#include "report/airfoil_table.h"
#include "report/graphical_values.h"
#include "ui/shell/apply_follower.h"
#include "ui/shell/file_dialog.h"
#include "ui/widgets/decimal_field.h"

#include <QWidget>

#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

namespace lambrika {

class AirfoilChart;
class AirfoilPictureView;
class ErrorReporter;

class AirfoilWindow : public QWidget {
    Q_OBJECT

public:
    // decimalSeparator is the locale's, read once at start-up.
    AirfoilWindow(ErrorReporter& errors, std::string decimalSeparator);
    ~AirfoilWindow() override;

    // The run that has just ended.
    void applyEnded(ApplyOutcome outcome);
    // The incidence field set as if typed, the picture and tables following.
    void setIncidence(double degrees);

    // "Сохранить таблицу" (CSV) and "Сохранить рисунок" (PNG, or SVG for a
    // name ending in .svg); a file that cannot be written throws a
    // UserError, shown by the wrapper Qt calls.
    void saveTable();
    void savePicture();

    // How the two save dialogs ask for a name; replaceable for tests. Each
    // returns nothing when the user cancels.
    struct FileDialogs {
        AskFileName TableSave;
        AskFileName PictureSave;
    };
    void setFileDialogs(FileDialogs dialogs) { m_dialogs = std::move(dialogs); }

    DecimalField* incidenceField() const { return m_incidence; }
    QTableWidget* faceTable() const { return m_faces; }
    QTableWidget* coefficientTable() const { return m_coefficients; }
    QLabel* summary() const { return m_summary; }
    QLabel* pointerValues() const { return m_pointer; }
    AirfoilChart* chart() const { return m_chart; }
    AirfoilPictureView* picture() const { return m_picture; }
    // What the picture shows now.
    const AirfoilView& view() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowRun(const ApplyOutcome& outcome);
    static QTableWidget* MakeTable(const char* name, int rows, int columns, QWidget* parent);

    ErrorReporter& m_errors;
    std::string m_separator;
    FileDialogs m_dialogs;
    ApplyFollower m_follower;
    AirfoilView m_view;
    AirfoilTable m_shown;

    DecimalField* m_incidence = nullptr;
    QLabel* m_summary = nullptr;
    AirfoilPictureView* m_picture = nullptr;
    AirfoilChart* m_chart = nullptr;
    QTableWidget* m_faces = nullptr;
    QTableWidget* m_coefficients = nullptr;
    QLabel* m_pointer = nullptr;
    QPushButton* m_saveTable = nullptr;
    QPushButton* m_savePicture = nullptr;
};

}  // namespace lambrika
