// The cone window on the offscreen platform: it takes the half-angle from
// each Apply and shows a run only while open, its own half-angle (typed with
// either separator) changes the table and moves the chart's marks, the
// pointer reads the chart, a detached shock is said and drawn without its
// marks, and the table and the picture are saved, a file that cannot be
// written going to the error box.
#include "ui/cone/cone_window.h"

#include "core/errors.h"
#include "diagram/cone_picture.h"
#include "ui/cone/cone_chart.h"
#include "ui/cone/cone_picture_view.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

// a = 340, V1 = 680 (M = 2) unless told, gamma = 1.4.
ApplyOutcome WedgeRun(std::int32_t chi, std::int32_t speed = 680)
{
    // Only these four fields are set, and M1 is the ratio of two of them: 680 / 340 = 2, 1020 /
    // 340 = 3, while 300 / 340 ≈ 0.88 gives a stream below the speed of sound.
    ApplyOutcome o;
    o.SoundSpeed = 340;
    o.Gamma = 1.4;
    o.WedgeDegrees = chi;
    o.FreeStreamSpeed = speed;
    return o;
}

// The table's rows and columns.
enum { LimitAngle = 0, ShockAngle = 1, SurfaceMach = 5, SurfacePressure = 6 };
// Columns in the order the saved file also keeps: the section name, the name of the value, then
// the figure for the cone and the one for the wedge of the same half-angle.
enum { Section = 0, Value = 1, Cone = 2, Wedge = 3 };

// Every test gets a fresh window, not yet shown, and its own recorder. A test feeds runs through
// applyEnded() or changes the angle field, then reads the table, the chart's series and the labels
// through the helpers.
class ConeWindowTest : public ::testing::Test {
protected:
    // Declared before the window on purpose: members are built in this order and destroyed in
    // reverse, so the recorder exists before the window is handed it and outlives it.
    RecordingErrors errors;
    // The decimal comma is given here, so expected texts such as "33,915" do not hang on the
    // locale of the machine that runs the tests.
    ConeWindow window{errors, ","};

    // The item is dereferenced unchecked, so the table must own an item for each cell read here,
    // even before the first run is computed; an empty cell is an item with empty text.
    QString Cell(int row, int column) const { return window.table()->item(row, column)->text(); }
    QList<QPointF> Points(const char* series) const
    {
        // Lines and scatter marks both derive from QXYSeries, so one helper reads the curves and
        // the marks. The cast is unchecked: the name must be that of an existing line or scatter
        // series.
        return static_cast<QXYSeries*>(window.chart()->series(series))->points();
    }
    bool Shown(const char* series) const { return window.chart()->series(series)->isVisible(); }
    void AnswerDialogs(const std::optional<QString>& name)
    {
        // One answer stands in for both file dialogs, the table's and the picture's. It is
        // captured by copy, so a temporary passed in may go away before the save asks;
        // std::nullopt plays the cancelled dialog.
        auto ask = [name](QWidget*) { return name; };
        window.setFileDialogs({ask, ask});
    }
    void PointAt(QPointF at)
    {
        // The position is in the viewport's own pixels, not in chart values; callers that think in
        // degrees convert with mapToPosition() first.
        QMouseEvent move(QEvent::MouseMove, at, window.chart()->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent() delivers before it returns, so the pointer's readout can be checked on the
        // next line without running an event loop.
        QApplication::sendEvent(window.chart()->viewport(), &move);
    }
};

// Anderson, Modern Compressible Flow, P10.1: M1 = 2, theta c = 15°:
// beta = 33.915°, Mc = 1.7069, pc/p1 = 1.5663; the wedge of 15° at M = 2
// has beta = 45.344°.
TEST_F(ConeWindowTest, TakesTheHalfAngleFromEachRunAndShowsItOnlyWhileOpen)
{
    EXPECT_EQ(window.windowTitle(), "Конус в сверхзвуковом потоке");
    EXPECT_EQ(window.objectName(), "coneWindow");
    // The window has not been shown yet, so the run is only kept: the angle field follows at once,
    // but the table stays blank until show() below computes it.
    window.applyEnded(WedgeRun(15));
    EXPECT_EQ(Cell(ShockAngle, Cone), "") << "a hidden window does not compute";
    EXPECT_EQ(window.coneAngleField()->value(), 15) << "the field takes the run's angle at once";

    window.show();
    EXPECT_TRUE(window.summary()->text().startsWith("M₁ = 2, γ = 1,4, θк = χ = 15°."))
        << window.summary()->text().toStdString();
    EXPECT_EQ(Cell(ShockAngle, Cone), "33,915");
    EXPECT_EQ(Cell(ShockAngle, Wedge), "45,344");
    EXPECT_EQ(Cell(SurfaceMach, Cone), "1,7069");
    // Only the first five characters are compared, which leaves the fourth decimal of the pressure
    // ratio open: the reference 1.5663 and a near neighbour both begin with 1,566.
    EXPECT_EQ(Cell(SurfacePressure, Cone).left(5), "1,566");
    EXPECT_EQ(Cell(LimitAngle, Cone), "40,688");
    EXPECT_EQ(Cell(ShockAngle, Section), "") << "one section name over its rows";
    EXPECT_EQ(Cell(LimitAngle, Section), "Скачок");
    // The section cell spans rows 0 and 1, the limit and the shock angle, which is why the name is
    // found in the upper row and the lower one is empty.
    EXPECT_EQ(window.table()->rowSpan(LimitAngle, Section), 2);
    EXPECT_EQ(window.table()->horizontalHeaderItem(Cone)->text(), "Конус");

    // A value differing from both the old run's 15 and the next run's 30, so that the 30 read
    // afterwards can only have come from the Apply.
    window.coneAngleField()->setValue(20);
    window.applyEnded(WedgeRun(30, 1020));  // open: at once, and the run's angle wins over the field's
    EXPECT_EQ(window.coneAngleField()->value(), 30);
    EXPECT_TRUE(window.summary()->text().startsWith("M₁ = 3, γ = 1,4, θк = χ = 30°."))
        << window.summary()->text().toStdString();
    EXPECT_EQ(Cell(ShockAngle, Cone), "39,784") << "M1 = 3, theta c = 30°";
    EXPECT_EQ(Cell(SurfaceMach, Cone).left(5), "1,831");

    // A run that ends while the window is hidden again must leave the shown figures alone, here
    // those for M1 = 3 and 30°, and be picked up by the next show().
    window.hide();
    window.applyEnded(WedgeRun(10));
    EXPECT_EQ(Cell(ShockAngle, Cone), "39,784") << "still the last run it showed";
    window.show();
    EXPECT_TRUE(window.summary()->text().startsWith("M₁ = 2, γ = 1,4, θк = χ = 10°."))
        << window.summary()->text().toStdString();
    EXPECT_TRUE(errors.messages.empty());
}

// The half-angle as typed, in either locale and with either separator the
// window writes; a number beyond the bounds brought to the bound in sight.
TEST(ConeAngle, IsReadAsTypedInEveryLocale)
{
    // One entry: what is typed, the angle the problem must then hold, and the text the field must
    // write back, where %s gives way to the window's separator, so "12%s50" becomes "12,50" or
    // "12.50".
    struct Typed {
        const char* text;
        double angle;  // after Enter
        const char* shown;
    };
    // The first two rows type the same number with a point and with a comma; both must give 12.5
    // whatever separator the window writes. The degree sign is ignored, and the last two rows pass
    // the bounds 180 and 0.
    const Typed typed[] = {{"12.5", 12.5, "12%s50"},
                           {"12,5", 12.5, "12%s50"},
                           {"7,25°", 7.25, "7%s25"},
                           {"200", 180, "180%s00"},
                           {"-3", 0, "0%s00"}};
    // A default-constructed QLocale copies the current default. That default belongs to the whole
    // process, so it is put back after the loops, or later tests would run in the last locale
    // tried.
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)})
        for (const char* separator : {",", "."}) {
            // Set before the window is built, because widgets take the default locale when they
            // are created.
            QLocale::setDefault(locale);
            RecordingErrors errors;
            ConeWindow window(errors, separator);
            window.show();
            window.applyEnded(WedgeRun(10));
            for (const Typed& t : typed) {
                const std::string where = locale.name().toStdString() + " " + separator + " «" + t.text + "»";
                window.coneAngleField()->setFocus();
                // The field still holds the previous entry; selecting it makes the first key
                // replace it instead of inserting digits into, say, "12,50".
                window.coneAngleField()->selectAll();
                // The keys arrive one at a time, so the field must accept each unfinished text on
                // the way, such as "12," or a lone minus sign.
                QTest::keyClicks(window.coneAngleField(), QString::fromUtf8(t.text));
                QTest::keyClick(window.coneAngleField(), Qt::Key_Return);
                // Exact comparison is fair here: 12.5, 7.25, 180 and 0 are all represented exactly
                // in binary.
                EXPECT_EQ(window.problem().ConeAngleDegrees, t.angle) << where;
                EXPECT_EQ(window.coneAngleField()->text(),
                          QString::fromUtf8(t.shown).replace(QStringLiteral("%s"), QString::fromUtf8(separator)))
                    << where;
            }
            EXPECT_TRUE(errors.messages.empty());
        }
    QLocale::setDefault(saved);
}

// The curves depend on the stream and the gas, the marks on the half-angle as well. The test keeps
// copies of the curves' points and compares them after a change of angle and then after a change
// of stream.
TEST_F(ConeWindowTest, OwnHalfAngleChangesTheTableAndMovesOnlyTheMarks)
{
    window.show();
    window.applyEnded(WedgeRun(10));
    const QList<QPointF> cone = Points("currentCone");
    const QList<QPointF> family = Points("cone0");
    // Stops the test on a short list, since first() and back() below need points to read.
    ASSERT_GT(cone.size(), 20);
    // The current curve runs from the Mach cone (30° at M = 2) to the
    // largest cone, 40.688° at M = 2.
    EXPECT_DOUBLE_EQ(cone.first().x(), 0);
    // A cone of zero angle leaves a vanishing shock, which lies at the Mach angle asin(1 / M1):
    // asin(1 / 2) = 30°.
    EXPECT_NEAR(cone.first().y(), 30, 1e-9);
    // The tolerance is half a unit of the third decimal, the precision to which the reference
    // angles are given.
    EXPECT_NEAR(cone.back().x(), 40.688, 5e-4);
    EXPECT_NEAR(Points("currentWedge").back().x(), 22.974, 5e-4) << "the wedge's theta max at M = 2";
    // Family curves are numbered by rising Mach number: cone0 is M = 1.5, cone1 is 2 and cone2 is
    // 3. The one equal to the run's own M1 is hidden, so it comes back when the stream changes.
    EXPECT_FALSE(Shown("cone1")) << "the family's M = 2 lies under the current curve";
    EXPECT_TRUE(Shown("cone0"));

    window.coneAngleField()->setValue(15);
    EXPECT_EQ(Cell(ShockAngle, Cone), "33,915");
    ASSERT_EQ(Points("conePoint").size(), 1);
    EXPECT_DOUBLE_EQ(Points("conePoint")[0].x(), 15);
    EXPECT_NEAR(Points("conePoint")[0].y(), 33.915, 5e-4);
    ASSERT_EQ(Points("wedgePoint").size(), 1);
    EXPECT_NEAR(Points("wedgePoint")[0].y(), 45.344, 5e-4);
    EXPECT_EQ(Points("coneAngle").first().x(), 15);
    EXPECT_EQ(Points("currentCone"), cone) << "the curves stay; only the marks move";
    EXPECT_EQ(Points("cone0"), family);

    window.applyEnded(WedgeRun(15, 1020));
    EXPECT_NE(Points("currentCone"), cone) << "a new M1, a new current curve";
    EXPECT_EQ(Points("cone0"), family) << "the family keeps its gamma";
    EXPECT_TRUE(Shown("cone1"));
    EXPECT_FALSE(Shown("cone2")) << "now M = 3 is the current one";
    // M = 3 is missing from the family's entries because the current curve replaces it. The
    // parentheses around the list keep its commas from being taken as separators of the macro's
    // arguments.
    EXPECT_EQ(window.chart()->legendEntries(), (QStringList{"M = 1,5", "M = 2", "M = 5", "M₁ = 3 (текущее)",
                                                            "клин, M₁ = 3", "θк = 15°", "конус", "клин"}))
        << "the wedge's dashed line named once, by the current stream";
    // 300 / 340 ≈ 0.88 has no oblique shock, so the current curves and both marks leave the
    // legend, and all four family members are listed again.
    window.applyEnded(WedgeRun(15, 300));
    EXPECT_EQ(window.chart()->legendEntries(),
              (QStringList{"M = 1,5", "M = 2", "M = 3", "M = 5", "клин, M = 1,5", "θк = 15°"}))
        << "without a supersonic stream, by the family's first";
    EXPECT_EQ(window.chart()->axisX()->max(), 60) << "room for the largest cone at M = 5";
}

// At M = 2 the wedge holds its shock up to 22.974° and the cone up to 40.688°. So 45° detaches
// both and 30° only the wedge's, while 100° is no cone at all.
TEST_F(ConeWindowTest, DetachedShockIsSaidAndLeavesNoMark)
{
    window.show();
    window.applyEnded(WedgeRun(45));
    const QString summary = window.summary()->text();
    EXPECT_TRUE(summary.contains("больше предельного θк,max = 40,688°")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("скачок отходит от вершины конуса")) << summary.toStdString();
    EXPECT_EQ(window.answer().Reason, NoConeReason::ShockDetached);
    EXPECT_EQ(Cell(ShockAngle, Cone), "—");
    EXPECT_EQ(Cell(ShockAngle, Wedge), "—");
    EXPECT_EQ(Cell(LimitAngle, Cone), "40,688") << "the limit is still there to compare";
    // A mark without a shock is a series emptied of its points, so these checks count points,
    // whereas curves that do not apply are hidden and checked with Shown().
    EXPECT_TRUE(Points("conePoint").isEmpty());
    EXPECT_TRUE(Points("wedgePoint").isEmpty());
    EXPECT_TRUE(Shown("currentCone")) << "the curves show where the limit lies";
    EXPECT_EQ(Points("coneAngle").first().x(), 45);

    // Between the wedge's limit and the cone's, only the cone holds its shock.
    window.coneAngleField()->setValue(30);
    EXPECT_EQ(Points("conePoint").size(), 1);
    EXPECT_TRUE(Points("wedgePoint").isEmpty());
    EXPECT_TRUE(window.summary()->text().contains("у клина того же полуугла скачок отходит"));

    // No cone at all: the curves go, the reason is said.
    window.applyEnded(WedgeRun(100));
    EXPECT_EQ(window.answer().Reason, NoConeReason::ConeAngleOutOfRange);
    EXPECT_TRUE(window.summary()->text().contains("вне промежутка от 0° до 90°"));
    EXPECT_FALSE(Shown("coneAngle"));
    // The half-angle goes back to a valid 10°, so that the slow stream is the only reason left for
    // having no cone.
    window.applyEnded(WedgeRun(10, 300));
    EXPECT_EQ(window.answer().Reason, NoConeReason::NotSupersonic);
    EXPECT_FALSE(Shown("currentCone"));
    EXPECT_TRUE(Shown("cone0")) << "the family needs only the gas";
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ConeWindowTest, PointerReadsOffTheChart)
{
    window.show();
    window.applyEnded(WedgeRun(10));
    // The pointer stands at 15° though the run's half-angle is 10°: the readout must follow the
    // pointer's abscissa. The ordinate 50 only has to lie inside the plot.
    PointAt(window.chart()->chart()->mapToPosition(QPointF(15, 50)));
    const QString text = window.pointerValues()->text();
    EXPECT_TRUE(text.startsWith("θ = 15")) << text.toStdString();
    // The shock angle of 33.915° sits on the edge between two roundings, and the pointer's pixel
    // need not fall exactly on 15°, so either second decimal is accepted.
    EXPECT_TRUE(text.contains("при M₁ = 2: конус β = 33,91°") || text.contains("при M₁ = 2: конус β = 33,92°"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("клин β = 45,34°")) << text.toStdString();
    // 30° lies past the wedge's 22.974° at M = 2, so a notice takes the place of the wedge's
    // angle.
    PointAt(window.chart()->chart()->mapToPosition(QPointF(30, 50)));
    EXPECT_TRUE(window.pointerValues()->text().contains("клин β = скачок отошёл"))
        << window.pointerValues()->text().toStdString();
    // The viewport's corner lies outside the plot area; leaving the plot must clear the last
    // reading.
    PointAt(QPointF(1, 1));
    EXPECT_EQ(window.pointerValues()->text(), "");
}

TEST_F(ConeWindowTest, SavesTheTableAndThePicture)
{
    window.show();
    window.applyEnded(WedgeRun(15));
    QTemporaryDir dir;
    AnswerDialogs(dir.filePath("t.csv"));
    window.saveTable();
    QFile csv(dir.filePath("t.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The file opens with the UTF-8 byte order mark, then the summary line. The last hex escape
    // ends before M only because M is no hex digit; a letter from A to F there would be swallowed
    // by it.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFM₁ = 2, γ = 1,4, θк = χ = 15°.")) << bytes.toStdString();
    // The leading newline pins the start of a row. This row carries its section name in the file,
    // although its cell in the table is empty under the span.
    EXPECT_TRUE(bytes.contains("\nСкачок;β, угол скачка, °;33,915;45,344")) << bytes.toStdString();

    AnswerDialogs(dir.filePath("p.png"));
    window.savePicture();
    const QImage png(dir.filePath("p.png"), "PNG");
    // The file has the picture's nominal size in pixels, whatever the screen's pixel ratio. An
    // unreadable file would load as a null image and fail here too.
    EXPECT_EQ(png.size(), QSize(kConePictureWidth, kConePictureHeight));

    AnswerDialogs(dir.filePath("p.svg"));
    window.savePicture();
    QFile svg(dir.filePath("p.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg")) << "the vector picture, not a PNG under an SVG name";

    AnswerDialogs(std::nullopt);
    window.saveTable();
    window.savePicture();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"p.png", "p.svg", "t.csv"}))
        << "cancel writes nothing";
    EXPECT_TRUE(errors.messages.empty());

    // Another window left active by the closing dialog does not take the box.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    AnswerDialogs(QStringLiteral("/nonexistent-folder/t.csv"));
    // The real button is clicked, not saveTable() called, which also proves the connection. It is
    // looked up by object name, so renaming the button breaks this line.
    window.findChild<QPushButton*>("saveConeTable")->click();
    AnswerDialogs(QStringLiteral("/nonexistent-folder/p.svg"));
    window.findChild<QPushButton*>("saveConePicture")->click();
    // The messages are indexed below, so a wrong count must end the test here.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]),
              "Не удалось сохранить файл «/nonexistent-folder/t.csv»: нет такой папки или имя файла недопустимо.");
    EXPECT_EQ(ErrorBoxText(errors.messages[1]),
              "Не удалось сохранить файл «/nonexistent-folder/p.svg»: нет такой папки или имя файла недопустимо.");
    EXPECT_EQ(errors.owners, (std::vector<QWidget*>{&window, &window}));
}

TEST_F(ConeWindowTest, PictureIsPaintedForTheRunAtTheScreensResolution)
{
    window.show();
    window.applyEnded(WedgeRun(15));
    const QImage before = window.picture()->image();
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(before.devicePixelRatio(), window.devicePixelRatioF());
    // The image holds physical pixels: at a ratio of 2 it is twice as wide and high as the nominal
    // size, and dividing by the ratio brings it back.
    EXPECT_EQ(before.size() / before.devicePixelRatio(), QSize(kConePictureWidth, kConePictureHeight));
    window.coneAngleField()->setValue(20);
    EXPECT_NE(window.picture()->image(), before) << "a new half-angle, a new picture";
    const QImage attached = window.picture()->image();
    window.coneAngleField()->setValue(45);
    EXPECT_NE(window.picture()->image(), attached) << "the detached shock drawn too";
}

// The streams the settings and the main window allow at their ends, and a
// parameter file's tiny speed of sound: every one is shown, none is an
// internal fault.
TEST_F(ConeWindowTest, ShowsTheStreamsAtTheEndsOfTheInputs)
{
    struct Run {
        double soundSpeed;
        std::int32_t speed;
        double gamma;
        std::int32_t chi;
    };
    // M1 runs from 345 / 340 ≈ 1.015 up to 1000000 / 1 = 1e6, gamma from 1.1 to 10 and the
    // half-angle from 0° to 89°.
    const Run runs[] = {{340, 1000000, 1.4, 20}, {1, 1000000, 1.1, 10}, {340, 365, 10, 5},  {340, 1000000, 10, 30},
                        {340, 680, 1.1, 40},     {1e-3, 680, 1.4, 20},  {340, 345, 1.4, 0}, {340, 680, 1.4, 89}};
    window.show();
    for (const Run& r : runs) {
        ApplyOutcome o = WedgeRun(r.chi, r.speed);
        o.SoundSpeed = r.soundSpeed;
        o.Gamma = r.gamma;
        window.applyEnded(o);
        // Adds the window's own summary to any failure in this pass, which tells the eight streams
        // apart.
        SCOPED_TRACE(window.summary()->text().toStdString());
        EXPECT_TRUE(window.answer().Cone.has_value());
        EXPECT_TRUE(Shown("currentCone"));
        EXPECT_GT(Points("currentCone").size(), 20);
        // The mark must be there exactly when the shock is attached: 89° at M = 2 has an answer
        // but no shock, so both sides are false. Testing Cone first avoids reading an empty
        // optional, as the check above does not stop the test.
        EXPECT_EQ(window.answer().Cone && window.answer().Cone->Shock, !Points("conePoint").isEmpty());
    }
    EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace lambrika
