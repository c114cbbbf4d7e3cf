// The window "Отражение и пересечение скачков": what an oblique shock meets,
// in the main window's stream (M1 and gamma of the last Apply, its wedge
// angle as the first angle): the reflection from a wall, two shocks of
// opposite families crossing, or two of one family merging, chosen in the
// window with its own second angle. It shows the flow, the hodograph and the
// p-theta diagram of the case, the criteria chart of the reflection, and the
// table of every region; the table is saved as CSV, the picture as PNG or
// SVG. It follows each Apply as the airfoil window does, showing it at once
// while open and otherwise when opened next.
#pragma once

#include "diagram/interaction_view.h"
#include "report/interaction_table.h"
#include "ui/shell/apply_follower.h"
#include "ui/shell/file_dialog.h"
#include "ui/widgets/decimal_field.h"

#include <QWidget>

#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace lambrika {

class ErrorReporter;
class InteractionChart;
class InteractionPictureView;

class InteractionWindow : public QWidget {
    Q_OBJECT

public:
    // decimalSeparator is the locale's, read once at start-up.
    InteractionWindow(ErrorReporter& errors, std::string decimalSeparator);
    ~InteractionWindow() override;

    // The run that has just ended; its wedge angle becomes the first angle.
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

    QComboBox* caseBox() const { return m_case; }
    DecimalField* firstAngleField() const { return m_first; }
    DecimalField* secondAngleField() const { return m_second; }
    QLabel* firstAngleCaption() const { return m_firstCaption; }
    QLabel* secondAngleCaption() const { return m_secondCaption; }
    QTableWidget* regionTable() const { return m_regions; }
    QTableWidget* criteriaTable() const { return m_criteria; }
    QLabel* summary() const { return m_summary; }
    QLabel* pointerValues() const { return m_pointer; }
    InteractionChart* chart() const { return m_chart; }
    // The flow, the hodograph and the p-theta diagram, drawn as one picture.
    InteractionPictureView* picture() const { return m_picture; }
    const InteractionView& view() const { return m_view; }
    // What is shown now.
    const InteractionProblem& problem() const { return m_problem; }
    const InteractionAnswer& answer() const { return m_answer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    InteractionKind Kind() const;
    void CaseChosen();
    void ShowRun(const ApplyOutcome& outcome);
    void ShowTable();
    void ShowPictures();
    InteractionCase PictureCase() const;

    ErrorReporter& m_errors;
    std::string m_separator;
    FileDialogs m_dialogs;
    ApplyFollower m_follower;
    InteractionProblem m_problem;
    InteractionAnswer m_answer;
    InteractionTable m_shown;
    InteractionView m_view;
    // The second angle of each case with two, kept while another case is chosen.
    double m_opposite = 15;
    double m_same = 10;

    QComboBox* m_case = nullptr;
    QLabel* m_firstCaption = nullptr;
    DecimalField* m_first = nullptr;
    QLabel* m_secondCaption = nullptr;
    DecimalField* m_second = nullptr;
    QLabel* m_summary = nullptr;
    InteractionPictureView* m_picture = nullptr;
    InteractionChart* m_chart = nullptr;
    QTableWidget* m_regions = nullptr;
    QTableWidget* m_criteria = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_pointer = nullptr;
    QPushButton* m_saveTable = nullptr;
    QPushButton* m_savePicture = nullptr;
};

}  // namespace lambrika
