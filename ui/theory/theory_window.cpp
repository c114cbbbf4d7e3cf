#include "ui/theory/theory_window.h"

#include "core/errors.h"
#include "canvas/export_file.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/escape_closes.h"
#include "ui/shell/file_dialog.h"
#include "report/chart_data.h"
#include "report/csv_text.h"
#include "ui/theory/theory_chart.h"
#include "ui/shell/beside_placement.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace lambrika {

namespace {

constexpr int kSummaryLines = 3;
constexpr QSize kWantedSize(720, 780);
constexpr QSize kChartMinimum(560, 290);

// A column name of three words or more over two lines, after its comma or
// at its middle-most space, so the columns can be narrow enough for a small screen and still
// show their whole names.
QString TwoLines(QString name)
{
    if (name.count(QLatin1Char(' ')) < 2)
        return name;
    if (const qsizetype comma = name.indexOf(QStringLiteral(", ")); comma >= 0) {
        name[comma + 1] = QLatin1Char('\n');
        return name;
    }
    int best = -1;
    for (int at = name.indexOf(QLatin1Char(' ')); at >= 0; at = name.indexOf(QLatin1Char(' '), at + 1))
        if (best < 0 || std::abs(at - name.size() / 2) < std::abs(best - name.size() / 2))
            best = at;
    if (best >= 0)
        name[best] = QLatin1Char('\n');
    return name;
}

}  // namespace

TheoryWindow::TheoryWindow(ErrorReporter& errors, std::string decimalSeparator)
    : QWidget(nullptr, Qt::Window),
      m_errors(errors),
      m_separator(std::move(decimalSeparator)),
      m_dialogs{StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Таблица CSV (*.csv);;Все файлы (*)"),
                                   QStringLiteral("csv"), FileReplacement::Ask),
                StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Рисунок PNG (*.png);;Все файлы (*)"),
                                   QStringLiteral("png"), FileReplacement::Ask)},
      m_follower(*this, [this](const ApplyOutcome& outcome) { ShowRun(outcome); })
{
    setObjectName(QStringLiteral("Theory"));
    setWindowTitle(QStringLiteral("Точное решение"));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest sentence at the narrowest width, so the table
    // below does not move from one run to the next.
    m_summary->setMinimumHeight(kSummaryLines * m_summary->fontMetrics().lineSpacing());

    m_table = new QTableWidget(kTheoryRows, kTheoryColumns, this);
    m_table->setObjectName(QStringLiteral("Table"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);  // no cell stands out as the current one
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < kTheoryRows; ++r)
        for (int c = 0; c < kTheoryColumns; ++c)
            m_table->setItem(r, c, new QTableWidgetItem);
    ShowHeaders(TheoryColumnNames(false));

    auto* note = new QLabel(
        QStringLiteral("Разница, % = (графически − точно) / точно · 100; графически — до округления в главном окне."),
        this);
    note->setObjectName(QStringLiteral("Note"));
    note->setWordWrap(true);
    note->setMinimumHeight(note->fontMetrics().lineSpacing());

    m_chart = new TheoryChart(m_separator, this);
    m_chart->setMinimumSize(kChartMinimum);
    m_pointer = new QLabel(this);
    m_pointer->setObjectName(QStringLiteral("PointerValues"));
    m_pointer->setMinimumHeight(m_pointer->fontMetrics().height());
    // "χ = 12,34°, β = 56,78°, M = 2,345" in full beside the buttons.
    m_pointer->setMinimumWidth(
        m_pointer->fontMetrics().horizontalAdvance(QStringLiteral("χ = 88,88°, β = 88,88°, M = 888,888")));
    connect(m_chart, &TheoryChart::pointed, m_pointer, &QLabel::setText);

    m_saveTable = new QPushButton(QStringLiteral("Сохранить таблицу"), this);
    m_saveTable->setObjectName(QStringLiteral("SaveTable"));
    connect(m_saveTable, &QPushButton::clicked, this, [this] { RunGuarded(m_errors, [this] { saveTable(); }); });
    m_saveChart = new QPushButton(QStringLiteral("Сохранить график"), this);
    m_saveChart->setObjectName(QStringLiteral("SaveChart"));
    connect(m_saveChart, &QPushButton::clicked, this, [this] { RunGuarded(m_errors, [this] { saveChart(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pointer, 1);
    buttons->addWidget(m_saveTable);
    buttons->addWidget(m_saveChart);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addWidget(note);
    layout->addWidget(m_chart, 1);
    layout->addLayout(buttons);
    CloseWithEscape(*this);
    resize(kWantedSize);
}

TheoryWindow::~TheoryWindow() = default;

void TheoryWindow::applyEnded(ApplyOutcome outcome) { m_follower.applyEnded(std::move(outcome)); }

void TheoryWindow::placeBeside(const QWidget& mainWindow) { m_anchor = &mainWindow; }

void TheoryWindow::setVisible(bool visible)
{
    // Placed once, before the window system has it, so the position goes
    // out with the window's first request; later it opens where it was left.
    if (visible && !m_placed && m_anchor) {
        m_placed = true;
        Place();
    }
    if (!visible && isVisible())
        m_framePosition = frameGeometry().topLeft();
    const bool reopened = visible && isHidden() && m_framePosition;
    QWidget::setVisible(visible);
    // At a fractional scale the window system's record of where the window
    // was can be a device pixel off; the frame goes back where it was left.
    if (reopened && windowHandle())
        windowHandle()->setFramePosition(*m_framePosition);
}

void TheoryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_follower.windowShown();
}

void TheoryWindow::Place()
{
    const QMargins frame = ForetoldFrame(*m_anchor);
    const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QScreen* screen = m_anchor->screen();
    const QRect placed = FrameBeside(screen->availableGeometry(), m_anchor->frameGeometry(), kWantedSize + frameExtra);
    resize((placed.size() - frameExtra).expandedTo(minimumSizeHint()));
    move(placed.topLeft());
}

// The table is sized once for the widest names of both kinds of run, so
// the window keeps its size from one run to the next.
void TheoryWindow::ShowHeaders(const std::array<std::string, kTheoryColumns>& names)
{
    QStringList rows, columns, all;
    for (const std::string& name : TheoryRowNames())
        rows << QString::fromStdString(name);
    for (const std::string& name : names)
        columns << TwoLines(QString::fromStdString(name));
    for (bool bow : {false, true})
        for (const std::string& name : TheoryColumnNames(bow))
            all << TwoLines(QString::fromStdString(name));
    m_table->setVerticalHeaderLabels(rows);
    m_table->setHorizontalHeaderLabels(columns);
    QHeaderView* top = m_table->horizontalHeader();
    top->setMinimumHeight(2 * top->fontMetrics().lineSpacing() + 8);
    m_table->setFixedHeight(std::max(top->sizeHint().height(), top->minimumHeight()) +
                            kTheoryRows * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth());
    // Every column as wide as its widest header line or number.
    int column = 0;
    for (const QString& name : all)
        for (const QString& line : name.split(QLatin1Char('\n')))
            column = std::max(column, m_table->horizontalHeader()->fontMetrics().horizontalAdvance(line));
    column = std::max(column, m_table->fontMetrics().horizontalAdvance(QStringLiteral("−8888,888"))) + 16;
    m_table->setMinimumWidth(m_table->verticalHeader()->sizeHint().width() + kTheoryColumns * column +
                             2 * m_table->frameWidth());
}

void TheoryWindow::ShowRun(const ApplyOutcome& outcome)
{
    const ExactAnswer exact = SolveExactFor(outcome);
    m_shown = BuildTheoryTable(outcome, exact, m_separator);
    m_summary->setText(QString::fromStdString(m_shown.Summary));
    for (int r = 0; r < kTheoryRows; ++r)
        for (int c = 0; c < kTheoryColumns; ++c) {
            QTableWidgetItem* item = m_table->item(r, c);
            item->setText(QString::fromStdString(m_shown.Cells[r][c]));
            // Numbers to the right, so their decimals line up.
            item->setTextAlignment(m_shown.Values[r][c] ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        }
    ShowHeaders(m_shown.ColumnNames);
    m_chart->ShowOutcome(outcome, exact);
}

void TheoryWindow::saveTable()
{
    const std::optional<QString> name = m_dialogs.TableSave(this);
    if (!name)
        return;
    const std::string bytes = kCsvByteOrderMark + TheoryTableCsv(m_shown, m_separator);
    WriteExportFile(*name, bytes);
}

void TheoryWindow::saveChart()
{
    const std::optional<QString> name = m_dialogs.ChartSave(this);
    if (!name)
        return;
    const QImage picture = m_chart->picture(
        m_follower.outcome() ? QString::fromStdString(ChartTitle(*m_follower.outcome(), m_separator)) : QString());
    SaveEncodedFile(*name, [&](QIODevice& file) { return picture.save(&file, "PNG"); });
}

}  // namespace lambrika
