// "Проверка" for a set of another problem kind: the set code from the
// student's page (or the set the window defines), the variant, a field for
// each asked quantity of the kind, the teacher's tolerances, and the marks.
#pragma once

#include "core/typed_set.h"

#include <QGroupBox>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace lambrika {

class DecimalField;

class TypedCheckGroup : public QGroupBox {
    Q_OBJECT

public:
    // `setAbove` gives the window's set, checked against when no code is
    // typed; `guarded` runs a handler through the window's error reporting.
    // `showSolution` shows a variant in its problem's window.
    using ShowSolution = std::function<void(const TypedSetDefinition&, const TypedVariant&)>;
    TypedCheckGroup(ProblemType type, std::function<TypedSetDefinition()> setAbove,
                    const std::function<void(const std::function<void()>&)>& guarded, ShowSolution shower,
                    QWidget* parent);

    ProblemType type() const { return m_type; }
    // The teacher's tolerances, for the platform's questions too.
    double angleTolerance() const;
    double relativeTolerance() const;

    // "Проверить": marks every answer; throws UserError for a code that is
    // no code of this kind's set, a variant the set lacks or an answer that
    // is no number.
    void checkAnswers();
    // "Очистить": the answers and the marks go, the cursor to the first.
    void clearAnswers();
    void clearMarks();
    // "Показать решение": the variant the fields name, in its window.
    void showSolution();

signals:
    // The marks changed height: the window may have to grow.
    void marksShown();

private:
    // The set the code names (or the one above) and the variant asked for;
    // throws UserError as checkAnswers does.
    std::pair<TypedSetDefinition, TypedVariant> CheckedVariant() const;

    ProblemType m_type;
    ShowSolution m_showSolution;
    std::function<TypedSetDefinition()> m_setAbove;
    QLineEdit* m_codeField = nullptr;
    QSpinBox* m_variantField = nullptr;
    std::vector<QWidget*> m_answerFields;  // a QLineEdit for a number, a QComboBox for a choice
    std::vector<QLabel*> m_marks;
    DecimalField* m_angleTolerance = nullptr;
    DecimalField* m_relativeTolerance = nullptr;
    QLabel* m_score = nullptr;
};

}  // namespace lambrika
