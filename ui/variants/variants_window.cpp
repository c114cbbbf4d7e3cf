/*
 * Composes sets of exercise variants, saves them as worksheets, answer keys, tables and Moodle
 * quizzes, and marks a student's answers to one variant. The set fields are the shared state: they
 * are read afresh whenever a definition is needed, and the chosen problem decides whether a
 * handler takes the wedge's path or that of another kind. An edit of a number that defines the set
 * makes it on trial and shows its code or what prevents it. Saving and checking make the set again
 * from its definition. Sound speed and gamma follow the program's settings until they are chosen
 * here.
 */
#include "ui/variants/variants_window.h"

#include "canvas/export_file.h"
#include "core/answer_texts.h"
#include "core/input_fields.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/set_code.h"
#include "diagram/null_canvas.h"
#include "diagram/variant_answers.h"
#include "report/csv_text.h"
#include "core/problem_kinds.h"
#include "report/moodle_quiz.h"
#include "report/typed_quiz.h"
#include "report/typed_set_csv.h"
#include "report/variant_csv.h"
#include "report/wedge_quiz.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/escape_closes.h"
#include "ui/shell/scrolled_content.h"
#include "ui/shell/window_links.h"
#include "ui/widgets/decimal_field.h"
#include "ui/widgets/typed_number.h"
#include "ui/variants/typed_check_group.h"
#include "worksheets/typed_pdf.h"
#include "worksheets/variant_pdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace lambrika {

namespace {

QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The range must be set before the value: a new QSpinBox holds 0 to 99 and would cut a larger
// starting value down to 99. Callers connect signals after this returns, so the first value
// triggers nothing.
QSpinBox* WholeField(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* field = new QSpinBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(low, high);
    field->setValue(value);
    return field;
}

DecimalField* RealField(QWidget* parent, const char* name, double low, double high, double step, int decimals,
                        double value, const QString& unit = {})
{
    auto* field = new DecimalField(parent);
    field->setUnit(unit);
    field->setObjectName(QString::fromLatin1(name));
    // Decimals first, then range, then value, since the field rounds its limits and its value to
    // the decimals it has when they are set.
    field->setDecimals(decimals);
    field->setRange(low, high);
    field->setSingleStep(step);
    field->setValue(value);
    return field;
}

// A range field of another kind's given quantity: whole units in a spin
// box, tenths in a decimal field.
QAbstractSpinBox* StepsField(QWidget* parent, const QString& name, const GivenQuantity& q, std::int32_t steps)
{
    QAbstractSpinBox* field = nullptr;
    // The kind counts in whole steps. With one step per unit the steps are the shown value;
    // otherwise a step is a tenth, so bounds of 15 to 40 are shown as 1.5 to 4.0. The factor 10
    // has to agree with StepsOf and SetSteps.
    if (q.StepsPerUnit == 1) {
        auto* whole = new QSpinBox(parent);
        whole->setRange(q.Bounds.From, q.Bounds.To);
        whole->setValue(steps);
        field = whole;
    } else {
        auto* tenths = new DecimalField(parent);
        tenths->setDecimals(1);
        tenths->setRange(q.Bounds.From / 10.0, q.Bounds.To / 10.0);
        tenths->setSingleStep(0.1);
        tenths->setValue(steps / 10.0);
        field = tenths;
    }
    field->setObjectName(name);
    return field;
}

// The inverse of StepsField: the widget's class tells the scale, so no quantity has to be passed
// along. A field that is no QSpinBox is taken to be a DecimalField, which holds for the fields
// StepsField makes.
std::int32_t StepsOf(const QAbstractSpinBox& field)
{
    if (const auto* whole = qobject_cast<const QSpinBox*>(&field))
        return whole->value();
    // Rounded rather than cut off, because a tenth has no exact double: a product a hair under 23
    // must still give 23 steps, not 22.
    return static_cast<std::int32_t>(std::lround(static_cast<const DecimalField&>(field).value() * 10.0));
}

// Writes steps back at the same scale StepsOf reads them, 23 steps becoming 2.3 in a decimal
// field. The field clamps a value outside its range, and its change signal fires if the value
// differs.
void SetSteps(QAbstractSpinBox& field, std::int32_t steps)
{
    if (auto* whole = qobject_cast<QSpinBox*>(&field))
        whole->setValue(steps);
    else
        static_cast<DecimalField&>(field).setValue(steps / 10.0);
}

// What keeps a set of another kind from being made, in the core's words;
// empty when it can be made.
QString TypedSetRefusal(const TypedSetDefinition& d)
{
    // The set is drawn on trial and thrown away; the exception is the only result of interest.
    // Nothing but VariantSetError counts as a refusal, so other exceptions pass through to the
    // caller.
    try {
        DrawTypedVariants(d);
    } catch (const VariantSetError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// One answer of the checking: its row caption, the symbol its messages
// name it by, the unit sign a student may write after the number, and the
// object names of its field and its mark.
struct AnswerRow {
    QString Caption;
    QString Symbol;
    QString Unit;
    const char* FieldName;
    const char* VerdictName;
};

// The order is that of the AnsweredQuantity values: the same index reaches the fields, the verdict
// labels, the student's values and the checked ones. A row moved here alone would put a mark
// beside another quantity.
const AnswerRow kAnswerRows[kAnsweredQuantities] = {
    {QStringLiteral("β, °"), QStringLiteral("β"), QStringLiteral("°"), "shockAngleAnswerField",
     "shockAngleVerdictLabel"},
    {QStringLiteral("M₁"), QStringLiteral("M₁"), {}, "machAnswerField", "machVerdictLabel"},
    {QStringLiteral("p₂/p₁"), QStringLiteral("p₂/p₁"), {}, "pressureAnswerField", "pressureVerdictLabel"},
    {QStringLiteral("ρ₂/ρ₁"), QStringLiteral("ρ₂/ρ₁"), {}, "densityAnswerField", "densityVerdictLabel"},
    {QStringLiteral("T₂/T₁"), QStringLiteral("T₂/T₁"), {}, "temperatureAnswerField", "temperatureVerdictLabel"},
    {QStringLiteral("υ₂/υ₁"), QStringLiteral("υ₂/υ₁"), {}, "speedAnswerField", "speedVerdictLabel"},
};

// A number as a student writes it ("42,5", "+42", "42 °"); empty when the
// field is empty. Throws UserError quoting what was typed otherwise.
std::optional<long double> TypedNumber(const QLineEdit& field, const AnswerRow& row)
{
    // Spaces alone count as an empty field, which means no answer and not a wrong one. The row's
    // unit is handed to the reader, so the degree sign is offered for β and no sign for the
    // ratios.
    const QString typed = field.text().trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    const std::optional<double> value = ReadTypedNumber(typed, row.Unit);
    if (!value)
        throw UserError("Ответ для " + row.Symbol.toStdString() + " «" + typed.toStdString() + "» — не число");
    return *value;
}

// A mark in words and in a colour of its own, so that neither alone
// carries it.
enum class Mark { Right, Wrong, NotGiven };

void ShowMark(QLabel& label, Mark mark, const QString& right)
{
    // Indexed by the value of Mark, so the entries must stay in the order Right, Wrong, NotGiven.
    // The table is built once and shared by all calls.
    static const struct {
        const char* Word;
        QColor Colour;
    } kMarks[] = {{"верно", QColor(0x1b, 0x7a, 0x2e)},
                  {"неверно", QColor(0xc0, 0x1c, 0x1c)},
                  {"нет ответа", QColor(0x6b, 0x6b, 0x6b)}};
    const auto& m = kMarks[static_cast<int>(mark)];
    QPalette palette = label.palette();
    // Only the text colour of the label's own palette is replaced. Clearing a label leaves the
    // colour behind, which does no more than wait for the next mark to set it again.
    palette.setColor(QPalette::WindowText, m.Colour);
    label.setPalette(palette);
    label.setText(QString::fromUtf8(m.Word) + QStringLiteral(" (") + right + QStringLiteral(")"));
}

// Whether an answer was given is asked first, so `right` has no say for an empty field.
Mark MarkOf(bool given, bool right) { return !given ? Mark::NotGiven : (right ? Mark::Right : Mark::Wrong); }

// A label that takes the width the window has and wraps within it, so that
// a long text makes the window taller, never wider.
void WrapWithinWidth(QLabel& label)
{
    label.setWordWrap(true);
    // Ignored makes the layout disregard the text's preferred width, while Preferred still lets
    // the label ask for the height its lines need.
    label.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// What keeps a definition from giving a set, in words that name the field
// to change; empty when the set can be made.
QString SetRefusal(const SetDefinition& d)
{
    // The fields hold each end within its bounds; only their order can be
    // wrong, and the core's message about it speaks of bounds.
    const struct {
        // References into `d`, good for the length of this call, which is as long as the table
        // lives.
        const WholeRange& Range;
        const char* What;
        const char* Unit;
    } ranges[] = {{d.AngleDegrees, "угла клина χ", "°"}, {d.Speed, "скорости υ₁", " м/с"}};
    // Equal ends pass: 10 to 10 is a range of one value. With the angle from 20 to 10 the text
    // begins "Начало диапазона угла клина χ (20°) больше его конца (10°)"; the unit is the fourth
    // argument and fills both places marked %4.
    for (const auto& r : ranges)
        if (r.Range.From > r.Range.To)
            return QStringLiteral(
                       "Начало диапазона %1 (%2%4) больше его конца (%3%4): уменьшите первое число или "
                       "увеличьте второе")
                .arg(QString::fromUtf8(r.What))
                .arg(r.Range.From)
                .arg(r.Range.To)
                .arg(QString::fromUtf8(r.Unit));
    // Ends in the right order may still give no set, so it is made on trial and dropped, and the
    // core's own message is passed on.
    try {
        MakeVariantSet(d);
    } catch (const VariantSetError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace

// The set controls are built before the checking ones and the typed groups after both. The texts
// that depend on all the fields are filled in at the end, once everything ShowSetCode reads
// exists.
VariantsWindow::VariantsWindow(const FlowSolution& flow, MainWindowLink& main, ErrorReporter& errors)
    : m_flow(flow), m_main(main), m_errors(errors)
{
    setObjectName(QStringLiteral("variantsWindow"));
    setWindowTitle(QStringLiteral("Варианты"));
    m_dialogs.WorksheetSave = StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Документ PDF (*.pdf)"),
                                                 QStringLiteral("pdf"), FileReplacement::Ask);
    // Answer keys use a copy of the worksheet's dialog, since both are PDF files; each keeps its
    // own entry in m_dialogs.
    m_dialogs.AnswerKeySave = m_dialogs.WorksheetSave;
    m_dialogs.TableSave = StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Таблица CSV (*.csv)"),
                                             QStringLiteral("csv"), FileReplacement::Ask);
    m_dialogs.MoodleSave = StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Вопросы Moodle XML (*.xml)"),
                                              QStringLiteral("xml"), FileReplacement::Ask);
    auto* layout = new QVBoxLayout;
    layout->addWidget(BuildSetControls());
    m_wedgeCheckGroup = BuildCheckControls();
    layout->addWidget(m_wedgeCheckGroup);
    for (const ProblemKind& kind : ProblemKinds()) {
        auto* check = new TypedCheckGroup(
            kind.Type, [this] { return typedDefinition(); },
            [this](const std::function<void()>& handler) { Guarded(handler); },
            [this](const TypedSetDefinition& d, const TypedVariant& v) {
                const ProblemKind& shown = KindOf(d.Type);
                // The variant holds steps, whereas the problem's window is given real values. Each
                // is converted by the quantity at the same index of its kind, which is why the
                // kind is looked up from the set.
                std::vector<long double> given;
                for (std::size_t k = 0; k < shown.Given.size(); ++k)
                    given.push_back(GivenValue(shown.Given[k], v.Given[k]));
                // Reached from the group's button through Guarded, so the exception goes to the
                // error reporting rather than into Qt's event loop.
                if (!m_showTyped)
                    throw std::logic_error("no window shows the variants of another problem");
                m_showTyped(d.Type, given, GammaOfTenths(d.GammaTenths));
            },
            this);
        connect(check, &TypedCheckGroup::marksShown, this, [this] { GrowForWrappedLines(); });
        // The problem field starts at the wedge, whose own check group is the visible one;
        // ShowProblemFields swaps them later.
        check->hide();
        layout->addWidget(check);
        m_typedCheckGroups.push_back(check);
    }
    // On a screen too small for the content the window scrolls.
    PutInScrollArea(*this, layout);
    CloseWithEscape(*this);
    // The starting values went in before the signals were connected, so none of them has filled in
    // the code and the status. This first call does, and as the window is not yet visible it
    // resizes nothing.
    ShowSetCode();
}

VariantsWindow::~VariantsWindow() = default;

// Creates the fields with their default values and connects them last. ShowSetCode reads fields
// and labels from all over this method, so a signal sent halfway through would reach pointers not
// yet set.
QGroupBox* VariantsWindow::BuildSetControls()
{
    const SetDefinition defaults;
    auto* group = new QGroupBox(QStringLiteral("Набор"), this);
    group->setObjectName(QStringLiteral("setGroup"));
    auto* form = new QFormLayout(group);
    m_setForm = form;
    m_problemField = new QComboBox(group);
    m_problemField->setObjectName(QStringLiteral("problemField"));
    m_problemField->addItem(QStringLiteral("Клин"));
    // Added in the order of ProblemKinds() after the wedge, so entry i of the list is kind i - 1.
    // problemType and openSetCode both count on that.
    for (const ProblemKind& kind : ProblemKinds())
        m_problemField->addItem(Q(kind.Name));
    form->addRow(QStringLiteral("Задача"), m_problemField);
    m_openCodeField = new QLineEdit(group);
    m_openCodeField->setObjectName(QStringLiteral("openCodeField"));
    m_openCodeField->setPlaceholderText(QStringLiteral("код с листа"));
    QPushButton* openCodeButton = Button(group, "openCodeButton", QStringLiteral("Открыть по коду"));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(m_openCodeField, 1);
    codeRow->addWidget(openCodeButton);
    form->addRow(QStringLiteral("Код с листа"), codeRow);
    m_countField = WholeField(group, "countField", kMinVariantCount, kMaxVariantCount, defaults.Count);
    form->addRow(QStringLiteral("Число вариантов"), m_countField);

    m_seedField = WholeField(group, "seedField", 0, kMaxVariantSeed, defaults.Seed);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(m_seedField, 1);
    QPushButton* newSeedButton = Button(group, "newSeedButton", QStringLiteral("Новое зерно"));
    seedRow->addWidget(newSeedButton);
    form->addRow(QStringLiteral("Зерно"), seedRow);

    // Builds both ends of a range as one form row and hands the two fields back through the
    // reference parameters. The ends share the same limits; nothing here stops the first from
    // exceeding the second, and SetRefusal reports that case.
    auto range = [&](const char* from, const char* to, int low, int high, WholeRange value, QSpinBox*& fromField,
                     QSpinBox*& toField) {
        fromField = WholeField(group, from, low, high, value.From);
        toField = WholeField(group, to, low, high, value.To);
        auto* row = new QHBoxLayout;
        row->addWidget(fromField, 1);
        row->addWidget(new QLabel(QStringLiteral("…"), group));
        row->addWidget(toField, 1);
        return row;
    };
    // The count before addRow is the index the new row gets: with four rows present, the next is
    // row 4. These indexes are kept for hiding, so a row inserted or removed above them later
    // would shift them.
    m_wedgeRows.push_back(form->rowCount());
    form->addRow(QStringLiteral("Угол клина χ, °"),
                 range("angleFromField", "angleToField", kMinVariantAngle, kMaxVariantAngle, defaults.AngleDegrees,
                       m_angleFromField, m_angleToField));
    m_wedgeRows.push_back(form->rowCount());
    form->addRow(QStringLiteral("Скорость υ₁, м/с"),
                 range("speedFromField", "speedToField", kMinVariantSpeed, kMaxVariantSpeed, defaults.Speed,
                       m_speedFromField, m_speedToField));
    m_soundSpeedField =
        WholeField(group, "soundSpeedField", kMinVariantSoundSpeed, kMaxVariantSoundSpeed, defaults.SoundSpeed);
    m_wedgeRows.push_back(form->rowCount());
    form->addRow(QStringLiteral("Скорость звука a, м/с"), m_soundSpeedField);
    // Adds the other kinds' ranges between the wedge's rows and gamma, which all problems share.
    // The gamma field does not exist yet, so nothing in there may call ShowSetCode straight away.
    AddKindRanges(group, form);
    m_gammaField = RealField(group, "gammaField", kMinVariantGammaTenths / 10.0, kMaxVariantGammaTenths / 10.0, 0.1, 1,
                             defaults.GammaTenths / 10.0);
    form->addRow(QStringLiteral("Показатель адиабаты γ"), m_gammaField);
    // Remembered apart from the field, so that ShowProblemFields can tell a header left alone from
    // one the teacher typed.
    m_headerDefault = Q(kDefaultSetHeader);
    m_headerField = new QLineEdit(m_headerDefault, group);
    m_headerField->setObjectName(QStringLiteral("headerField"));
    form->addRow(QStringLiteral("Заголовок"), m_headerField);
    m_setCodeLabel = new QLabel(group);
    m_setCodeLabel->setObjectName(QStringLiteral("setCodeLabel"));
    m_setCodeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_setStatusLabel = new QLabel(group);
    m_setStatusLabel->setObjectName(QStringLiteral("setStatusLabel"));
    WrapWithinWidth(*m_setStatusLabel);
    form->addRow(QStringLiteral("Код набора"), m_setCodeLabel);
    form->addRow(m_setStatusLabel);

    auto* buttons = new QHBoxLayout;
    QPushButton* worksheet = Button(group, "saveWorksheetButton", QStringLiteral("Сохранить задания"));
    QPushButton* key = Button(group, "saveAnswerKeyButton", QStringLiteral("Сохранить ответы"));
    QPushButton* table = Button(group, "saveTableButton", QStringLiteral("Сохранить таблицу"));
    QPushButton* moodle = Button(group, "saveMoodleButton", QStringLiteral("Сохранить для Moodle"));
    for (QPushButton* b : {worksheet, key, table, moodle})
        buttons->addWidget(b);
    form->addRow(buttons);

    connect(newSeedButton, &QPushButton::clicked, this, [this] { Guarded([this] { newSeed(); }); });
    connect(openCodeButton, &QPushButton::clicked, this, [this] { Guarded([this] { openSetCode(); }); });
    connect(m_openCodeField, &QLineEdit::returnPressed, this, [this] { Guarded([this] { openSetCode(); }); });
    // Nothing to open before a code is typed.
    openCodeButton->setEnabled(false);
    connect(m_openCodeField, &QLineEdit::textChanged, openCodeButton,
            [openCodeButton](const QString& text) { openCodeButton->setEnabled(!text.trimmed().isEmpty()); });
    connect(worksheet, &QPushButton::clicked, this, [this] { Guarded([this] { saveWorksheet(); }); });
    connect(key, &QPushButton::clicked, this, [this] { Guarded([this] { saveAnswerKey(); }); });
    connect(table, &QPushButton::clicked, this, [this] { Guarded([this] { saveTable(); }); });
    connect(moodle, &QPushButton::clicked, this, [this] { Guarded([this] { saveMoodle(); }); });
    // With no code typed for the checking, these fields define the set the
    // answers were checked against.
    auto definitionChanged = [this] {
        ShowSetCode();
        ClearVerdicts();
    };
    // One handler for every number of the wedge's definition. The other kinds' range fields are
    // connected in AddKindRanges instead.
    for (QSpinBox* field : {m_countField, m_seedField, m_angleFromField, m_angleToField, m_speedFromField,
                            m_speedToField, m_soundSpeedField})
        connect(field, &QSpinBox::valueChanged, this, definitionChanged);
    connect(m_gammaField, &QDoubleSpinBox::valueChanged, this, definitionChanged);
    // The handler also touches the check groups, which are built after this method; the index does
    // not change before then.
    connect(m_problemField, &QComboBox::currentIndexChanged, this, [this] { ShowProblemFields(); });
    // A change made while m_following is off makes the value the teacher's own, and FollowSettings
    // then leaves the field alone. With |= the flag stays set once it is set, even if the old
    // number is typed back in.
    connect(m_soundSpeedField, &QSpinBox::valueChanged, this, [this] { m_soundSpeedOwn |= !m_following; });
    connect(m_gammaField, &QDoubleSpinBox::valueChanged, this, [this] { m_gammaOwn |= !m_following; });
    return group;
}

// Builds the wedge's checking. Each answer's field and its verdict label share index k with
// kAnswerRows, and the question about the attached shock has widgets of its own outside that
// count.
QGroupBox* VariantsWindow::BuildCheckControls()
{
    auto* group = new QGroupBox(QStringLiteral("Проверка"), this);
    group->setObjectName(QStringLiteral("checkGroup"));
    auto* grid = new QGridLayout(group);
    m_checkCodeField = new QLineEdit(group);
    m_checkCodeField->setObjectName(QStringLiteral("checkCodeField"));
    m_checkCodeField->setPlaceholderText(QStringLiteral("пусто — набор выше"));
    grid->addWidget(new QLabel(QStringLiteral("Код набора"), group), 0, 0);
    grid->addWidget(m_checkCodeField, 0, 1, 1, 2);
    m_checkVariantField = WholeField(group, "checkVariantField", 1, kMaxVariantCount, 1);
    grid->addWidget(new QLabel(QStringLiteral("Вариант"), group), 1, 0);
    grid->addWidget(m_checkVariantField, 1, 1);
    int row = 2;
    for (std::size_t k = 0; k < kAnsweredQuantities; ++k, ++row) {
        m_answerFields[k] = new QLineEdit(group);
        m_answerFields[k]->setObjectName(QString::fromLatin1(kAnswerRows[k].FieldName));
        m_verdictLabels[k] = new QLabel(group);
        m_verdictLabels[k]->setObjectName(QString::fromLatin1(kAnswerRows[k].VerdictName));
        WrapWithinWidth(*m_verdictLabels[k]);
        grid->addWidget(new QLabel(kAnswerRows[k].Caption, group), row, 0);
        grid->addWidget(m_answerFields[k], row, 1);
        grid->addWidget(m_verdictLabels[k], row, 2);
    }
    m_attachedField = new QComboBox(group);
    m_attachedField->setObjectName(QStringLiteral("attachedField"));
    // The positions carry the meaning: checkAnswers reads 0 as no answer, 1 as yes and 2 as no, so
    // the entries cannot be reordered on their own.
    m_attachedField->addItems({QStringLiteral("—"), QStringLiteral("да"), QStringLiteral("нет")});
    m_attachedVerdict = new QLabel(group);
    m_attachedVerdict->setObjectName(QStringLiteral("attachedVerdictLabel"));
    WrapWithinWidth(*m_attachedVerdict);
    grid->addWidget(new QLabel(QStringLiteral("Скачок присоединён"), group), row, 0);
    grid->addWidget(m_attachedField, row, 1);
    grid->addWidget(m_attachedVerdict, row, 2);
    ++row;

    const CheckTolerances defaults;
    m_angleToleranceField = RealField(group, "angleToleranceField", 0, 90, 0.1, 2,
                                      static_cast<double>(defaults.ShockAngleDegrees), QStringLiteral("°"));
    m_relativeToleranceField = RealField(group, "relativeToleranceField", 0, 100, 0.5, 2,
                                         static_cast<double>(defaults.RelativePercent), QStringLiteral("%"));
    grid->addWidget(new QLabel(QStringLiteral("Допуск для β, °"), group), row, 0);
    grid->addWidget(m_angleToleranceField, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Допуск для остальных, %"), group), row, 0);
    grid->addWidget(m_relativeToleranceField, row++, 1);
    m_acceptGraphicalBox = new QCheckBox(QStringLiteral("Засчитывать и ответ построения"), group);
    m_acceptGraphicalBox->setObjectName(QStringLiteral("acceptGraphicalBox"));
    grid->addWidget(m_acceptGraphicalBox, row++, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    QPushButton* check = Button(group, "checkButton", QStringLiteral("Проверить"));
    QPushButton* clearAll = Button(group, "clearAnswersButton", QStringLiteral("Очистить"));
    QPushButton* solution = Button(group, "showSolutionButton", QStringLiteral("Показать решение"));
    for (QPushButton* b : {check, clearAll, solution})
        buttons->addWidget(b);
    m_scoreLabel = new QLabel(group);
    m_scoreLabel->setObjectName(QStringLiteral("scoreLabel"));
    WrapWithinWidth(*m_scoreLabel);
    buttons->addWidget(m_scoreLabel, 1);
    grid->addLayout(buttons, row, 0, 1, 3);
    // The marks share the width with the answers rather than widen it.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 3);
    connect(check, &QPushButton::clicked, this, [this] { Guarded([this] { checkAnswers(); }); });
    // Enter after the last digit of an answer checks them all.
    for (QLineEdit* field : m_answerFields)
        connect(field, &QLineEdit::returnPressed, this, [this] { Guarded([this] { checkAnswers(); }); });
    // Clearing reads no input that could be refused, so unlike its neighbours it runs without
    // Guarded.
    connect(clearAll, &QPushButton::clicked, this, [this] { clearAnswers(); });
    connect(solution, &QPushButton::clicked, this, [this] { Guarded([this] { showSolution(); }); });

    // A mark is only ever about what the fields hold now: the next student's
    // variant, another answer or another tolerance takes every mark away.
    auto clear = [this] { ClearVerdicts(); };
    for (QLineEdit* field : m_answerFields)
        connect(field, &QLineEdit::textChanged, this, clear);
    connect(m_checkCodeField, &QLineEdit::textChanged, this, clear);
    // Also a text that is no variant yet, as the variant is retyped.
    connect(m_checkVariantField, &QSpinBox::valueChanged, this, clear);
    // QAbstractSpinBox keeps its line edit protected, so the editor is found as a child of the
    // spin box. When the number is deleted for retyping, the value does not change yet, but the
    // text does.
    connect(m_checkVariantField->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, clear);
    connect(m_attachedField, &QComboBox::currentIndexChanged, this, clear);
    for (DecimalField* field : {m_angleToleranceField, m_relativeToleranceField})
        connect(field, &DecimalField::shownTextChanged, this, clear);
    connect(m_acceptGraphicalBox, &QCheckBox::toggled, this, clear);
    return group;
}

// Slots that can throw are run through here, because an exception must not leave a slot and enter
// Qt's event loop. UserError from a mistyped code or answer takes this way to the reporter.
void VariantsWindow::Guarded(const std::function<void()>& handler) { RunGuardedIn(m_errors, this, handler); }

void VariantsWindow::showEvent(QShowEvent* event)
{
    // Catches up with whatever the settings became while the window was hidden, since applyEnded
    // skips a hidden window. It comes before the base handler, so the values are in place when
    // that runs.
    FollowSettings();
    QWidget::showEvent(event);
}

void VariantsWindow::applyEnded(const ApplyOutcome&)
{
    // Every change of the settings' a or gamma ends in an Apply.
    if (isVisible())
        FollowSettings();
}

void VariantsWindow::FollowSettings()
{
    // a and gamma as the settings hold them now, where the teacher has not
    // chosen others here.
    const ShownSettings settings = SettingsShown(m_flow.SoundSpeed, m_flow.Gamma);
    // setValue calls its slots before it returns, so the flag covers exactly the two calls below.
    // Without it the window's own update would count as the teacher's choice, and the fields would
    // follow the settings just once.
    m_following = true;
    // A setting that is absent leaves the field with the number it has.
    if (settings.SoundSpeed && !m_soundSpeedOwn)
        m_soundSpeedField->setValue(LowBits(*settings.SoundSpeed));
    if (settings.GammaTenths && !m_gammaOwn)
        m_gammaField->setValue(static_cast<double>(*settings.GammaTenths) / 10.0);
    m_following = false;
}

// Gives every other kind its range rows at once, hidden, instead of rebuilding the form when the
// problem changes. Values typed for one kind therefore survive a visit to another.
void VariantsWindow::AddKindRanges(QGroupBox* group, QFormLayout* form)
{
    for (const ProblemKind& kind : ProblemKinds()) {
        KindFields fields{kind.Type, {}, {}};
        for (const GivenQuantity& q : kind.Given) {
            // Keyword and column together keep the object names apart where two kinds have a
            // quantity with the same column.
            const QString name = QString::fromLatin1(kind.Keyword) + QLatin1Char('_') + QString::fromLatin1(q.Column);
            QAbstractSpinBox* from = StepsField(group, name + QStringLiteral("FromField"), q, q.Default.From);
            QAbstractSpinBox* to = StepsField(group, name + QStringLiteral("ToField"), q, q.Default.To);
            auto* row = new QHBoxLayout;
            row->addWidget(from, 1);
            row->addWidget(new QLabel(QStringLiteral("…"), group));
            row->addWidget(to, 1);
            fields.Rows.push_back(form->rowCount());
            // The unit must point to a string, for its first character is read here; an empty one
            // leaves the caption as the symbol alone, with no comma after it.
            form->addRow(Q(q.Symbol) + (*q.Unit ? QStringLiteral(", ") + Q(q.Unit) : QString()), row);
            // Hidden from the start, as the wedge is the problem first chosen.
            form->setRowVisible(fields.Rows.back(), false);
            for (QAbstractSpinBox* field : {from, to}) {
                // Connected after StepsField has set the defaults, so no signal arrives while the
                // window is still being built.
                if (auto* whole = qobject_cast<QSpinBox*>(field))
                    connect(whole, &QSpinBox::valueChanged, this, [this] { ShowSetCode(); });
                else
                    connect(static_cast<DecimalField*>(field), &QDoubleSpinBox::valueChanged, this,
                            [this] { ShowSetCode(); });
            }
            // Pushed in the order of kind.Given; typedDefinition and openSetCode match ranges to
            // quantities by that index.
            fields.Ranges.emplace_back(from, to);
        }
        m_kindFields.push_back(std::move(fields));
    }
}

ProblemType VariantsWindow::problemType() const
{
    // Entry 0 is the wedge, and so is -1, a combo box with nothing chosen. Entry 2 gives
    // ProblemKinds()[1].
    const int index = m_problemField->currentIndex();
    return index <= 0 ? ProblemType::Wedge : ProblemKinds()[static_cast<std::size_t>(index - 1)].Type;
}

// Reads the set of another kind from the fields. While the wedge is chosen the first kind stands
// in, so the result is a complete definition even then; this needs ProblemKinds() to hold at least
// one kind.
TypedSetDefinition VariantsWindow::typedDefinition() const
{
    const ProblemType type = problemType();
    TypedSetDefinition d = DefaultTypedSet(type == ProblemType::Wedge ? ProblemKinds().front().Type : type);
    d.Count = m_countField->value();
    d.Seed = m_seedField->value();
    // Ranges are taken from the fields of the definition's own kind. They are put over the default
    // ones in steps, so a decimal field showing 1.5 to 4.0 gives 15 to 40.
    for (const KindFields& fields : m_kindFields)
        if (fields.Type == d.Type)
            for (std::size_t k = 0; k < fields.Ranges.size(); ++k)
                d.Given[k] = {StepsOf(*fields.Ranges[k].first), StepsOf(*fields.Ranges[k].second)};
    d.GammaTenths = LowBits(GammaTenthsSetting(m_gammaField->value()));
    return d;
}

// Null when no group has the chosen type. saveMoodle takes that as the wedge's case and goes on
// with the wedge's quiz.
TypedCheckGroup* VariantsWindow::CurrentTypedCheck() const
{
    for (TypedCheckGroup* check : m_typedCheckGroups)
        if (check->type() == problemType())
            return check;
    return nullptr;
}

// Shows the rows and the check group of the chosen problem and hides the others. Hidden fields
// keep their numbers, and the count, the seed and gamma stay visible as part of every kind's set.
void VariantsWindow::ShowProblemFields()
{
    const ProblemType type = problemType();
    for (const int row : m_wedgeRows)
        m_setForm->setRowVisible(row, type == ProblemType::Wedge);
    for (const KindFields& fields : m_kindFields)
        for (const int row : fields.Rows)
            m_setForm->setRowVisible(row, fields.Type == type);
    m_wedgeCheckGroup->setVisible(type == ProblemType::Wedge);
    for (TypedCheckGroup* check : m_typedCheckGroups)
        check->setVisible(check->type() == type);
    // A header the teacher has not changed follows the problem.
    const QString header = type == ProblemType::Wedge ? Q(kDefaultSetHeader) : Q(KindOf(type).Header);
    // The text is compared with the previous default, so this must come before m_headerDefault is
    // replaced. A header typed by hand differs and stays. The default moves on regardless, so that
    // typing the current default makes the header follow again.
    if (m_headerField->text() == m_headerDefault)
        m_headerField->setText(header);
    m_headerDefault = header;
    // The code depends on the problem as well as on the numbers, and changing the problem alone
    // emits nothing from the number fields.
    ShowSetCode();
}

// A snapshot of the wedge's fields. It checks nothing: a range with its ends reversed comes out as
// typed, and SetRefusal or MakeVariantSet has to deal with it.
SetDefinition VariantsWindow::definition() const
{
    SetDefinition d;
    d.Count = m_countField->value();
    d.Seed = m_seedField->value();
    d.AngleDegrees = {m_angleFromField->value(), m_angleToField->value()};
    d.Speed = {m_speedFromField->value(), m_speedToField->value()};
    d.SoundSpeed = m_soundSpeedField->value();
    d.GammaTenths = LowBits(GammaTenthsSetting(m_gammaField->value()));
    return d;
}

std::string VariantsWindow::header() const { return m_headerField->text().toStdString(); }

void VariantsWindow::ShowSetCode()
{
    // Said while the fields are edited, not first when a file is saved.
    QString refusal, code;
    // Encoding comes second on both paths and is skipped after a refusal, so no code is shown for
    // a set that cannot be made.
    if (problemType() == ProblemType::Wedge) {
        const SetDefinition d = definition();
        refusal = SetRefusal(d);
        code = refusal.isEmpty() ? Q(EncodeSetCode(d)) : QString();
    } else {
        const TypedSetDefinition d = typedDefinition();
        refusal = TypedSetRefusal(d);
        code = refusal.isEmpty() ? Q(EncodeTypedSetCode(d)) : QString();
    }
    m_setCodeLabel->setText(refusal.isEmpty() ? code : QStringLiteral("—"));
    m_setStatusLabel->setText(refusal.isEmpty() ? QStringLiteral("Набор можно составить.")
                                                : QStringLiteral("Набор не составить. ") + refusal);
    // The refusal may take more lines than the text it replaces.
    GrowForWrappedLines();
}

void VariantsWindow::GrowForWrappedLines()
{
    // The marks and the set's verdict wrap within their columns; the window
    // grows downwards only, as far as their lines need. Before it is first
    // shown its layout sets its size anyway.
    if (!isVisible())
        return;
    // After the layout has taken in the new texts.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Heights are compared at the present width, so the width stays as it is. At 600 high,
            // a need of 640 makes the window 640, while a need of 580 changes nothing; a window
            // made larger by hand is not pulled back.
            if (const int needed = layout()->totalHeightForWidth(width()); needed > height())
                resize(width(), needed);
            // Where the content scrolls, the scroll area does not learn that
            // a longer text needs more lines; the content grows itself.
            if (auto* area = findChild<QScrollArea*>(QStringLiteral("contentScrollArea"))) {
                QWidget* content = area->widget();
                // A content whose height does not depend on its width answers -1 here and is left
                // alone.
                if (const int needed = content->heightForWidth(content->width()); needed > content->height())
                    content->resize(content->width(), needed);
            }
        },
        Qt::QueuedConnection);
}

void VariantsWindow::openSetCode()
{
    const QString code = m_openCodeField->text().trimmed();
    // Enter in the field gets here even while the button is disabled, so an empty code has to be
    // turned away again.
    if (code.isEmpty())
        return;
    // Decoded before anything is touched: if the code is refused, the fields and the two flags
    // below keep their state. Those flags are set by hand because setValue with the number already
    // shown emits no signal to set them.
    const AnySetDefinition set = DecodeAnySetCode(code.toStdString());
    // The set's a and gamma are the teacher's choice from now on.
    m_soundSpeedOwn = m_gammaOwn = true;
    if (set.Type != ProblemType::Wedge) {
        const TypedSetDefinition& t = set.Typed;
        // The position in ProblemKinds() plus one for the wedge at entry 0. Changing the index
        // runs ShowProblemFields, so the right rows are visible before their values arrive.
        for (std::size_t k = 0; k < ProblemKinds().size(); ++k)
            if (ProblemKinds()[k].Type == t.Type)
                m_problemField->setCurrentIndex(static_cast<int>(k) + 1);
        // From here on each value that differs reruns ShowSetCode, and the last one to change
        // leaves the code of the complete set.
        m_countField->setValue(t.Count);
        m_seedField->setValue(t.Seed);
        for (const KindFields& fields : m_kindFields)
            if (fields.Type == t.Type)
                for (std::size_t k = 0; k < fields.Ranges.size(); ++k) {
                    SetSteps(*fields.Ranges[k].first, t.Given[k].From);
                    SetSteps(*fields.Ranges[k].second, t.Given[k].To);
                }
        m_gammaField->setValue(t.GammaTenths / 10.0);
        return;
    }
    m_problemField->setCurrentIndex(0);
    const SetDefinition& d = set.Wedge;
    m_countField->setValue(d.Count);
    m_seedField->setValue(d.Seed);
    // The ends go in one after the other. With 5 to 10 in the fields and 12 to 15 in the code, the
    // range is 12 to 10 for a moment and is reported as reversed, until the next line puts 15 in.
    m_angleFromField->setValue(d.AngleDegrees.From);
    m_angleToField->setValue(d.AngleDegrees.To);
    m_speedFromField->setValue(d.Speed.From);
    m_speedToField->setValue(d.Speed.To);
    m_soundSpeedField->setValue(d.SoundSpeed);
    m_gammaField->setValue(d.GammaTenths / 10.0);
}

void VariantsWindow::newSeed()
{
    // bounded leaves out its upper limit, so the 1 is added to make kMaxVariantSeed itself
    // possible. The change of value then updates the code and clears the marks.
    m_seedField->setValue(static_cast<int>(QRandomGenerator::global()->bounded(kMaxVariantSeed + 1)));
}

void VariantsWindow::saveWorksheet()
{
    if (problemType() != ProblemType::Wedge) {
        // The pages are made before the dialog opens, so a set that cannot be made is reported
        // without first asking for a file name. A cancelled dialog returns no name and nothing is
        // written.
        TypedPages pages{typedDefinition(), header(), DrawTypedVariants(typedDefinition())};
        if (const std::optional<QString> name = m_dialogs.WorksheetSave(this))
            SaveInRussian([&] {
                SaveEncodedFile(*name, [&pages](QIODevice& file) { return WriteTypedWorksheet(file, pages); });
            });
        return;
    }
    // The wedge keeps the same order: definition, header and variants are fixed first, and what is
    // written afterwards does not depend on the fields.
    VariantPages pages{definition(), header(), MakeVariantSet(definition())};
    if (const std::optional<QString> name = m_dialogs.WorksheetSave(this))
        SaveInRussian(
            [&] { SaveEncodedFile(*name, [&pages](QIODevice& file) { return WriteWorksheet(file, pages); }); });
}

void VariantsWindow::saveAnswerKey()
{
    if (problemType() != ProblemType::Wedge) {
        // Drawn anew from the definition, not taken from an earlier worksheet. Worksheet and key
        // belong together as long as the set fields are the same at both saves.
        TypedPages pages{typedDefinition(), header(), DrawTypedVariants(typedDefinition())};
        if (const std::optional<QString> name = m_dialogs.AnswerKeySave(this))
            SaveInRussian([&] {
                SaveEncodedFile(*name, [&pages](QIODevice& file) { return WriteTypedAnswerKey(file, pages); });
            });
        return;
    }
    VariantPages pages{definition(), header(), MakeVariantSet(definition())};
    if (const std::optional<QString> name = m_dialogs.AnswerKeySave(this))
        SaveInRussian(
            [&] { SaveEncodedFile(*name, [&pages](QIODevice& file) { return WriteAnswerKey(file, pages); }); });
}

void VariantsWindow::saveTable()
{
    if (problemType() != ProblemType::Wedge) {
        const TypedSetDefinition d = typedDefinition();
        // Solving happens here as well, ahead of the dialog, so a failure in it leaves an existing
        // file untouched.
        const std::string csv = TypedAnswersCsv(d, SolveTypedVariants(d, DrawTypedVariants(d)), ",");
        if (const std::optional<QString> name = m_dialogs.TableSave(this))
            SaveInRussian([&] { WriteExportFile(*name, kCsvByteOrderMark + csv); });
        return;
    }
    const SetDefinition d = definition();
    const std::string csv = VariantAnswersCsv(SolveVariants(d, MakeVariantSet(d)), ",");
    // The mark goes in front of the text, as a byte order mark counts only at the very beginning
    // of a file.
    if (const std::optional<QString> name = m_dialogs.TableSave(this))
        SaveInRussian([&] { WriteExportFile(*name, kCsvByteOrderMark + csv); });
}

void VariantsWindow::saveMoodle()
{
    // The group is needed for its tolerances, which go into the quiz along with the set's code.
    // The questions thus accept what the teacher's checking in this window is set to accept.
    if (const TypedCheckGroup* check = CurrentTypedCheck()) {
        const TypedSetDefinition d = typedDefinition();
        const std::string xml =
            MoodleXml(TypedQuiz(header(), EncodeTypedSetCode(d), d, SolveTypedVariants(d, DrawTypedVariants(d)),
                                check->angleTolerance(), check->relativeTolerance()));
        if (const std::optional<QString> name = m_dialogs.MoodleSave(this))
            SaveInRussian([&] { WriteExportFile(*name, xml); });
        return;
    }
    const SetDefinition d = definition();
    // The wedge's quiz gets the whole CheckTolerances, including whether the graphical answer
    // counts.
    const std::string xml =
        MoodleXml(WedgeQuiz(header(), EncodeSetCode(d), d, SolveVariants(d, MakeVariantSet(d)), Tolerances()));
    if (const std::optional<QString> name = m_dialogs.MoodleSave(this))
        SaveInRussian([&] { WriteExportFile(*name, xml); });
}

// Read from the fields at each use and shared by the checking and the Moodle quiz, so both judge
// by the same numbers.
CheckTolerances VariantsWindow::Tolerances() const
{
    CheckTolerances tolerances;
    tolerances.ShockAngleDegrees = m_angleToleranceField->value();
    tolerances.RelativePercent = m_relativeToleranceField->value();
    tolerances.AcceptGraphical = m_acceptGraphicalBox->isChecked();
    return tolerances;
}

SetDefinition VariantsWindow::CheckedDefinition() const
{
    const QString code = m_checkCodeField->text().trimmed();
    // A field with nothing but spaces means the set defined above. A typed code takes its place
    // entirely, so the numbers above then have no part in the checking.
    return code.isEmpty() ? definition() : DecodeSetCode(code.toStdString());
}

// The variant has to come from the same definition it is later solved with, hence the parameter.
// Numbers count from 1: in a set of 20, number 20 is index 19 and number 21 throws.
Variant VariantsWindow::CheckedVariant(const SetDefinition& d) const
{
    const std::vector<Variant> variants = MakeVariantSet(d);
    const int number = m_checkVariantField->value();
    if (number > static_cast<int>(variants.size()))
        throw UserError("В наборе " + std::to_string(variants.size()) + " вариантов, варианта " +
                        std::to_string(number) + " нет");
    return variants[static_cast<std::size_t>(number - 1)];
}

void VariantsWindow::ClearVerdicts()
{
    for (QLabel* label : m_verdictLabels)
        label->clear();
    m_attachedVerdict->clear();
    m_scoreLabel->clear();
}

void VariantsWindow::clearAnswers()
{
    for (QLineEdit* field : m_answerFields)
        field->clear();
    m_attachedField->setCurrentIndex(0);
    // Needed even though clearing emits change signals: fields that were already empty emit none,
    // yet they may carry "нет ответа" marks.
    ClearVerdicts();
    m_answerFields[0]->setFocus(Qt::OtherFocusReason);
}

void VariantsWindow::checkAnswers()
{
    // A check that fails leaves no mark of an earlier one.
    ClearVerdicts();
    const SetDefinition d = CheckedDefinition();
    // SolveVariant asks for a canvas, and the checking has no drawing to show.
    NullCanvas canvas;
    const VariantAnswer key = SolveVariant(d, CheckedVariant(d), canvas);
    StudentAnswers given;
    // All fields are read before the first mark is written. A text that is no number throws here
    // and leaves the labels empty, as ClearVerdicts made them.
    for (std::size_t k = 0; k < kAnsweredQuantities; ++k)
        given.Values[k] = TypedNumber(*m_answerFields[k], kAnswerRows[k]);
    // At entry 0 Attached is not assigned, so the question counts as unanswered. "да" gives true
    // and "нет" gives false.
    if (m_attachedField->currentIndex() > 0)
        given.Attached = m_attachedField->currentIndex() == 1;
    const CheckTolerances tolerances = Tolerances();
    const CheckedAnswers checked = CheckAnswers(key, given, tolerances);

    // The attached question opens the score, and the loop adds a point for each value both given
    // and right. With four values right and "да" accepted the score is 5.
    int right = checked.AttachedRight && checked.AttachedGiven ? 1 : 0;
    for (std::size_t k = 0; k < kAnsweredQuantities; ++k) {
        const CheckedValue& v = checked.Values[k];
        right += v.Given && v.Right ? 1 : 0;
        const bool angle = k == static_cast<std::size_t>(AnsweredQuantity::ShockAngle);
        // The angle and the ratios have text functions of their own, chosen by the index; the same
        // lambda writes the exact and the graphical value.
        auto text = [angle](long double x) { return Q(angle ? AngleAnswerText(x, ",") : RatioAnswerText(x, ",")); };
        QString rightText = QStringLiteral("точно ") + text(v.Exact);
        // The graphical value is named only when it is accepted, and not for the Mach number,
        // whose mark shows the exact value alone.
        if (tolerances.AcceptGraphical && k != static_cast<std::size_t>(AnsweredQuantity::Mach))
            rightText += QStringLiteral(", построение ") + text(v.Graphical);
        ShowMark(*m_verdictLabels[k], MarkOf(v.Given, v.Right), rightText);
    }
    // The right answer is written as a fixed "да", which rests on every variant of a set having an
    // attached shock.
    ShowMark(*m_attachedVerdict, MarkOf(checked.AttachedGiven, checked.AttachedRight), QStringLiteral("да"));
    // One more than the table's quantities, for the attached question: six rows make "из 7".
    m_scoreLabel->setText(QStringLiteral("верно %1 из %2").arg(right).arg(kAnsweredQuantities + 1));
    GrowForWrappedLines();
}

void VariantsWindow::showSolution()
{
    // Works from the same code and variant fields as checkAnswers, so the solution opened is that
    // of the variant being marked. Sound speed and gamma come from the set's definition, the angle
    // and the speed from the variant.
    const SetDefinition d = CheckedDefinition();
    const Variant v = CheckedVariant(d);
    m_main.showProblem(d.SoundSpeed, GammaOf(d), v.AngleDegrees, v.Speed);
}

}  // namespace lambrika
