// The window "Варианты": a set of variants for a class defined field by
// field, its worksheet, answer key and answers table saved through the
// usual dialogs, a student's answers checked against the key, and a
// variant's solution shown in the main window. The set, the files and the
// checking are the core's and the canvas's; this window only collects the
// fields and shows the verdicts.
#pragma once

#include "core/answer_check.h"
#include "core/typed_set.h"
#include "core/variant_set.h"
#include "report/graphical_values.h"
#include "ui/shell/file_dialog.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QAbstractSpinBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lambrika {

class DecimalField;
class TypedCheckGroup;
class ErrorReporter;
class MainWindowLink;
struct FlowSolution;

class VariantsWindow : public QWidget {
    Q_OBJECT

public:
    // a and gamma follow `flow` (the settings) when the window opens and
    // after every Apply, until the teacher sets them in the window; `main`
    // shows a variant's solution.
    VariantsWindow(const FlowSolution& flow, MainWindowLink& main, ErrorReporter& errors);
    ~VariantsWindow() override;

    // The problem the set is of: "Клин" or one of the other kinds.
    ProblemType problemType() const;
    // The set the fields define (not yet checked): the wedge's, and for the
    // other kinds theirs.
    SetDefinition definition() const;
    TypedSetDefinition typedDefinition() const;
    // The page header typed, UTF-8.
    std::string header() const;

    // Handlers; each may throw a UserError (a refused set, a file that
    // cannot be written), shown by the wrapper Qt calls.
    void newSeed();        // "Новое зерно"
    void saveWorksheet();  // "Сохранить задания"
    void saveAnswerKey();  // "Сохранить ответы"
    void saveTable();      // "Сохранить таблицу"
    void saveMoodle();     // "Сохранить для Moodle", with the checking's tolerances
    void openSetCode();    // "Открыть по коду"
    void checkAnswers();   // "Проверить"
    void clearAnswers();   // "Очистить"
    void showSolution();   // "Показать решение"

    // An Apply has ended: the settings may hold another a or gamma.
    void applyEnded(const ApplyOutcome& outcome);

    // How the save dialogs ask for a name; replaceable for tests.
    struct FileDialogs {
        AskFileName WorksheetSave;  // PDF
        AskFileName AnswerKeySave;  // PDF
        AskFileName TableSave;      // CSV
        AskFileName MoodleSave;     // Moodle XML
    };
    void setFileDialogs(FileDialogs dialogs) { m_dialogs = std::move(dialogs); }

    // How a variant of another problem is shown in its own window: its
    // problem, its given values in their units and the set's gamma.
    using ShowTypedVariant = std::function<void(ProblemType, const std::vector<long double>& given, double gamma)>;
    void setTypedVariantShower(ShowTypedVariant show) { m_showTyped = std::move(show); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* BuildSetControls();
    QGroupBox* BuildCheckControls();
    void ShowSetCode();
    void ClearVerdicts();
    void FollowSettings();
    void GrowForWrappedLines();
    // The set and the variant the checking fields name: the code typed, or
    // the fields' set when it is empty.
    SetDefinition CheckedDefinition() const;
    CheckTolerances Tolerances() const;
    Variant CheckedVariant(const SetDefinition& definition) const;
    void Guarded(const std::function<void()>& handler);
    void AddKindRanges(QGroupBox* group, QFormLayout* form);
    void ShowProblemFields();
    TypedCheckGroup* CurrentTypedCheck() const;

    const FlowSolution& m_flow;
    MainWindowLink& m_main;
    ErrorReporter& m_errors;
    FileDialogs m_dialogs;
    ShowTypedVariant m_showTyped;

    QComboBox* m_problemField = nullptr;
    QFormLayout* m_setForm = nullptr;
    std::vector<int> m_wedgeRows;  // the wedge's own rows of the set's form
    // Each other kind's ranges: a field pair per given quantity (a QSpinBox
    // for whole units, a DecimalField for tenths) and their rows.
    struct KindFields {
        ProblemType Type;
        std::vector<std::pair<QAbstractSpinBox*, QAbstractSpinBox*>> Ranges;
        std::vector<int> Rows;
    };
    std::vector<KindFields> m_kindFields;
    QGroupBox* m_wedgeCheckGroup = nullptr;
    std::vector<TypedCheckGroup*> m_typedCheckGroups;
    QString m_headerDefault;  // the header the current problem starts with
    QSpinBox* m_countField = nullptr;
    QSpinBox* m_seedField = nullptr;
    QSpinBox* m_angleFromField = nullptr;
    QSpinBox* m_angleToField = nullptr;
    QSpinBox* m_speedFromField = nullptr;
    QSpinBox* m_speedToField = nullptr;
    QSpinBox* m_soundSpeedField = nullptr;
    DecimalField* m_gammaField = nullptr;
    QLineEdit* m_headerField = nullptr;
    QLabel* m_setCodeLabel = nullptr;
    QLabel* m_setStatusLabel = nullptr;
    QLineEdit* m_openCodeField = nullptr;
    // a and gamma set in the window no longer follow the settings.
    bool m_soundSpeedOwn = false;
    bool m_gammaOwn = false;
    bool m_following = false;  // the settings are being copied in

    QLineEdit* m_checkCodeField = nullptr;
    QSpinBox* m_checkVariantField = nullptr;
    std::array<QLineEdit*, kAnsweredQuantities> m_answerFields{};
    std::array<QLabel*, kAnsweredQuantities> m_verdictLabels{};
    QComboBox* m_attachedField = nullptr;
    QLabel* m_attachedVerdict = nullptr;
    DecimalField* m_angleToleranceField = nullptr;
    DecimalField* m_relativeToleranceField = nullptr;
    QCheckBox* m_acceptGraphicalBox = nullptr;
    QLabel* m_scoreLabel = nullptr;
};

}  // namespace lambrika
