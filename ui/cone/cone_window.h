// The window "Конус в сверхзвуковом потоке": the circular cone of the main
// window's problem (M1, gamma, and the wedge angle as the cone's half-angle,
// which the window's own field may change until the next Apply) by the
// Taylor-Maccoll flow, beside the wedge of the same half-angle: the flow
// and the hodograph, the shock angle chart, the table; the table saved as
// CSV, the picture as PNG or SVG. It follows each Apply as the airfoil
// window does, showing it at once while open and otherwise when opened next.
#pragma once

#include "core/conical_flow.h"
#include "diagram/cone_view.h"
#include "report/cone_table.h"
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

class ConeChart;
class ConePictureView;
class ErrorReporter;

// Half-angles the window's field holds, degrees: those Apply takes as the
// wedge angle, so that an angle with no cone is still shown and said.
inline constexpr double kLeastConeAngle = 0;
inline constexpr double kGreatestConeAngle = 180;

class ConeWindow : public QWidget {
    Q_OBJECT

public:
    // decimalSeparator is the locale's, read once at start-up.
    ConeWindow(ErrorReporter& errors, std::string decimalSeparator);
    ~ConeWindow() override;

    // The run that has just ended; its wedge angle becomes the half-angle.
    void applyEnded(ApplyOutcome outcome);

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

    DecimalField* coneAngleField() const { return m_coneAngle; }
    QTableWidget* table() const { return m_table; }
    QLabel* summary() const { return m_summary; }
    QLabel* pointerValues() const { return m_pointer; }
    ConeChart* chart() const { return m_chart; }
    ConePictureView* picture() const { return m_picture; }
    // What the window shows now: the problem, its answer.
    const ConeView& view() const { return m_view; }
    const ConeProblem& problem() const { return m_view.Problem; }
    const ConeAnswer& answer() const { return m_view.Answer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The table's columns: the section, the value, then the cone and the wedge.
    enum { kSectionColumn, kValueColumn, kTableColumns = kValueColumn + 1 + kConeColumns };
    // The chart stands under the picture's flow, as high as the table.
    static constexpr int kChartHeight = 340;

    void ShowRun(const ApplyOutcome& outcome);
    static QTableWidget* MakeTable(QWidget* parent);
    void FillTable();

    ErrorReporter& m_errors;
    std::string m_separator;
    FileDialogs m_dialogs;
    ApplyFollower m_follower;
    ConeView m_view;
    ConeTable m_shown;

    DecimalField* m_coneAngle = nullptr;
    QLabel* m_summary = nullptr;
    ConePictureView* m_picture = nullptr;
    ConeChart* m_chart = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_pointer = nullptr;
    QPushButton* m_saveTable = nullptr;
    QPushButton* m_savePicture = nullptr;
};

}  // namespace lambrika
