/*
 * Turns a finished Apply and the angles typed here into a solved shock interaction, and shows it
 * as a summary, two tables, a picture and a chart. A new run, an edited angle, another case and
 * the showing of the window are all reported to m_follower, whose callback is ShowRun. ShowRun
 * fills m_problem, m_answer and m_shown in that order, each from the ones before, and ShowTable
 * and ShowPictures read them without solving again. The two saves write m_shown and m_view, so a
 * file holds what was last shown. Where the code itself sets an angle field, it blocks the field's
 * signals, so that this does not count as the user's input.
 */
#include "ui/interaction/interaction_window.h"

#include "canvas/interaction_picture_file.h"
#include "diagram/interaction_picture.h"
#include "ui/interaction/interaction_chart.h"
#include "ui/interaction/interaction_picture_view.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/escape_closes.h"
#include "ui/shell/window_saves.h"
#include "ui/shell/scrolled_content.h"
#include "ui/widgets/focus_framed_table.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lambrika {

namespace {

// Rows enough for the case with most regions (and most criteria).
constexpr int kRegionRows = 5;
constexpr int kCriteriaRows = 5;
constexpr QSize kChartSize(560, 330);

// The height is fixed to hold the header, all the rows and the frame, because both scroll bars are
// off and a row beyond it could not be reached. For example, a 24 pixel header, 5 rows of 30 and a
// frame of 1 give 24 + 150 + 2 = 176.
QTableWidget* MakeTable(const char* name, int rows, int columns, QWidget* parent)
{
    auto* table = new FocusFramedTable(rows, columns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The user cannot drag a row taller, which would push the last rows out of the fixed height.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          rows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    return table;
}

// Both angles get the same range, step and rounding. A separator other than a comma, an empty one
// included, gives a point.
DecimalField* MakeAngleField(const char* name, const std::string& separator, QWidget* parent)
{
    auto* field = new DecimalField(parent);
    field->setObjectName(QString::fromLatin1(name));
    // The field writes numbers as the rest of the program does.
    field->setDecimalSeparator(separator == "," ? u',' : u'.');
    field->setUnit(QStringLiteral("°"));
    field->setRange(kLeastInteractionAngle, kGreatestInteractionAngle);
    field->setSingleStep(0.5);
    // The spin box rounds a value set by code as well as a typed one, so a wedge angle of 15.126
    // is held as 15.13, and that is the value ShowRun reads.
    field->setDecimals(2);
    return field;
}

QString NoteOf(InteractionKind kind)
{
    switch (kind) {
        case InteractionKind::WallReflection:
            return QStringLiteral(
                "β падающего скачка и ножки Маха — от набегающего потока, отражённого скачка — "
                "от потока перед ним; направление потока > 0 — к стенке. Маховское отражение — "
                "по трёхскачковой теории у тройной точки.");
        case InteractionKind::OppositeFamilies:
            return QStringLiteral(
                "β скачков клиньев — от набегающего потока, прошедших скачков — от потока перед "
                "ними (2 или 3); направление потока > 0 — вниз, как поворачивает верхний клин.");
        case InteractionKind::SameFamily:
            return QStringLiteral(
                "β — от набегающего потока; направление потока > 0 — в сторону поворота "
                "стенки. Отражённая волна выравнивает давление и направление за вторым скачком "
                "с потоком за прошедшим.");
    }
    // Reached only by a value not named above; the note is then empty.
    return {};
}

}  // namespace

// The parameter decimalSeparator is moved from in the initialiser list, so the body has to use
// m_separator. The callback given to m_follower leads to ShowRun, which uses the tables, picture
// and chart; these pointers are null until the body has made them, so nothing may report to the
// follower before that.
InteractionWindow::InteractionWindow(ErrorReporter& errors, std::string decimalSeparator)
    : QWidget(nullptr, Qt::Window),
      m_errors(errors),
      m_separator(std::move(decimalSeparator)),
      m_dialogs{StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Таблица CSV (*.csv);;Все файлы (*)"),
                                   QStringLiteral("csv"), FileReplacement::Ask),
                StandardFileDialog(QFileDialog::AcceptSave,
                                   QStringLiteral("Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Все файлы (*)"),
                                   QStringLiteral("png"), FileReplacement::Ask)},
      m_follower(*this, [this](const ApplyOutcome& outcome) { ShowRun(outcome); })
{
    setObjectName(QStringLiteral("interactionWindow"));
    setWindowTitle(QStringLiteral("Отражение и пересечение скачков"));

    auto* caseCaption = new QLabel(QStringLiteral("Случай:"), this);
    m_case = new QComboBox(this);
    m_case->setObjectName(QStringLiteral("interactionCaseBox"));
    // The items have to stand in the order of InteractionKind's values, because Kind() casts the
    // chosen index to it. A new case goes in at the same place in both.
    m_case->addItem(QStringLiteral("от стенки"));
    m_case->addItem(QStringLiteral("скачки разных семейств"));
    m_case->addItem(QStringLiteral("скачки одного семейства"));
    caseCaption->setBuddy(m_case);

    m_firstCaption = new QLabel(this);
    m_firstCaption->setObjectName(QStringLiteral("firstAngleCaption"));
    m_first = MakeAngleField("firstAngleField", m_separator, this);
    m_firstCaption->setBuddy(m_first);
    m_secondCaption = new QLabel(this);
    m_secondCaption->setObjectName(QStringLiteral("secondAngleCaption"));
    m_second = MakeAngleField("secondAngleField", m_separator, this);
    m_secondCaption->setBuddy(m_second);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("interactionSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for two lines across the window, so it keeps its size while the
    // sentence changes (the longest reasons take two).
    m_summary->setMinimumHeight(2 * m_summary->fontMetrics().lineSpacing());

    m_picture = new InteractionPictureView(QSize(kInteractionPictureWidth, kInteractionPictureHeight), this);
    m_chart = new InteractionChart(m_separator, this);
    // Read with the pointer; Tab goes on from the angles to the tables.
    m_chart->setFocusPolicy(Qt::NoFocus);
    m_chart->setFixedSize(kChartSize);

    m_regions = MakeTable("regionTable", kRegionRows, kRegionColumns, this);
    // The waves' names are the longest cells.
    m_regions->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_criteria = MakeTable("criteriaTable", kCriteriaRows, 1, this);
    m_criteria->setHorizontalHeaderLabels({QStringLiteral("Значение")});

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("interactionNote"));
    m_note->setWordWrap(true);

    m_pointer = new QLabel(this);
    m_pointer->setObjectName(QStringLiteral("criteriaPointerValues"));
    // The chart sends an empty text when the pointer is off the plot; the label keeps the height
    // of one line meanwhile.
    m_pointer->setMinimumHeight(m_pointer->fontMetrics().height());
    connect(m_chart, &InteractionChart::pointed, m_pointer, &QLabel::setText);

    m_saveTable = new QPushButton(QStringLiteral("Сохранить таблицу"), this);
    m_saveTable->setObjectName(QStringLiteral("saveInteractionTable"));
    // A failed save throws, and an exception must not leave a slot called by Qt. The guard is here
    // and not in saveTable, so a direct caller still gets the exception.
    connect(m_saveTable, &QPushButton::clicked, this,
            [this] { RunGuardedIn(m_errors, this, [this] { saveTable(); }); });
    m_savePicture = new QPushButton(QStringLiteral("Сохранить рисунок"), this);
    m_savePicture->setObjectName(QStringLiteral("saveInteractionPicture"));
    connect(m_savePicture, &QPushButton::clicked, this,
            [this] { RunGuardedIn(m_errors, this, [this] { savePicture(); }); });

    // Sets the captions, the note and the second field's visibility for the first case. It runs
    // after every widget it touches has been made, and before the signals are connected, so it
    // reports no input.
    CaseChosen();
    connect(m_case, &QComboBox::currentIndexChanged, this, [this] {
        RunGuarded(m_errors, [this] {
            // Has to come before inputChanged: it puts the new case's own second angle in the
            // field that ShowRun reads. The other way round, going from merging at 10° to crossing
            // at 15° could solve the crossing with 10°.
            CaseChosen();
            m_follower.inputChanged();
        });
    });
    for (DecimalField* field : {m_first, m_second})
        connect(field, &QDoubleSpinBox::valueChanged, this, [this] {
            RunGuarded(m_errors, [this] {
                // Keeps the second angle under the case it belongs to; an edit of the first angle
                // just stores the same value again. The reflection stores nothing, as the hidden
                // field may still hold another case's angle.
                if (Kind() == InteractionKind::OppositeFamilies)
                    m_opposite = m_second->value();
                else if (Kind() == InteractionKind::SameFamily)
                    m_same = m_second->value();
                m_follower.inputChanged();
            });
        });

    auto* top = new QHBoxLayout;
    top->addWidget(caseCaption);
    top->addWidget(m_case);
    top->addSpacing(12);
    top->addWidget(m_firstCaption);
    top->addWidget(m_first);
    top->addSpacing(12);
    top->addWidget(m_secondCaption);
    top->addWidget(m_second);
    top->addStretch(1);
    auto* criteria = new QVBoxLayout;
    criteria->addWidget(m_criteria);
    criteria->addWidget(m_note);
    criteria->addStretch(1);
    auto* lower = new QHBoxLayout;
    // The chart has a fixed size, so the criteria column takes the width that is left. Aligned to
    // the top, the chart stays level with the criteria table when the column is the taller one.
    lower->addLayout(criteria, 1);
    lower->addWidget(m_chart, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pointer, 1);
    buttons->addWidget(m_saveTable);
    buttons->addWidget(m_savePicture);
    // Built without a parent: constructed with `this` it would become the window's own layout,
    // while here it is handed to PutInScrollArea as the content to scroll.
    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addWidget(m_summary);
    layout->addWidget(m_picture);
    layout->addWidget(m_regions);
    layout->addLayout(lower);
    layout->addLayout(buttons);
    // The content keeps its size; on a screen too small for it the window
    // is smaller and scrolls.
    PutInScrollArea(*this, layout);
    CloseWithEscape(*this);
}

InteractionWindow::~InteractionWindow() = default;

InteractionKind InteractionWindow::Kind() const { return static_cast<InteractionKind>(m_case->currentIndex()); }

// Each case names its angles; the reflection has one.
void InteractionWindow::CaseChosen()
{
    // Without the blocker, setValue below would emit valueChanged and report an input from inside
    // the change of case, before the captions and the note are complete.
    const QSignalBlocker blocker(m_second);
    switch (Kind()) {
        case InteractionKind::WallReflection:
            m_firstCaption->setText(QStringLiteral("Угол клина θ, °:"));
            break;
        case InteractionKind::OppositeFamilies:
            m_firstCaption->setText(QStringLiteral("Верхний клин θв, °:"));
            m_secondCaption->setText(QStringLiteral("Нижний клин θн, °:"));
            m_second->setValue(m_opposite);
            break;
        case InteractionKind::SameFamily:
            m_firstCaption->setText(QStringLiteral("Первый поворот θ₁, °:"));
            m_secondCaption->setText(QStringLiteral("Второй поворот θ₂, °:"));
            m_second->setValue(m_same);
            break;
    }
    // The reflection leaves the value in m_second as it was and only hides the field with its
    // caption. ShowRun still passes that value on, together with the kind.
    const bool two = Kind() != InteractionKind::WallReflection;
    m_secondCaption->setVisible(two);
    m_second->setVisible(two);
    m_note->setText(NoteOf(Kind()));
}

void InteractionWindow::applyEnded(ApplyOutcome outcome)
{
    {
        // The field is set before the follower gets the run, because ShowRun takes the first angle
        // from the field. Unblocked, the change would call inputChanged while the follower has not
        // yet been given this run. The angle must also be read before outcome is moved from.
        const QSignalBlocker blocker(m_first);
        m_first->setValue(outcome.WedgeDegrees);
    }
    m_follower.applyEnded(std::move(outcome));
}

// Qt sends this event also when a minimised window is restored, so windowShown can be called more
// than once for the same run.
void InteractionWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_follower.windowShown();
}

// The angles come from the fields as they stand now, so an edit in this window gives a new answer
// without another Apply.
void InteractionWindow::ShowRun(const ApplyOutcome& outcome)
{
    m_problem = InteractionProblemOf(outcome, Kind(), m_first->value(), m_second->value());
    m_answer = SolveInteraction(m_problem);
    m_shown = BuildInteractionTable(m_problem, m_answer, m_separator);
    ShowTable();
    ShowPictures();
    // The Mach number is speed over sound speed, as 680 / 340 = 2, and has no value when the sound
    // speed is zero; 0 is passed on then. ShowPictures applies the same rule to m_view.Mach, and
    // the two have to agree.
    const long double mach = m_problem.Stream.SoundSpeed > 0 ? MachOf(m_problem.Stream) : 0.0L;
    m_chart->ShowProblem(mach, m_problem.Stream.Gamma, static_cast<double>(m_problem.FirstDegrees),
                         Kind() == InteractionKind::WallReflection);
}

void InteractionWindow::ShowTable()
{
    m_summary->setText(QString::fromStdString(m_shown.Summary));
    QStringList columns;
    for (const std::string& name : m_shown.RegionColumnNames)
        columns << QString::fromStdString(name);
    m_regions->setHorizontalHeaderLabels(columns);
    QStringList names;
    // Goes over all the rows of the table, not only those in use, so that nothing stays from a
    // case with more regions: with three regions, rows 0 to 2 are filled and rows 3 and 4 are
    // blanked. A region past kRegionRows would not appear, so that constant has to cover the
    // largest case.
    for (int r = 0; r < kRegionRows; ++r) {
        const bool used = r < static_cast<int>(m_shown.Regions.size());
        names << (used ? QString::fromStdString(m_shown.Regions[static_cast<std::size_t>(r)].Name) : QString());
        for (int c = 0; c < kRegionColumns; ++c) {
            auto* item = new QTableWidgetItem(
                used ? QString::fromStdString(m_shown.Regions[static_cast<std::size_t>(r)].Cells[c]) : QString());
            // The table takes ownership of the item and deletes the one it replaces, so making new
            // items for each run leaks nothing.
            m_regions->setItem(r, c, item);
        }
    }
    // The list has a label for every row, empty ones included. Qt changes only the rows it is
    // given a label for, so a shorter list would leave old names beside blank cells.
    m_regions->setVerticalHeaderLabels(names);
    names.clear();
    for (int r = 0; r < kCriteriaRows; ++r) {
        const bool used = r < static_cast<int>(m_shown.Criteria.size());
        names << (used ? QString::fromStdString(m_shown.Criteria[static_cast<std::size_t>(r)].Name) : QString());
        m_criteria->setItem(
            r, 0,
            new QTableWidgetItem(used ? QString::fromStdString(m_shown.Criteria[static_cast<std::size_t>(r)].Value)
                                      : QString()));
    }
    m_criteria->setVerticalHeaderLabels(names);
}

// Translates by name and not by number, so the two enumerations need not share an order.
// SameFamily leaves the switch for the last return, which also serves any value not listed.
InteractionCase InteractionWindow::PictureCase() const
{
    switch (Kind()) {
        case InteractionKind::WallReflection:
            return InteractionCase::WallReflection;
        case InteractionKind::OppositeFamilies:
            return InteractionCase::OppositeFamilies;
        case InteractionKind::SameFamily:
            break;
    }
    return InteractionCase::SameFamily;
}

// The pictures show the answer the table was made from, not one solved again.
void InteractionWindow::ShowPictures()
{
    m_view.Case = PictureCase();
    m_view.Mach = m_problem.Stream.SoundSpeed > 0 ? MachOf(m_problem.Stream) : 0.0L;
    m_view.Gamma = m_problem.Stream.Gamma;
    m_view.FirstDegrees = m_problem.FirstDegrees;
    m_view.SecondDegrees = m_problem.SecondDegrees;
    // All three answers are copied whichever case is chosen, so one left from an earlier run is
    // replaced too.
    m_view.Reflection = m_answer.Reflection;
    m_view.Intersection = m_answer.Intersection;
    m_view.Merging = m_answer.Merging;
    m_view.DecimalSeparator = m_separator;
    m_picture->setImage(RenderInteractionImage(m_view, devicePixelRatioF()));
}

void InteractionWindow::saveTable()
{
    SaveTableAsked(m_dialogs.TableSave, this, [this] { return InteractionTableCsv(m_shown, m_separator); });
}

void InteractionWindow::savePicture()
{
    // The first function writes SVG and the second PNG. Both take just a name, so swapping them
    // would still compile and put one format under the other's extension.
    SavePictureAsked(
        m_dialogs.PictureSave, this, [this](const QString& name) { SaveInteractionSvg(m_view, name); },
        [this](const QString& name) { SaveInteractionPng(m_view, name); });
}

}  // namespace lambrika
