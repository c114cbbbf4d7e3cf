/*
 * Marks a student's typed answers to one variant of a problem kind. The constructor builds a row
 * for each quantity the kind asks for, so index k means the same quantity in the kind's list, the
 * answer fields, the marks and the solved key. Checking and showing the solution both start from
 * CheckedVariant, which turns the code and variant fields into a set and one of its variants.
 * Checking then solves that variant, reads the fields and writes the marks, and an edit of an
 * input in the group wipes them again. The handlers that can throw run through the guard the
 * caller passes in.
 */
#include "ui/variants/typed_check_group.h"

#include "core/answer_check.h"
#include "core/errors.h"
#include "core/problem_kinds.h"
#include "core/set_code.h"
#include "ui/widgets/decimal_field.h"
#include "ui/widgets/typed_number.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>

namespace lambrika {

namespace {

// The length is passed along, so the text is converted whole without a search for a terminator,
// and an empty string gives an empty QString.
QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

DecimalField* ToleranceField(QWidget* parent, const char* name, double high, double step, double value,
                             const QString& unit)
{
    auto* field = new DecimalField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setUnit(unit);
    // Decimals and range go in before the value, because the field rounds and clamps what setValue
    // is given by the limits it has at that moment.
    field->setDecimals(2);
    field->setRange(0, high);
    field->setSingleStep(step);
    field->setValue(value);
    return field;
}

// A mark in words and in a colour of its own, as the wedge's checking shows it.
void ShowMark(QLabel& label, bool given, bool right, const QString& rightValue)
{
    // The words are UTF-8 in the source, hence fromUtf8 below. An empty answer wins over `right`,
    // which then has no effect. Given but wrong, with "2,5" as the right value, the label reads
    // "неверно (2,5)"; not given, it reads "нет ответа (2,5)", so the right value is shown in
    // every case.
    const char* word = !given ? "нет ответа" : (right ? "верно" : "неверно");
    const QColor colour =
        !given ? QColor(0x6b, 0x6b, 0x6b) : (right ? QColor(0x1b, 0x7a, 0x2e) : QColor(0xc0, 0x1c, 0x1c));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
    label.setText(QString::fromUtf8(word) + QStringLiteral(" (") + rightValue + QStringLiteral(")"));
}

}  // namespace

// `guarded` comes as a reference that may end with this call, so the lambdas that use it later
// capture a copy. The rows are built from KindOf(type), and checkAnswers walks the same list again
// by index.
TypedCheckGroup::TypedCheckGroup(ProblemType type, std::function<TypedSetDefinition()> setAbove,
                                 const std::function<void(const std::function<void()>&)>& guarded, ShowSolution shower,
                                 QWidget* parent)
    : QGroupBox(QStringLiteral("Проверка"), parent),
      m_type(type),
      m_showSolution(std::move(shower)),
      m_setAbove(std::move(setAbove))
{
    const ProblemKind& kind = KindOf(type);
    setObjectName(QStringLiteral("typedCheckGroup_%1").arg(QString::fromLatin1(kind.Keyword)));
    auto* grid = new QGridLayout(this);
    m_codeField = new QLineEdit(this);
    m_codeField->setObjectName(QStringLiteral("typedCheckCodeField"));
    m_codeField->setPlaceholderText(QStringLiteral("пусто — набор выше"));
    grid->addWidget(new QLabel(QStringLiteral("Код набора"), this), 0, 0);
    grid->addWidget(m_codeField, 0, 1, 1, 2);
    m_variantField = new QSpinBox(this);
    m_variantField->setObjectName(QStringLiteral("typedCheckVariantField"));
    m_variantField->setRange(1, kMaxVariantCount);
    grid->addWidget(new QLabel(QStringLiteral("Вариант"), this), 1, 0);
    grid->addWidget(m_variantField, 1, 1);
    // Rows 0 and 1 hold the code and the variant. With three asked quantities the answers take
    // rows 2 to 4, the tolerances rows 5 and 6, and the buttons row 7.
    int row = 2;
    for (std::size_t k = 0; k < kind.Asked.size(); ++k, ++row) {
        const AskedQuantity& q = kind.Asked[k];
        QWidget* field = nullptr;
        if (q.Is == AskedQuantity::Kind::Choice) {
            auto* choice = new QComboBox(this);
            // Index 0 stands for no answer, so option j of the kind sits at index j + 1.
            // checkAnswers takes the 1 off again.
            choice->addItem(QStringLiteral("—"));
            for (const std::string& option : q.Options)
                choice->addItem(Q(option));
            // Connected after the items are in: the first addItem moves the index from -1 to 0 and
            // emits the signal, and clearMarks would then use m_score, which is created further
            // down.
            connect(choice, &QComboBox::currentIndexChanged, this, &TypedCheckGroup::clearMarks);
            field = choice;
        } else {
            auto* edit = new QLineEdit(this);
            connect(edit, &QLineEdit::textChanged, this, &TypedCheckGroup::clearMarks);
            connect(edit, &QLineEdit::returnPressed, this, [this, guarded] { guarded([this] { checkAnswers(); }); });
            field = edit;
        }
        field->setObjectName(QStringLiteral("typedAnswerField_%1").arg(QString::fromLatin1(q.Column)));
        auto* mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("typedMarkLabel_%1").arg(QString::fromLatin1(q.Column)));
        mark->setWordWrap(true);
        // With its width hint ignored, a long mark wraps inside its column instead of widening the
        // group.
        mark->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        const QString caption = Q(q.Caption) + (q.Is == AskedQuantity::Kind::Angle ? QStringLiteral(", °") : QString());
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(mark, row, 2);
        // Both lists grow once per asked quantity, choice or number, which keeps them in step with
        // kind.Asked.
        m_answerFields.push_back(field);
        m_marks.push_back(mark);
    }
    const CheckTolerances defaults;
    m_angleTolerance = ToleranceField(this, "typedAngleToleranceField", 90, 0.1,
                                      static_cast<double>(defaults.ShockAngleDegrees), QStringLiteral("°"));
    m_relativeTolerance = ToleranceField(this, "typedRelativeToleranceField", 100, 0.5,
                                         static_cast<double>(defaults.RelativePercent), QStringLiteral("%"));
    grid->addWidget(new QLabel(QStringLiteral("Допуск для углов, °"), this), row, 0);
    grid->addWidget(m_angleTolerance, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Допуск для остальных, %"), this), row, 0);
    grid->addWidget(m_relativeTolerance, row++, 1);
    for (DecimalField* field : {m_angleTolerance, m_relativeTolerance})
        connect(field, &DecimalField::shownTextChanged, this, &TypedCheckGroup::clearMarks);
    connect(m_codeField, &QLineEdit::textChanged, this, &TypedCheckGroup::clearMarks);
    connect(m_variantField, &QSpinBox::valueChanged, this, &TypedCheckGroup::clearMarks);

    // Made without a parent; addLayout below hands it to the grid.
    auto* buttons = new QHBoxLayout;
    auto* check = new QPushButton(QStringLiteral("Проверить"), this);
    check->setObjectName(QStringLiteral("typedCheckButton"));
    auto* clear = new QPushButton(QStringLiteral("Очистить"), this);
    clear->setObjectName(QStringLiteral("typedClearButton"));
    auto* solution = new QPushButton(QStringLiteral("Показать решение"), this);
    solution->setObjectName(QStringLiteral("typedShowSolutionButton"));
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("typedScoreLabel"));
    buttons->addWidget(check);
    buttons->addWidget(clear);
    buttons->addWidget(solution);
    buttons->addWidget(m_score, 1);
    grid->addLayout(buttons, row, 0, 1, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 3);
    connect(check, &QPushButton::clicked, this, [this, guarded] { guarded([this] { checkAnswers(); }); });
    connect(clear, &QPushButton::clicked, this, &TypedCheckGroup::clearAnswers);
    connect(solution, &QPushButton::clicked, this, [this, guarded] { guarded([this] { showSolution(); }); });
}

double TypedCheckGroup::angleTolerance() const { return m_angleTolerance->value(); }

double TypedCheckGroup::relativeTolerance() const { return m_relativeTolerance->value(); }

void TypedCheckGroup::clearMarks()
{
    for (QLabel* mark : m_marks)
        mark->clear();
    m_score->clear();
}

void TypedCheckGroup::clearAnswers()
{
    // A field is either a line edit or a combo box, as the constructor made it, so a failed cast
    // to the first leaves just the second.
    for (QWidget* field : m_answerFields) {
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->clear();
        else
            static_cast<QComboBox*>(field)->setCurrentIndex(0);
    }
    // Called outright because fields that were already empty emit no change, and their marks would
    // otherwise stay.
    clearMarks();
    m_answerFields.front()->setFocus(Qt::OtherFocusReason);
}

// Makes the whole set and picks from it. The kind is compared with m_type for a typed code alone;
// a set from m_setAbove is taken as it is, which rests on the window showing this group while its
// own problem is chosen.
std::pair<TypedSetDefinition, TypedVariant> TypedCheckGroup::CheckedVariant() const
{
    const QString code = m_codeField->text().trimmed();
    TypedSetDefinition d = m_setAbove();
    if (!code.isEmpty()) {
        const AnySetDefinition set = DecodeAnySetCode(code.toStdString());
        if (set.Type != m_type)
            throw UserError("Код «" + code.toStdString() + "» — не код набора задачи «" + KindOf(m_type).Name +
                            "»: выберите его задачу выше");
        d = set.Typed;
    }
    const std::vector<TypedVariant> variants = DrawTypedVariants(d);
    const int number = m_variantField->value();
    // The spin box allows up to kMaxVariantCount whatever the set holds. In a set of 20, number 20
    // gives index 19 and number 21 is refused; the field's lower limit of 1 keeps the index from
    // going below 0.
    if (number > static_cast<int>(variants.size()))
        throw UserError("В наборе " + std::to_string(variants.size()) + " вариантов, варианта " +
                        std::to_string(number) + " нет");
    return {d, variants[static_cast<std::size_t>(number - 1)]};
}

void TypedCheckGroup::showSolution()
{
    const auto [d, variant] = CheckedVariant();
    m_showSolution(d, variant);
}

void TypedCheckGroup::checkAnswers()
{
    // Marks go first and are written again after every field has been read, so a throw in between
    // leaves no marks rather than some.
    clearMarks();
    const ProblemKind& kind = KindOf(m_type);
    const auto [d, variant] = CheckedVariant();
    const TypedAnswer key = SolveTypedVariants(d, {variant}).front();
    std::vector<std::optional<long double>> given;
    for (std::size_t k = 0; k < kind.Asked.size(); ++k) {
        if (auto* edit = qobject_cast<QLineEdit*>(m_answerFields[k])) {
            const QString typed = edit->text().trimmed();
            if (typed.isEmpty()) {
                // An empty entry is still pushed, since the answers are matched to the asked
                // quantities by position.
                given.emplace_back();
                continue;
            }
            const std::optional<double> value = ReadTypedNumber(
                typed, kind.Asked[k].Is == AskedQuantity::Kind::Angle ? QStringView(u"°") : QStringView());
            if (!value)
                throw UserError(std::string("Ответ «") + typed.toStdString() + "» (" + kind.Asked[k].Caption +
                                ") — не число");
            given.emplace_back(*value);
        } else {
            const int index = static_cast<QComboBox*>(m_answerFields[k])->currentIndex();
            // The third option, at index 3, is passed on as the number 2; index 0 is passed on as
            // no answer.
            given.push_back(index > 0 ? std::optional<long double>(index - 1) : std::nullopt);
        }
    }
    const TypedCheck check =
        CheckTypedAnswers(m_type, key.Values, given, m_angleTolerance->value(), m_relativeTolerance->value());
    int right = 0;
    for (std::size_t k = 0; k < kind.Asked.size(); ++k) {
        // One point for an answer that is both given and right. With one right, one wrong and one
        // left empty the score reads "верно 1 из 3".
        right += check.Given[k] && check.Right[k] ? 1 : 0;
        ShowMark(*m_marks[k], check.Given[k], check.Right[k], Q(AskedValueText(kind.Asked[k], key.Values[k])));
    }
    m_score->setText(QStringLiteral("верно %1 из %2").arg(right).arg(kind.Asked.size()));
    // Sent after all the texts are in, because the window measures the labels to see whether it
    // must grow.
    emit marksShown();
}

}  // namespace lambrika
