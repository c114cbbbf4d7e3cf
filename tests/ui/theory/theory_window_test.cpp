// The theory window on the offscreen platform: it shows a run when it is
// open (and only then), its chart marks the shocks, the pointer's values,
// and both exports with their failure.
#include "ui/theory/theory_window.h"

#include "core/errors.h"
#include "tests/report/theory_outcomes.h"
#include "ui/shell/error_reporter.h"
#include "ui/theory/theory_chart.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QChart>
#include <QHeaderView>
#include <QSet>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

using test_support::DefaultProblemOutcome;

// Drives one theory window through its own entry points and reads the results back from its table,
// labels, chart and written files. A run from DefaultProblemOutcome goes in by applyEnded, and
// whether the window is open decides if it is worked out at once or kept for the next show. The
// wedge angle picks the case: 20 gives an attached shock, 30 a detached one, 0 a run with no shock
// angle. Dialog answers are set beforehand, so an export runs without anyone at the screen, and
// its failures collect in the fixture's error recorder.
class TheoryWindowTest : public ::testing::Test {
protected:
    // Declared before the window, which is constructed with it: members are destroyed in reverse
    // order, so the recorder outlives the window.
    RecordingErrors errors;
    TheoryWindow window{errors, ","};

    // Row and column count from 0 without the headers. The cell must already have an item, since
    // item() gives null for one never filled.
    QString Cell(int row, int column) const { return window.table()->item(row, column)->text(); }
    QList<QPointF> Points(const char* series) const
    {
        // The cast is unchecked: the name must belong to a line or scatter series, both of which
        // derive from QXYSeries.
        return static_cast<QXYSeries*>(window.chart()->series(series))->points();
    }
    void AnswerDialogs(const std::optional<QString>& name)
    {
        // The name is captured by value because the window keeps the lambda after this function
        // returns. Both dialogs give the same answer, and nullopt stands for a cancelled one.
        auto ask = [name](QWidget*) { return name; };
        window.setFileDialogs({ask, ask});
    }
};

TEST_F(TheoryWindowTest, ShowsARunOnlyWhileOpen)
{
    EXPECT_EQ(window.windowTitle(), "Точное решение");
    EXPECT_FALSE(window.isModal());
    window.applyEnded(DefaultProblemOutcome(20));
    EXPECT_EQ(Cell(1, 1), "") << "a hidden window does not compute";
    EXPECT_EQ(window.summary()->text(), "");

    window.show();
    // show() alone brings up the run handed over while hidden. The graphical angle is the run's
    // 0.92027415 rad, which is 52,728 degrees.
    EXPECT_EQ(Cell(1, 0), "52,728");
    EXPECT_EQ(Cell(1, 1), "53,423");
    EXPECT_EQ(window.table()->verticalHeaderItem(3)->text(), "ρ₂/ρ₁");
    EXPECT_EQ(window.table()->horizontalHeaderItem(3)->text(), "Разница, %");

    window.applyEnded(DefaultProblemOutcome(30));  // open: at once
    // Kept as a copy, to compare with the cell after a run that arrives while the window is
    // closed.
    const QString bow = Cell(1, 0);
    EXPECT_TRUE(bow.contains(QRegularExpression("^\\d\\d,\\d\\d\\d$"))) << "the bow's angle: " << bow.toStdString();
    // The column titles depend on the run: a detached one has no strong oblique shock to list, so
    // this column holds the normal shock instead.
    EXPECT_EQ(window.table()->horizontalHeaderItem(2)->text(), "Точно,\nпрямой скачок");
    EXPECT_TRUE(window.summary()->text().startsWith("Скачок отсоединён: χ = 30° больше χmax = 22,97° при M = 2."));

    window.hide();
    window.applyEnded(DefaultProblemOutcome(0));
    EXPECT_EQ(Cell(1, 0), bow) << "still the last run it showed";
    window.show();
    // At a wedge angle of 0 the run has no shock angle, hence the dash. The exact weak solution
    // still exists: it shrinks to a Mach wave at arcsin(1/2) = 30 degrees for M = 680/340 = 2.
    EXPECT_EQ(Cell(1, 0), "—");
    EXPECT_EQ(Cell(1, 1), "30,000");
}

TEST_F(TheoryWindowTest, ChartMarksTheShocksAndTheWedge)
{
    window.show();
    window.applyEnded(DefaultProblemOutcome(20));
    ASSERT_EQ(Points("weakPoint").size(), 1);
    EXPECT_NEAR(Points("weakPoint")[0].x(), 20, 1e-12);
    // The chart gets the unrounded angle, so the tolerance is far finer than the three decimals
    // the table shows.
    EXPECT_NEAR(Points("weakPoint")[0].y(), 53.4229405272, 1e-9);
    EXPECT_NEAR(Points("strongPoint")[0].y(), 74.2701370429, 1e-9);
    EXPECT_NEAR(Points("graphicalPoint")[0].y(), 52.7278249037, 1e-9);
    EXPECT_EQ(window.chart()->series("current")->name(), "M₁ = 2 (текущее)");
    EXPECT_GT(Points("current").size(), 100);
    EXPECT_EQ(window.chart()->series("family0")->name(), "M = 1,5");
    EXPECT_EQ(window.chart()->axisX()->titleText(), "угол клина χ, град");
    EXPECT_EQ(window.chart()->axisY()->titleText(), "угол скачка β, град");
    EXPECT_EQ(window.chart()->axisX()->max(), 50);

    // Detached: no shock points, but the current curve and the wedge beyond
    // its maximum stay in view.
    ApplyOutcome steep = DefaultProblemOutcome(30);
    // Only the wedge angle changes; the flow data stay those of the 30 degree run, which is
    // already detached.
    steep.WedgeDegrees = 70;
    window.applyEnded(steep);
    EXPECT_TRUE(Points("weakPoint").isEmpty());
    EXPECT_TRUE(Points("strongPoint").isEmpty());
    EXPECT_TRUE(Points("graphicalPoint").isEmpty());
    EXPECT_TRUE(window.chart()->series("current")->isVisible());
    // The wedge is a vertical line at its own angle over the whole range of shock angles, 0 to 90.
    EXPECT_EQ(Points("wedge"), (QList<QPointF>{{70, 0}, {70, 90}}));
    EXPECT_GE(window.chart()->axisX()->max(), 72);
    EXPECT_EQ(window.chart()->series("wedge")->name(), "χ = 70°");

    // A wedge angle typed far beyond 180 and applied as it stands: the
    // chart keeps its scale instead of laying out millions of ticks.
    for (const std::int32_t far : {181, 100000, 2147483647}) {
        // 181 is the first angle past the drawn range, and 2147483647 is the largest 32-bit
        // integer, to which no margin can be added without overflow.
        steep.WedgeDegrees = far;
        window.applyEnded(steep);
        EXPECT_FALSE(window.chart()->series("wedge")->isVisible()) << far;
        EXPECT_LE(window.chart()->axisX()->max(), 50) << far;
    }
    // 180 is the last angle still drawn, with the axis reaching 10 degrees beyond it. Coming after
    // the far angles, it also shows that the hidden wedge line returns.
    steep.WedgeDegrees = 180;
    window.applyEnded(steep);
    EXPECT_TRUE(window.chart()->series("wedge")->isVisible());
    EXPECT_EQ(window.chart()->axisX()->max(), 190);
}

TEST_F(TheoryWindowTest, PointerValuesFollowTheMouse)
{
    window.show();
    window.applyEnded(DefaultProblemOutcome(20));
    QChart* chart = window.chart()->chart();
    // The point lies on the weak branch for M = 2: a 10 degree wedge turns the flow through a
    // shock at 39.3139 degrees. The Mach number expected below follows from that pair.
    const QPointF inside = chart->mapToPosition(QPointF(10, 39.3139));
    QMouseEvent move(QEvent::MouseMove, inside, window.chart()->viewport()->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Mouse events of a scroll area arrive at its viewport, so the event is sent there. sendEvent
    // returns after handling, and the label can be read at once.
    QApplication::sendEvent(window.chart()->viewport(), &move);
    const QString text = window.pointerValues()->text();
    EXPECT_TRUE(text.startsWith("χ = 10")) << text.toStdString();
    EXPECT_TRUE(text.contains("β = 39,3")) << text.toStdString();
    EXPECT_TRUE(text.contains("M = 2")) << text.toStdString();

    // The corner point lies in the margin outside the plot area, where the label must be cleared
    // rather than keep the last values.
    QMouseEvent outside(QEvent::MouseMove, QPointF(1, 1), window.chart()->viewport()->mapToGlobal(QPointF(1, 1)),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.chart()->viewport(), &outside);
    EXPECT_EQ(window.pointerValues()->text(), "");
}

TEST_F(TheoryWindowTest, SavesTheTableAndTheChart)
{
    window.show();
    window.applyEnded(DefaultProblemOutcome(20));
    QTemporaryDir dir;
    AnswerDialogs(dir.filePath("t.csv"));
    window.saveTable();
    QFile csv(dir.filePath("t.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The file opens with the UTF-8 byte order mark, then an empty cell above the row names. Cells
    // are parted by semicolons because the comma is the decimal sign.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF;Графически;Точно, слабый скачок;"));
    // The last cell is the difference of graphical from weak exact: (52.728 - 53.423) / 53.423 =
    // -1.30 %.
    EXPECT_TRUE(bytes.contains("\nβ, °;52,728;53,423;74,270;-1,30\n")) << bytes.toStdString();

    AnswerDialogs(dir.filePath("c.png"));
    window.saveChart();
    const QImage png(dir.filePath("c.png"), "PNG");
    // The picture is drawn at twice the chart's size on screen, so its pixels are compared with
    // doubled lengths.
    const QSize chart = window.chart()->chart()->size().toSize();
    EXPECT_EQ(png.width(), 2 * chart.width());
    EXPECT_GT(png.height(), 2 * chart.height() + 20) << "a title line above the chart";
    for (const QPoint corner : {QPoint(0, 0), QPoint(png.width() - 1, 0), QPoint(0, png.height() - 1),
                                QPoint(png.width() - 1, png.height() - 1)})
        EXPECT_EQ(png.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
    int inked = 0;  // the title's letters in the band above the chart
    // Whatever height exceeds the doubled chart is the title band; each dark pixel in it adds one
    // to the count.
    for (int y = 0; y < png.height() - 2 * chart.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            inked += qGray(png.pixel(x, y)) < 128;
    EXPECT_GT(inked, 100);

    AnswerDialogs(std::nullopt);
    window.saveTable();
    window.saveChart();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"c.png", "t.csv"})) << "cancel writes nothing";
    EXPECT_TRUE(errors.messages.empty());
}

// Each curve and mark in a colour of its own, and the legend lists exactly
// what is drawn.
TEST_F(TheoryWindowTest, LegendListsWhatIsDrawnEachInItsOwnColour)
{
    window.show();
    window.applyEnded(DefaultProblemOutcome(20));
    auto colourOf = [](QAbstractSeries* s) {
        auto* scatter = qobject_cast<QScatterSeries*>(s);
        // Marks are told apart by their fill and lines by their pen, so the colour is read from a
        // different place for each.
        return scatter ? scatter->color() : static_cast<QXYSeries*>(s)->pen().color();
    };
    QSet<QRgb> colours;
    for (QAbstractSeries* s : window.chart()->chart()->series()) {
        // rgb() leaves out transparency, so two colours that differ only in alpha count as the
        // same.
        EXPECT_FALSE(colours.contains(colourOf(s).rgb())) << s->objectName().toStdString();
        colours.insert(colourOf(s).rgb());
    }
    EXPECT_EQ(window.chart()->chart()->legend()->markerShape(), QLegend::MarkerShapeFromSeries);

    const struct {
        const char* what;
        ApplyOutcome outcome;
        QStringList entries;
    } cases[] = {
        {"attached at M = 2: the family's own M = 2 would hide under the current curve",
         DefaultProblemOutcome(20),
         {"M = 1,5", "M = 3", "M = 5", "M = 10", "χmax(M)", "M₂ = 1", "M₁ = 2 (текущее)", "χ = 20°", "слабый скачок",
          "сильный скачок", "графически"}},
        {"detached: no shock marks",
         DefaultProblemOutcome(30),
         {"M = 1,5", "M = 3", "M = 5", "M = 10", "χmax(M)", "M₂ = 1", "M₁ = 2 (текущее)", "χ = 30°"}},
        {"gamma at most 1: no curve at all",
         [] {
             // A changed copy is needed inside the initialiser, hence the lambda called on the
             // spot. The wedge and the graphical mark do not need the exact relation, so they
             // stay.
             ApplyOutcome o = DefaultProblemOutcome(20);
             o.Gamma = 1;
             return o;
         }(),
         {"χ = 20°", "графически"}},
    };
    // One window takes the cases in turn, so entries of the previous run must disappear. The order
    // of the entries is compared too.
    for (const auto& c : cases) {
        window.applyEnded(c.outcome);
        EXPECT_EQ(window.chart()->legendEntries(), c.entries) << c.what;
    }
}

// At its minimum size every part of the window keeps the room it needs:
// nothing overlaps, no header or button text is cut, the longest sentences
// fit, and the whole fits a small screen.
TEST_F(TheoryWindowTest, ReadableAtItsMinimumSize)
{
    window.show();
    const QSize minimum = window.minimumSize();
    EXPECT_LE(minimum.width(), 1280 - 20);
    EXPECT_LE(minimum.height(), 720 - 40) << "1920 × 1080 at 150 %, less a title bar";
    window.resize(minimum);
    ApplyOutcome stopped = DefaultProblemOutcome(20, "Floating point division by zero");
    stopped.SoundSpeed = 0;
    // The attached run comes last on purpose: the checks after the loop see its legend, the
    // longest with eleven entries.
    for (const ApplyOutcome& o : {DefaultProblemOutcome(30), stopped, DefaultProblemOutcome(20)}) {
        window.applyEnded(o);
        // Lets pending layout work finish before anything is measured.
        QApplication::processEvents();
        // Had the contents pushed the window larger, the measurements below would no longer be
        // those of the minimum size.
        ASSERT_EQ(window.size(), minimum);
        QLabel* summary = window.summary();
        EXPECT_LE(summary->heightForWidth(summary->width()), summary->height()) << summary->text().toStdString();
        QHeaderView* top = window.table()->horizontalHeader();
        // A header may hold a line break, so each of its lines is measured alone, with 6 pixels to
        // spare.
        for (int c = 0; c < kTheoryColumns; ++c)
            for (const QString& line : window.table()->horizontalHeaderItem(c)->text().split('\n'))
                EXPECT_LE(top->fontMetrics().horizontalAdvance(line) + 6, top->sectionSize(c)) << line.toStdString();
        for (int r = 0; r < kTheoryRows; ++r)
            for (int c = 0; c < kTheoryColumns; ++c)
                EXPECT_LE(window.table()->fontMetrics().horizontalAdvance(Cell(r, c)) + 6, top->sectionSize(c))
                    << Cell(r, c).toStdString();
    }
    QHeaderView* side = window.table()->verticalHeader();
    EXPECT_GE(side->width(), side->sizeHint().width()) << "row names whole";
    // The viewport leaves out the header and any scroll bar, so this height means that no row
    // needs scrolling.
    EXPECT_GE(window.table()->viewport()->height(), kTheoryRows * side->defaultSectionSize()) << "every row shown";

    QList<QWidget*> parts{window.summary(), window.table(), window.findChild<QLabel*>("Note"), window.chart(),
                          window.pointerValues()};
    for (const char* name : {"SaveTable", "SaveChart"}) {
        auto* button = window.findChild<QPushButton*>(name);
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        parts << button;
    }
    for (QWidget* part : parts) {
        // geometry() is relative to the parent widget, so these comparisons hold for parts placed
        // directly in the window.
        EXPECT_TRUE(window.rect().contains(part->geometry())) << part->objectName().toStdString();
        EXPECT_GE(part->height(), part->minimumSizeHint().height()) << part->objectName().toStdString();
        for (QWidget* other : parts)
            if (other != part) {
                EXPECT_FALSE(part->geometry().intersects(other->geometry()))
                    << part->objectName().toStdString() << " " << other->objectName().toStdString();
            }
    }
    // The value axis keeps a line for each of its labels, and the legend
    // room for every entry, so neither is cut short.
    QChart* chart = window.chart()->chart();
    const int line = QFontMetrics(window.chart()->axisY()->labelsFont()).lineSpacing();
    EXPECT_GE(chart->plotArea().height(), window.chart()->axisY()->tickCount() * line);
    const int entries = window.chart()->legendEntries().size();
    // Each entry needs 1.4 font heights, so eleven entries ask for 15.4.
    EXPECT_GE(chart->legend()->geometry().height(), entries * QFontMetrics(chart->legend()->font()).height() * 1.4)
        << entries << " entries";
    EXPECT_GE(window.pointerValues()->width(),
              window.pointerValues()->fontMetrics().horizontalAdvance("χ = 12,34°, β = 56,78°, M = 2,345"));
}

TEST_F(TheoryWindowTest, UnwritableFileGoesToTheErrorBox)
{
    window.show();
    window.applyEnded(DefaultProblemOutcome(20));
    AnswerDialogs(QStringLiteral("/nonexistent-folder/t.csv"));
    // The click goes through the button's handler, where the failed write ends up as a recorded
    // message instead of leaving the call.
    window.findChild<QPushButton*>("SaveTable")->click();
    AnswerDialogs(QStringLiteral("/nonexistent-folder/c.png"));
    window.findChild<QPushButton*>("SaveChart")->click();
    // Stops the test here if a message is missing, since both are indexed next.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "Cannot create file /nonexistent-folder/t.csv.");
    EXPECT_EQ(ErrorBoxText(errors.messages[1]), "Cannot create file /nonexistent-folder/c.png.");
}

}  // namespace
}  // namespace lambrika
