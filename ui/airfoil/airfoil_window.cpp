/*
 * Builds the diamond airfoil's window and refills it from one solved problem at a time. An ended
 * run enters through applyEnded and a new incidence through the field's signal; both go to the
 * follower, whose callback is ShowRun. ShowRun solves the problem once and spreads that answer
 * over the summary, tables, picture and chart. It also keeps the answer in m_view and m_shown,
 * from which the two save methods write, so a saved file matches what the window shows.
 */
#include "ui/airfoil/airfoil_window.h"

#include "canvas/airfoil_picture_file.h"
#include "diagram/airfoil_picture.h"
#include "ui/airfoil/airfoil_chart.h"
#include "ui/airfoil/airfoil_picture_view.h"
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
#include <QTableWidget>
#include <QVBoxLayout>

namespace lambrika {

namespace {

// Decodes each string as UTF-8, which the Cyrillic and Greek names need.
template <std::size_t N>
QStringList Texts(const std::array<std::string, N>& texts)
{
    QStringList list;
    for (const std::string& t : texts)
        list << QString::fromStdString(t);
    return list;
}

// The template ties the names to the cells at compile time, but not to the widget: the table must
// have at least Rows by Columns cells, each with an item already in place, since item() returns
// null for an empty cell. MakeTable sees to that.
template <std::size_t Rows, std::size_t Columns>
void Fill(QTableWidget* table, const std::array<std::string, Rows>& rowNames,
          const std::array<std::string, Columns>& columnNames,
          const std::array<std::array<std::string, Columns>, Rows>& cells)
{
    table->setVerticalHeaderLabels(Texts(rowNames));
    table->setHorizontalHeaderLabels(Texts(columnNames));
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < Columns; ++c)
            table->item(static_cast<int>(r), static_cast<int>(c))->setText(QString::fromStdString(cells[r][c]));
}

}  // namespace

AirfoilWindow::AirfoilWindow(ErrorReporter& errors, std::string decimalSeparator)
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
    // The follower already holds a callback into ShowRun, which writes to the widgets created
    // below; it must not run before they all exist.
    setObjectName(QStringLiteral("airfoilWindow"));
    setWindowTitle(QStringLiteral("Ромбовидный профиль"));

    auto* incidenceCaption = new QLabel(QStringLiteral("Угол атаки α, °:"), this);
    m_incidence = new DecimalField(this);
    m_incidence->setObjectName(QStringLiteral("incidenceField"));
    // The field writes numbers as the rest of the program does.
    m_incidence->setDecimalSeparator(m_separator == "," ? u',' : u'.');
    m_incidence->setUnit(QStringLiteral("°"));
    m_incidence->setRange(kLeastIncidence, kGreatestIncidence);
    m_incidence->setSingleStep(0.5);
    m_incidence->setDecimals(2);
    m_incidence->setValue(0);
    incidenceCaption->setBuddy(m_incidence);
    // Connected only after the range and value are set, so preparing the field does not reach the
    // follower while the summary, tables and chart are still null. The guard is there because an
    // exception must not escape from a slot into Qt's event loop.
    connect(m_incidence, &QDoubleSpinBox::valueChanged, this,
            [this] { RunGuarded(m_errors, [this] { m_follower.inputChanged(); }); });

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("airfoilSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for two lines, so the window keeps its size while the sentence
    // changes (the longest reasons take two).
    m_summary->setMinimumHeight(2 * m_summary->fontMetrics().lineSpacing());

    m_picture = new AirfoilPictureView(QSize(kAirfoilPictureWidth, kAirfoilPictureHeight), this);
    // Takes a copy of the separator, so the chart's labels and pointer values agree with the field
    // and tables.
    m_chart = new AirfoilChart(m_separator, this);
    // Read with the pointer; Tab goes on from the angle to the tables.
    m_chart->setFocusPolicy(Qt::NoFocus);

    m_faces = MakeTable("faceTable", kFaceRows, kFaceColumns, this);
    m_coefficients = MakeTable("coefficientTable", kCoefficientRows, kCoefficientColumns, this);

    auto* note = new QLabel(QStringLiteral("Поворот > 0 — сжатие. Cp = (p − p₁) / q, q = γ p₁ M₁² / 2; "
                                           "коэффициенты — на q и хорду, момент — относительно носка, "
                                           "на кабрирование > 0. Разница, % = (линейная − скачки и волны) / "
                                           "скачки и волны · 100."),
                            this);
    note->setObjectName(QStringLiteral("airfoilNote"));
    note->setWordWrap(true);

    m_pointer = new QLabel(this);
    m_pointer->setObjectName(QStringLiteral("incidencePointerValues"));
    // The label is empty while the pointer is off the plot; a line's height is kept so that the
    // layout does not jump as values come and go.
    m_pointer->setMinimumHeight(m_pointer->fontMetrics().height());
    connect(m_chart, &AirfoilChart::pointed, m_pointer, &QLabel::setText);

    m_saveTable = new QPushButton(QStringLiteral("Сохранить таблицу"), this);
    m_saveTable->setObjectName(QStringLiteral("saveAirfoilTable"));
    // saveTable throws when the file cannot be written, so the call goes through a guard, here
    // given this window as well as the reporter.
    connect(m_saveTable, &QPushButton::clicked, this,
            [this] { RunGuardedIn(m_errors, this, [this] { saveTable(); }); });
    m_savePicture = new QPushButton(QStringLiteral("Сохранить рисунок"), this);
    m_savePicture->setObjectName(QStringLiteral("saveAirfoilPicture"));
    connect(m_savePicture, &QPushButton::clicked, this,
            [this] { RunGuardedIn(m_errors, this, [this] { savePicture(); }); });

    auto* top = new QHBoxLayout;
    top->addWidget(incidenceCaption);
    top->addWidget(m_incidence);
    top->addSpacing(12);
    top->addWidget(m_summary, 1);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(m_picture);
    pictures->addWidget(m_chart, 1);
    // The same height as the picture beside it, so the two stand level in their row.
    m_chart->setFixedSize(400, kAirfoilPictureHeight);
    auto* tables = new QHBoxLayout;
    // The stretch factors share the row 11 to 8: of 950 pixels to divide, the faces get 550 and
    // the coefficients 400, as far as their minimum widths allow.
    tables->addWidget(m_faces, 11);
    tables->addWidget(m_coefficients, 8);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pointer, 1);
    buttons->addWidget(m_saveTable);
    buttons->addWidget(m_savePicture);
    // Created without a parent: given the window, it would be installed on the window itself,
    // whereas it is handed to PutInScrollArea.
    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addLayout(pictures);
    layout->addLayout(tables);
    layout->addWidget(note);
    layout->addLayout(buttons);
    // The content keeps its size; on a screen too small for it the window
    // is smaller and scrolls.
    PutInScrollArea(*this, layout);
    CloseWithEscape(*this);
}

// Members are destroyed before the QWidget base deletes the child widgets, so the follower is gone
// before the widgets its callback writes to.
AirfoilWindow::~AirfoilWindow() = default;

// Makes a table with an empty item in every cell, so that Fill only has to set texts. Its size is
// fixed by the counts given here, and later runs change only what the cells say.
QTableWidget* AirfoilWindow::MakeTable(const char* name, int rows, int columns, QWidget* parent)
{
    auto* table = new FocusFramedTable(rows, columns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table->setItem(r, c, new QTableWidgetItem);
    // Both scroll bars are off, so the height must hold every row: a header of 24, four rows of 30
    // and a frame of 1 give 24 + 120 + 2 = 146 pixels. Rows of fixed height keep the sum true.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          rows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    return table;
}

void AirfoilWindow::applyEnded(ApplyOutcome outcome) { m_follower.applyEnded(std::move(outcome)); }

// Goes through the field, which keeps the value within its range and rounds it to two decimals:
// 3.456 becomes 3.46. A value equal to the present one emits no signal, so nothing is drawn again.
void AirfoilWindow::setIncidence(double degrees) { m_incidence->setValue(degrees); }

void AirfoilWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_follower.windowShown();
}

void AirfoilWindow::ShowRun(const ApplyOutcome& outcome)
{
    // The incidence is read from the field now, not when the run ended, so a run shown late takes
    // the angle that stands there at that moment.
    const AirfoilProblem problem = AirfoilProblemOf(outcome, m_incidence->value());
    const AirfoilAnswer answer = SolveDiamondAirfoil(problem);
    // Without a positive sound speed there is no Mach number to take, and the view gets 0 instead.
    m_view.Mach = problem.Stream.SoundSpeed > 0 ? MachOf(problem.Stream) : 0.0L;
    m_view.Gamma = problem.Stream.Gamma;
    m_view.HalfAngleDegrees = problem.HalfAngleDegrees;
    m_view.IncidenceDegrees = problem.IncidenceDegrees;
    m_view.Answer = answer;
    m_view.DecimalSeparator = m_separator;
    // Replaces the table that saveTable writes out, so it is stored as a member and not only
    // copied into the widgets.
    m_shown = BuildAirfoilTable(problem, answer, m_separator);
    m_summary->setText(QString::fromStdString(m_shown.Summary));
    Fill(m_faces, m_shown.FaceNames, m_shown.FaceColumnNames, m_shown.FaceCells);
    Fill(m_coefficients, m_shown.CoefficientNames, m_shown.CoefficientColumnNames, m_shown.CoefficientCells);
    // Needs m_view complete, so it follows the assignments above. The image is made for the pixel
    // ratio of the window's present screen; saving draws anew from m_view.
    m_picture->setImage(RenderAirfoilImage(m_view, devicePixelRatioF()));
    m_chart->ShowProblem(problem, answer);
}

void AirfoilWindow::saveTable()
{
    // The CSV is made from the table on show, with no new solution, and with the same decimal
    // separator.
    SaveTableAsked(m_dialogs.TableSave, this, [this] { return AirfoilTableCsv(m_shown, m_separator); });
}

void AirfoilWindow::savePicture()
{
    // The SVG writer comes first and the PNG writer second. Both take just a name, so the compiler
    // would not notice them swapped.
    SavePictureAsked(
        m_dialogs.PictureSave, this, [this](const QString& name) { SaveAirfoilSvg(m_view, name); },
        [this](const QString& name) { SaveAirfoilPng(m_view, name); });
}

}  // namespace lambrika
