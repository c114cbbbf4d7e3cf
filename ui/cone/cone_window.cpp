/*
 * Shows the cone solution for a run and saves it. Runs arrive through applyEnded and edits of the
 * angle through the field's signal; both go to m_follower, whose callback is ShowRun. ShowRun
 * solves once and fills the summary, table, picture and chart from that one answer. It leaves its
 * results in m_view and m_shown, which savePicture and saveTable read, so a saved file matches
 * what was last shown.
 */
#include "ui/cone/cone_window.h"

#include "canvas/cone_picture_file.h"
#include "diagram/cone_picture.h"
#include "ui/cone/cone_chart.h"
#include "ui/cone/cone_picture_view.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/escape_closes.h"
#include "ui/shell/window_saves.h"
#include "ui/shell/scrolled_content.h"
#include "ui/widgets/focus_framed_table.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lambrika {

ConeWindow::ConeWindow(ErrorReporter& errors, std::string decimalSeparator)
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
    setObjectName(QStringLiteral("coneWindow"));
    setWindowTitle(QStringLiteral("Конус в сверхзвуковом потоке"));

    auto* coneAngleCaption = new QLabel(QStringLiteral("Полуугол конуса θк, °:"), this);
    m_coneAngle = new DecimalField(this);
    m_coneAngle->setObjectName(QStringLiteral("coneAngleField"));
    // The field writes numbers as the rest of the program does.
    m_coneAngle->setDecimalSeparator(m_separator == "," ? u',' : u'.');
    m_coneAngle->setUnit(QStringLiteral("°"));
    m_coneAngle->setRange(kLeastConeAngle, kGreatestConeAngle);
    m_coneAngle->setSingleStep(0.5);
    // The field rounds to two decimals and ShowRun reads the angle back from it, so a run at
    // 12.346° reaches ConeProblemOf as 12.35.
    m_coneAngle->setDecimals(2);
    m_coneAngle->setValue(0);
    coneAngleCaption->setBuddy(m_coneAngle);
    // Connected after the range and starting value are set, so that setting up the field cannot
    // reach m_follower while the widgets ShowRun fills are still null.
    connect(m_coneAngle, &QDoubleSpinBox::valueChanged, this,
            [this] { RunGuarded(m_errors, [this] { m_follower.inputChanged(); }); });

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("coneSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for two lines, so the window keeps its size while the sentence
    // changes (the longest reasons take two).
    m_summary->setMinimumHeight(2 * m_summary->fontMetrics().lineSpacing());

    m_picture = new ConePictureView(QStringLiteral("conePicture"), QSize(kConePictureWidth, kConePictureHeight), this);
    m_chart = new ConeChart(m_separator, this);
    // Read with the pointer; Tab goes on from the angle to the table.
    m_chart->setFocusPolicy(Qt::NoFocus);
    m_chart->setFixedSize(kConeFlowBox.Width, kChartHeight);

    m_table = MakeTable(this);

    m_pointer = new QLabel(this);
    m_pointer->setObjectName(QStringLiteral("conePointerValues"));
    m_pointer->setMinimumHeight(m_pointer->fontMetrics().height());
    connect(m_chart, &ConeChart::pointed, m_pointer, &QLabel::setText);

    m_saveTable = new QPushButton(QStringLiteral("Сохранить таблицу"), this);
    m_saveTable->setObjectName(QStringLiteral("saveConeTable"));
    // saveTable throws when the file cannot be written, and Qt does not support exceptions leaving
    // a slot, so the call goes through a guard.
    connect(m_saveTable, &QPushButton::clicked, this,
            [this] { RunGuardedIn(m_errors, this, [this] { saveTable(); }); });
    m_savePicture = new QPushButton(QStringLiteral("Сохранить рисунок"), this);
    m_savePicture->setObjectName(QStringLiteral("saveConePicture"));
    connect(m_savePicture, &QPushButton::clicked, this,
            [this] { RunGuardedIn(m_errors, this, [this] { savePicture(); }); });

    auto* top = new QHBoxLayout;
    top->addWidget(coneAngleCaption);
    top->addWidget(m_coneAngle);
    top->addSpacing(12);
    top->addWidget(m_summary, 1);
    auto* chartAndTable = new QHBoxLayout;
    chartAndTable->addWidget(m_chart);
    chartAndTable->addWidget(m_table, 1, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pointer, 1);
    buttons->addWidget(m_saveTable);
    buttons->addWidget(m_savePicture);
    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addWidget(m_picture);
    layout->addLayout(chartAndTable);
    layout->addLayout(buttons);
    // The content keeps its size; on a screen too small for it the window
    // is smaller and scrolls.
    PutInScrollArea(*this, layout);
    CloseWithEscape(*this);
}

ConeWindow::~ConeWindow() = default;

// One row a value; the first column names the section, spanning its rows,
// as the CSV's first column does.
QTableWidget* ConeWindow::MakeTable(QWidget* parent)
{
    auto* table = new FocusFramedTable(kConeRows, kTableColumns, parent);
    table->setObjectName(QStringLiteral("coneTable"));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Must come after the line above: the overload without a column sets the mode of every column
    // and would undo this one.
    table->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // FillTable writes through item() without a null check, so each cell needs its item from the
    // start.
    for (int r = 0; r < kConeRows; ++r)
        for (int c = 0; c < kTableColumns; ++c)
            table->setItem(r, c, new QTableWidgetItem);
    // With both scroll bars off, the height has to hold all rows. For example, a 25-pixel header,
    // ten 30-pixel rows and a 1-pixel frame need 25 + 300 + 2 = 327.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          kConeRows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    return table;
}

// Writes m_shown into the existing items and merges the section column. Rows of one section must
// be adjacent, and there may be no more than the kConeRows rows MakeTable created. With
// RowSections 0, 0, 0, 1, 1 the spans are set at r = 2 (from row 0, three rows) and at r = 4 (from
// row 3, two rows).
void ConeWindow::FillTable()
{
    const ConeTable& t = m_shown;
    m_table->setHorizontalHeaderLabels({QStringLiteral("Где"), QStringLiteral("Величина"),
                                        QString::fromStdString(t.ColumnNames[0]),
                                        QString::fromStdString(t.ColumnNames[1])});
    // Spans outlive a change of text, so those of the previous run go before new ones are set.
    m_table->clearSpans();
    std::size_t first = 0;  // the first row of the section
    for (std::size_t r = 0; r < t.RowNames.size(); ++r) {
        const int row = static_cast<int>(r);
        const int section = t.RowSections[r];
        if (r > 0 && section != t.RowSections[r - 1])
            first = r;
        const QString sectionName = QString::fromStdString(t.SectionNames[static_cast<std::size_t>(section)]);
        // The other rows of a section are blanked, which also removes names left by an earlier
        // fill.
        m_table->item(row, kSectionColumn)->setText(r == first ? sectionName : QString());
        // The size test comes first so that RowSections[r + 1] is not read past the end. A section
        // of one row gets no span, as Qt warns about a span of a single cell.
        if ((r + 1 == t.RowNames.size() || t.RowSections[r + 1] != section) && r > first)
            m_table->setSpan(static_cast<int>(first), kSectionColumn, static_cast<int>(r - first + 1), 1);
        m_table->item(row, kValueColumn)->setText(QString::fromStdString(t.RowNames[r]));
        for (std::size_t c = 0; c < t.Cells[r].size(); ++c)
            m_table->item(row, kValueColumn + 1 + static_cast<int>(c))->setText(QString::fromStdString(t.Cells[r][c]));
    }
}

void ConeWindow::applyEnded(ApplyOutcome outcome)
{
    {
        // The run's angle is the cone's; it is shown with the run, not as a
        // change of the window's own.
        const QSignalBlocker quiet(m_coneAngle);
        m_coneAngle->setValue(outcome.WedgeDegrees);
    }
    // Comes after setValue because ShowRun takes the angle from the field, and the follower may
    // call it at once. The outcome is moved away here, so its angle has to be read before.
    m_follower.applyEnded(std::move(outcome));
}

void ConeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt also sends a show event when a minimised window is restored, so this can run many times
    // in the window's life.
    m_follower.windowShown();
}

void ConeWindow::ShowRun(const ApplyOutcome& outcome)
{
    // The angle is the field's, not outcome.WedgeDegrees, so that the user's edit takes effect on
    // a run already held.
    const ConeProblem problem = ConeProblemOf(outcome, m_coneAngle->value());
    // Solved once for the table, the chart and the picture.
    m_view = ConeView{problem, SolveCone(problem), m_separator};
    // m_view has to be set by now, and m_shown has to be built before FillTable, which reads it.
    m_shown = BuildConeTable(m_view.Problem, m_view.Answer, m_separator);
    m_summary->setText(QString::fromStdString(m_shown.Summary));
    FillTable();
    m_picture->setImage(RenderConeImage(m_view, devicePixelRatioF()));
    m_chart->ShowProblem(m_view.Problem, m_view.Answer);
}

void ConeWindow::saveTable()
{
    SaveTableAsked(m_dialogs.TableSave, this, [this] { return ConeTableCsv(m_shown, m_separator); });
}

void ConeWindow::savePicture()
{
    // Both writers work from m_view and are given neither the widget's image nor the screen's
    // pixel ratio.
    SavePictureAsked(
        m_dialogs.PictureSave, this, [this](const QString& name) { SaveConeSvg(m_view, name); },
        [this](const QString& name) { SaveConePng(m_view, name); });
}

}  // namespace lambrika
