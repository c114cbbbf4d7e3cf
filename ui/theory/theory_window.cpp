#include "ui/theory/theory_window.h"

#include "core/errors.h"
#include "canvas/export_file.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/file_dialog.h"
#include "ui/theory/theory_chart.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lambrika {

TheoryWindow::TheoryWindow(ErrorReporter& errors, std::string decimalSeparator)
    : QWidget(nullptr, Qt::Window),
      m_errors(errors),
      m_separator(std::move(decimalSeparator)),
      m_dialogs{StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Таблица CSV (*.csv);;Все файлы (*)"),
                                   QStringLiteral("csv"), FileReplacement::Ask),
                StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Рисунок PNG (*.png);;Все файлы (*)"),
                                   QStringLiteral("png"), FileReplacement::Ask)}
{
    setObjectName(QStringLiteral("Theory"));
    setWindowTitle(QStringLiteral("Точное решение"));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_table = new QTableWidget(kTheoryRows, kTheoryColumns, this);
    m_table->setObjectName(QStringLiteral("Table"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);  // no cell stands out as the current one
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < kTheoryRows; ++r)
        for (int c = 0; c < kTheoryColumns; ++c)
            m_table->setItem(r, c, new QTableWidgetItem);
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() +
                            kTheoryRows * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth());

    auto* note =
        new QLabel(QStringLiteral("Разница, % = (графически − точно, слабый скачок) / точно, слабый скачок · 100. "
                                  "Графическое ρ₂/ρ₁ — величина, обратная к ρ₁/ρ₂ главного окна; "
                                  "χmax главного окна — предел при M → ∞, точное χmax — при текущем M."),
                   this);
    note->setObjectName(QStringLiteral("Note"));
    note->setWordWrap(true);

    m_chart = new TheoryChart(m_separator, this);
    m_chart->setMinimumHeight(340);
    m_pointer = new QLabel(this);
    m_pointer->setObjectName(QStringLiteral("PointerValues"));
    m_pointer->setMinimumHeight(m_pointer->fontMetrics().height());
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
    resize(860, 800);
}

TheoryWindow::~TheoryWindow() = default;

void TheoryWindow::applyEnded(ApplyOutcome outcome)
{
    m_outcome = std::move(outcome);
    if (isVisible())
        Refresh();
    else
        m_stale = true;
}

void TheoryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_stale)
        Refresh();
}

void TheoryWindow::Refresh()
{
    m_stale = false;
    if (!m_outcome)
        return;
    const ExactAnswer exact = SolveExactFor(*m_outcome);
    m_shown = BuildTheoryTable(*m_outcome, exact, m_separator);
    m_summary->setText(QString::fromStdString(m_shown.Summary));
    QStringList rows, columns;
    for (const std::string& name : m_shown.RowNames)
        rows << QString::fromStdString(name);
    for (const std::string& name : m_shown.ColumnNames)
        columns << QString::fromStdString(name);
    m_table->setVerticalHeaderLabels(rows);
    for (int r = 0; r < kTheoryRows; ++r)
        for (int c = 0; c < kTheoryColumns; ++c)
            m_table->item(r, c)->setText(QString::fromStdString(m_shown.Cells[r][c]));
    m_table->setHorizontalHeaderLabels(columns);
    m_chart->ShowOutcome(*m_outcome, exact);
}

void TheoryWindow::saveTable()
{
    const std::optional<QString> name = m_dialogs.TableSave(this);
    if (!name)
        return;
    // The byte-order mark tells spreadsheets the text is UTF-8.
    const std::string bytes = "\xEF\xBB\xBF" + TheoryTableCsv(m_shown, m_separator);
    WriteExportFile(*name, bytes);
}

void TheoryWindow::saveChart()
{
    const std::optional<QString> name = m_dialogs.ChartSave(this);
    if (!name)
        return;
    const QPixmap picture = m_chart->grab();
    SaveEncodedFile(*name, [&](QIODevice& file) { return picture.save(&file, "PNG"); });
}

}  // namespace lambrika
