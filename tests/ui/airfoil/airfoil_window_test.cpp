// The airfoil window on the offscreen platform: it shows a run only while
// open, its own incidence changes the table, the picture and the chart's
// mark, the pointer reads the chart, and the table and the picture are
// saved (CSV, PNG, SVG), a file that cannot be written going to the error box.
#include "ui/airfoil/airfoil_window.h"

#include "core/errors.h"
#include "diagram/airfoil_picture.h"
#include "ui/airfoil/airfoil_chart.h"
#include "ui/airfoil/airfoil_picture_view.h"
#include "ui/shell/error_reporter.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

// a = 340, V1 = 680 (M = 2), gamma = 1.4, chi = epsilon.
ApplyOutcome WedgeRun(std::int32_t chi)
{
    // With these numbers M = 680 / 340 = 2, the stream for which the expected figures below are
    // worked out. Only chi differs between runs; fields not set here keep the defaults of
    // ApplyOutcome.
    ApplyOutcome o;
    o.SoundSpeed = 340;
    o.Gamma = 1.4;
    o.WedgeDegrees = chi;
    o.FreeStreamSpeed = 680;
    return o;
}

// Row and column indexes for Face(). The enums are unscoped so that they convert to int; they must
// follow the layout of the face table, and a column moved there has to be moved here.
enum { UpperFront = 0, LowerFront = 2 };
enum { Wave = 0, Angles = 2, Pressure = 4, PressureCoefficient = 5 };

// Each test gets a fresh fixture, so the window starts hidden, without a run and with no error
// recorded.
class AirfoilWindowTest : public ::testing::Test {
protected:
    // Declared before the window, which is handed a reference to it: members are built in this
    // order and destroyed in reverse, so the reporter outlives the window.
    RecordingErrors errors;
    AirfoilWindow window{errors, ","};

    // The item is not checked for null, so a cell must hold an item even before the first run; the
    // hidden-window test reads an empty text from one.
    QString Face(int row, int column) const { return window.faceTable()->item(row, column)->text(); }
    QString Coefficient(int row, int column) const { return window.coefficientTable()->item(row, column)->text(); }
    // Finds a series by name and returns a copy of its points, which a test can keep and compare
    // after the chart has changed. The cast is unchecked: the name must belong to a line or
    // scatter series.
    QList<QPointF> Points(const char* series) const
    {
        return static_cast<QXYSeries*>(window.chart()->series(series))->points();
    }
    void AnswerDialogs(const std::optional<QString>& name)
    {
        // The name is captured by value because the window keeps calling the dialogs after this
        // method has returned. Both dialogs give the same answer, and nullopt plays the user's
        // cancel.
        auto ask = [name](QWidget*) { return name; };
        window.setFileDialogs({ask, ask});
    }
};

TEST_F(AirfoilWindowTest, FollowsTheRunsOnlyWhileOpen)
{
    EXPECT_EQ(window.windowTitle(), "Ромбовидный профиль");
    EXPECT_EQ(window.objectName(), "airfoilWindow");
    window.applyEnded(WedgeRun(10));
    EXPECT_EQ(Face(UpperFront, Wave), "") << "a hidden window does not compute";

    // Nothing is applied between the check above and this one, so the run of 10° that came while
    // the window was hidden must have been kept and is computed on opening.
    window.show();
    EXPECT_EQ(Face(UpperFront, Wave), "скачок");
    EXPECT_EQ(Face(UpperFront, Angles), "39,314") << "alpha 0: the wedge of chi = 10 at M = 2";
    EXPECT_EQ(Face(UpperFront, Angles), Face(LowerFront, Angles));
    EXPECT_TRUE(window.summary()->text().startsWith("M₁ = 2, γ = 1,4, ε = χ = 10°, α = 0°."));

    window.applyEnded(WedgeRun(20));  // open: at once
    EXPECT_EQ(Face(UpperFront, Angles), "53,423");

    window.hide();
    window.applyEnded(WedgeRun(30));
    EXPECT_EQ(Face(UpperFront, Angles), "53,423") << "still the last run it showed";
    // At M = 2 an attached shock turns the flow by at most 22.97°, so the 30° run has no shock
    // angle to print: the cell gets a dash, and the summary and the answer give the reason.
    window.show();
    EXPECT_EQ(Face(UpperFront, Angles), "—");
    EXPECT_TRUE(window.summary()->text().contains("скачок отходит от носка")) << window.summary()->text().toStdString();
    EXPECT_EQ(window.view().Answer.Reason, NoAirfoilReason::ShockDetached);
}

TEST_F(AirfoilWindowTest, IncidenceFieldChangesTableAndChartMark)
{
    QDoubleSpinBox* field = window.incidenceField();
    ASSERT_EQ(field->objectName(), "incidenceField");
    EXPECT_EQ(field->minimum(), -30);
    EXPECT_EQ(field->maximum(), 30);
    EXPECT_EQ(field->singleStep(), 0.5);
    window.show();
    window.applyEnded(WedgeRun(10));
    EXPECT_EQ(Coefficient(0, 0), "0") << "no lift at zero incidence";
    // Taken at zero incidence, to be compared with the curve after the incidence has changed.
    const QList<QPointF> lift = Points("lift");
    ASSERT_GT(lift.size(), 20);

    field->stepUp();  // 0.5
    field->setValue(5);
    EXPECT_EQ(field->text(), "5,00") << "the decimal comma";
    // Incidence is taken off the upper front face and added to the lower: the flow turns by 10 - 5
    // = 5° above and by 10 + 5 = 15° below, hence the weaker shock above.
    EXPECT_EQ(Face(UpperFront, Angles), "34,302");
    EXPECT_EQ(Face(LowerFront, Angles), "45,344");
    // Cp = (p/p1 - 1) 2 / (gamma M1^2): (1.3154 - 1) / 2.8 and (2.1947 - 1) / 2.8.
    EXPECT_EQ(Face(UpperFront, Pressure), "1,3154");
    EXPECT_EQ(Face(UpperFront, PressureCoefficient), "0,1126");
    EXPECT_EQ(Face(LowerFront, Pressure), "2,1947");
    EXPECT_EQ(Face(LowerFront, PressureCoefficient), "0,4267");
    // Linear theory would give 4 · 5° / √3 = 0.2015 here, so this figure also shows that the first
    // column holds the exact lift.
    EXPECT_EQ(Coefficient(0, 0), "0,21492");
    EXPECT_EQ(window.view().IncidenceDegrees, 5);
    EXPECT_EQ(Points("incidence").first().x(), 5);
    ASSERT_EQ(Points("currentPoints").size(), 2);
    EXPECT_NEAR(Points("currentPoints")[0].y(), 0.21492, 1e-5);
    EXPECT_EQ(Points("lift"), lift) << "the curves stay; only the mark moves";

    // The upper front face now turns the flow by 10 + 2.5 = 12.5°, still a shock, while the lower
    // turns it by 7.5°, so the lift is negative.
    field->setValue(-2.5);
    EXPECT_EQ(Face(UpperFront, Wave), "скачок");
    EXPECT_EQ(Coefficient(0, 0).left(1), "−") << "the typographic minus";
}

// The incidence as typed, in either locale and with either separator the
// window writes: never a point or a comma taken for a group separator, and
// a number beyond ±30° brought to the bound in sight.
TEST(AirfoilIncidence, IsReadAsTypedInEveryLocale)
{
    // One entry of the field: the keys typed, the value expected and the text shown, where %s
    // stands for the window's separator. The values are exact in binary, so they can be compared
    // without a tolerance.
    struct Typed {
        const char* text;
        double incidence;  // after Enter
        const char* shown;
    };
    const Typed typed[] = {{"1.5", 1.5, "1%s50"},
                           {"1,5", 1.5, "1%s50"},
                           {"-2,5°", -2.5, "−2%s50"},
                           {"45", 30, "30%s00"},
                           {"-45", -30, "−30%s00"}};
    // A default-constructed QLocale is the current default. It is put back at the end because
    // setDefault acts on the whole process; the loop uses only EXPECT checks, so a failed one does
    // not skip that step.
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)})
        for (const char* separator : {",", "."}) {
            // Set before the window is built, since widgets take up the default locale on
            // creation.
            QLocale::setDefault(locale);
            RecordingErrors errors;
            AirfoilWindow window(errors, separator);
            window.show();
            window.applyEnded(WedgeRun(10));
            for (const Typed& t : typed) {
                const std::string where = locale.name().toStdString() + " " + separator + " «" + t.text + "»";
                window.incidenceField()->setFocus();
                // Selecting everything makes the keys replace the previous entry instead of being
                // inserted into it; Return then commits the text.
                window.incidenceField()->selectAll();
                QTest::keyClicks(window.incidenceField(), QString::fromUtf8(t.text));
                QTest::keyClick(window.incidenceField(), Qt::Key_Return);
                EXPECT_EQ(window.view().IncidenceDegrees, t.incidence) << where;
                EXPECT_EQ(window.incidenceField()->text(),
                          QString::fromUtf8(t.shown).replace(QStringLiteral("%s"), QString::fromUtf8(separator)))
                    << where;
            }
            EXPECT_TRUE(errors.messages.empty());
        }
    QLocale::setDefault(saved);
}

TEST_F(AirfoilWindowTest, PointerReadsOffTheChart)
{
    window.show();
    window.applyEnded(WedgeRun(10));
    QChart* chart = window.chart()->chart();
    // The height 0.1 is deliberately not on the lift curve, which passes through 0.215 at 5°: the
    // reading below must come from the curve at the pointer's incidence, not from the pointer's
    // height.
    const QPointF inside = chart->mapToPosition(QPointF(5, 0.1));
    QMouseEvent move(QEvent::MouseMove, inside, window.chart()->viewport()->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the label can be read straight away.
    QApplication::sendEvent(window.chart()->viewport(), &move);
    const QString text = window.pointerValues()->text();
    EXPECT_TRUE(text.startsWith("α = 5")) << text.toStdString();
    EXPECT_TRUE(text.contains("c_y = 0,21")) << text.toStdString();
    EXPECT_TRUE(text.contains("линейно")) << text.toStdString();
    // A corner of the viewport outside the plot area, where the earlier reading must be cleared
    // rather than left standing.
    QMouseEvent outside(QEvent::MouseMove, QPointF(1, 1), window.chart()->viewport()->mapToGlobal(QPointF(1, 1)),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.chart()->viewport(), &outside);
    EXPECT_EQ(window.pointerValues()->text(), "");
}

// The legend names the coefficients as Russian courses do and draws each
// series' own line, so linear theory reads as the dashed one there too; a
// front shock that detaches leaves linear theory on the chart and in the
// table.
TEST_F(AirfoilWindowTest, ChartAndTableSayWhatIsDrawnWithLinearTheoryAlways)
{
    window.show();
    window.applyEnded(WedgeRun(20));
    QLegend* legend = window.chart()->chart()->legend();
    EXPECT_EQ(legend->markerShape(), QLegend::MarkerShapeFromSeries);
    QStringList shown;
    // markers() returns hidden markers too, so these are filtered out. The cast to a line series
    // is unchecked, which means a marker left visible has to belong to a line.
    for (QLegendMarker* m : legend->markers())
        if (m->isVisible())
            shown << m->label() + (static_cast<QLineSeries*>(m->series())->pen().style() == Qt::DashLine ? " --" : "");
    EXPECT_EQ(shown, (QStringList{"c_y", "c_y лин. --", "c_x", "c_x лин. --"}));
    EXPECT_EQ(window.coefficientTable()->verticalHeaderItem(3)->text(), "K = c_y / c_x");
    // The axes write their numbers as the tables do.
    EXPECT_EQ(window.chart()->axisX()->categoriesLabels(), (QStringList{"−30", "−20", "−10", "0", "10", "20", "30"}));
    const QStringList y = window.chart()->axisY()->categoriesLabels();
    EXPECT_EQ(y.size(), window.chart()->axisY()->tickCount());
    EXPECT_TRUE(y.first().startsWith("−")) << y.join(' ').toStdString();
    EXPECT_TRUE(y.contains("0,00") || y.contains("0,10") || y.contains("0,20")) << y.join(' ').toStdString();

    window.incidenceField()->setValue(10);  // 30° on the lower front face: beyond θmax = 22.97° at M = 2
    // The exact columns show a dash and the current points go, while the linear value beside them
    // stays: 4 · 0.17453 / 1.73205 = 0.40307.
    EXPECT_EQ(Coefficient(0, 0), "—");
    EXPECT_EQ(Coefficient(0, 1), "0,40307") << "4 · 10° / √3";
    EXPECT_FALSE(Points("linearLift").isEmpty());
    EXPECT_TRUE(Points("currentPoints").isEmpty());
}

TEST_F(AirfoilWindowTest, SavesTheTableAndThePicture)
{
    window.show();
    window.applyEnded(WedgeRun(10));
    window.incidenceField()->setValue(5);
    QTemporaryDir dir;
    AnswerDialogs(dir.filePath("t.csv"));
    window.saveTable();
    QFile csv(dir.filePath("t.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The file opens with the UTF-8 byte order mark, followed by the summary line. The escape \xBF
    // ends at M only because M is not a hexadecimal digit; a text starting with A to F would be
    // swallowed by it.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFM₁ = 2, γ = 1,4, ε = χ = 10°, α = 5°.")) << bytes.toStdString();
    // Fields are split by semicolons, as the comma is already the decimal separator. The 5 is the
    // turning angle, 10 - 5.
    EXPECT_TRUE(bytes.contains("\nВП, верх перед;скачок;5;34,302;")) << bytes.toStdString();

    AnswerDialogs(dir.filePath("p.png"));
    window.savePicture();
    // Naming the format stops Qt from guessing it: a file that is not a PNG loads as a null image,
    // and the size check fails.
    const QImage png(dir.filePath("p.png"), "PNG");
    EXPECT_EQ(png.size(), QSize(kAirfoilPictureWidth, kAirfoilPictureHeight));

    AnswerDialogs(dir.filePath("p.svg"));
    window.savePicture();
    QFile svg(dir.filePath("p.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray vector = svg.readAll();
    EXPECT_TRUE(vector.contains("<svg")) << "the vector picture, not a PNG under an SVG name";
    EXPECT_TRUE(vector.contains("Ромбовидный профиль"));

    AnswerDialogs(std::nullopt);
    window.saveTable();
    window.savePicture();
    // entryList sorts by name by default, so the expected list is alphabetical, not in the order
    // of saving.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"p.png", "p.svg", "t.csv"}))
        << "cancel writes nothing";
    EXPECT_TRUE(errors.messages.empty());

    // Another window left active by the closing dialog does not take the box.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    AnswerDialogs(QStringLiteral("/nonexistent-folder/t.csv"));
    // Goes through the buttons, found by object name, so their connections are tested along with
    // the saving. A renamed button would make findChild return null.
    window.findChild<QPushButton*>("saveAirfoilTable")->click();
    AnswerDialogs(QStringLiteral("/nonexistent-folder/p.svg"));
    window.findChild<QPushButton*>("saveAirfoilPicture")->click();
    // ASSERT rather than EXPECT, because the lines below index both messages. The reporter keeps
    // messages as it received them; ErrorBoxText turns them into the wording the user reads.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]),
              "Не удалось сохранить файл «/nonexistent-folder/t.csv»: нет такой папки или имя файла недопустимо.");
    EXPECT_EQ(ErrorBoxText(errors.messages[1]),
              "Не удалось сохранить файл «/nonexistent-folder/p.svg»: нет такой папки или имя файла недопустимо.");
    EXPECT_EQ(errors.owners, (std::vector<QWidget*>{&window, &window}));
}

TEST_F(AirfoilWindowTest, PictureIsPaintedForTheRun)
{
    window.show();
    window.applyEnded(WedgeRun(10));
    const QImage before = window.picture()->image();
    ASSERT_FALSE(before.isNull());
    // The image is held in device pixels; dividing by its pixel ratio gives the logical size, so
    // the check holds on a scaled screen too.
    EXPECT_EQ(before.size() / before.devicePixelRatio(), QSize(kAirfoilPictureWidth, kAirfoilPictureHeight));
    window.incidenceField()->setValue(10);
    EXPECT_NE(window.picture()->image(), before) << "a new incidence, a new picture";
}

}  // namespace
}  // namespace lambrika
