// The interaction window on the offscreen platform: it shows a run only while
// open and takes its wedge angle as the first angle, the case chooses the
// fields, typed angles are read with either separator, the table and the
// criteria chart's mark and the picture follow every change, the pointer
// reads the chart, and the table and the picture are saved, a file that cannot be written
// going to the error box.
#include "ui/interaction/interaction_window.h"

#include "core/errors.h"
#include "diagram/interaction_picture.h"

#include "ui/interaction/interaction_chart.h"
#include "ui/interaction/interaction_picture_view.h"
#include "ui/shell/error_reporter.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QDir>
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

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

// a = 340, gamma = 1.4: V1 = 952 is M = 2.8, 1020 is M = 3.
ApplyOutcome StreamRun(std::int32_t chi, std::int32_t v1)
{
    // The tests choose M1 through v1 alone: besides the two above, 680 / 340 = 2, 2380 / 340 = 7
    // and 340000 / 340 = 1000.
    ApplyOutcome o;
    o.SoundSpeed = 340;
    o.Gamma = 1.4;
    o.WedgeDegrees = chi;
    o.FreeStreamSpeed = v1;
    return o;
}

// Columns of the region table, in the order the saved file keeps. The rows are the flow regions,
// named in the vertical header, so for a reflection row 2 is region 3.
enum { Wave, WaveAngle, Direction, Mach, Pressure };

// Each test starts with its own recorder and a window not yet shown. The recorder comes first
// because the window is handed it at construction and must be destroyed before it.
class InteractionWindowTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    InteractionWindow window{errors, ","};

    QString Cell(int row, int column) const
    {
        // Unlike the criteria table below, this one may lack an item, and a missing item reads as
        // empty text. Rows come and go with the kind of flow, so "" means cleared, whichever way
        // it was done.
        const QTableWidgetItem* item = window.regionTable()->item(row, column);
        return item ? item->text() : QString();
    }
    QString RowName(int row) const
    {
        const QTableWidgetItem* item = window.regionTable()->verticalHeaderItem(row);
        return item ? item->text() : QString();
    }
    QString Criterion(int row) const { return window.criteriaTable()->item(row, 0)->text(); }
    QList<QPointF> Points(const char* series) const
    {
        // Good for lines and scatter marks only. The dual region is an area series, which is no
        // QXYSeries, and must be read through its upper and lower edges instead.
        return static_cast<QXYSeries*>(window.chart()->series(series))->points();
    }
    void AnswerDialogs(const std::optional<QString>& name)
    {
        auto ask = [name](QWidget*) { return name; };
        window.setFileDialogs({ask, ask});
    }
};

TEST_F(InteractionWindowTest, FollowsTheRunsOnlyWhileOpenWithTheirWedgeAngle)
{
    EXPECT_EQ(window.windowTitle(), "Отражение и пересечение скачков");
    EXPECT_EQ(window.objectName(), "interactionWindow");
    window.applyEnded(StreamRun(16, 952));
    EXPECT_EQ(Cell(1, WaveAngle), "") << "a hidden window does not compute";

    // Showing the window is what computes the run kept from before; M1 = 952 / 340 = 2.8.
    window.show();
    EXPECT_EQ(window.firstAngleField()->value(), 16);
    // Anderson's Example 4.10: M1 = 2.8, theta = 16.
    EXPECT_EQ(RowName(2), "3 — за отражённым скачком");
    EXPECT_EQ(Cell(1, WaveAngle), "34,923");
    EXPECT_EQ(Cell(2, Mach), "1,4578");
    EXPECT_EQ(Cell(2, Pressure), "6,6075");
    EXPECT_TRUE(window.summary()->text().startsWith("M₁ = 2,8, γ = 1,4, θ = χ = 16°. Отражение регулярное"))
        << window.summary()->text().toStdString();

    window.applyEnded(StreamRun(23, 1020));  // open: at once
    // At M1 = 3 a regular reflection is possible up to about 21.46°, so 23° leaves only the Mach
    // one, with a further region behind its stem.
    EXPECT_EQ(window.answer().Reflection.Reflection->Regime, ReflectionRegime::Mach);
    EXPECT_EQ(RowName(3), "4 — за ножкой Маха у тройной точки");
    EXPECT_EQ(Criterion(0), "маховское");

    window.hide();
    // 10° is below both criteria at M1 = 3, so the kept run will turn the regime back to regular,
    // but not before the window is shown again.
    window.applyEnded(StreamRun(10, 1020));
    EXPECT_EQ(Criterion(0), "маховское") << "still the last run it showed";
    window.show();
    EXPECT_EQ(Criterion(0), "регулярное");
    // The regular reflection has one region fewer, so a row left over from the Mach reflection
    // would show here as a stale name.
    EXPECT_EQ(RowName(3), "") << "the rows of the Mach reflection cleared";
    EXPECT_TRUE(errors.messages.empty());
}

// Index 0 is the reflection from a wall, 1 the crossing of shocks of different families, 2 the
// merging of shocks of one family. Only the last two need a second angle.
TEST_F(InteractionWindowTest, CaseChoosesTheFieldsAndTheTable)
{
    window.show();
    window.applyEnded(StreamRun(20, 1020));
    EXPECT_EQ(window.caseBox()->count(), 3);
    EXPECT_EQ(window.firstAngleCaption()->text(), "Угол клина θ, °:");
    // isHidden() tells the field's own state; isVisible() would also depend on its parents.
    EXPECT_TRUE(window.secondAngleField()->isHidden()) << "one angle for the wall";

    window.caseBox()->setCurrentIndex(1);
    EXPECT_EQ(window.caseBox()->currentText(), "скачки разных семейств");
    EXPECT_EQ(window.firstAngleCaption()->text(), "Верхний клин θв, °:");
    EXPECT_EQ(window.secondAngleCaption()->text(), "Нижний клин θн, °:");
    EXPECT_FALSE(window.secondAngleField()->isHidden());
    EXPECT_EQ(window.secondAngleField()->value(), 15);
    // M1 = 3, 20 down and 15 up: the slip line 4.796 down, p4/p1 = 8.3526.
    EXPECT_EQ(RowName(4), "4ʹ — под линией скольжения");
    EXPECT_EQ(Cell(4, Direction), "4,796");
    EXPECT_EQ(Cell(4, Pressure), "8,3526");
    EXPECT_TRUE(Points("currentPoint").isEmpty()) << "the criteria are the wall's";
    // Differs from the starting second angles of both cases, 15 here and 10 in the next, so a
    // value carried over from one case to the other would be noticed.
    window.secondAngleField()->setValue(12);

    window.caseBox()->setCurrentIndex(2);
    EXPECT_EQ(window.firstAngleCaption()->text(), "Первый поворот θ₁, °:");
    EXPECT_EQ(window.secondAngleField()->value(), 10) << "each case keeps its own second angle";
    window.firstAngleField()->setValue(10);
    window.applyEnded(StreamRun(10, 680));
    // M1 = 2, 10 + 10: one shock turning t = 19.867, p/p1 = 2.8219.
    EXPECT_EQ(Cell(3, Direction), "19,867");
    EXPECT_EQ(Cell(3, Pressure), "2,8219");
    EXPECT_EQ(window.problem().Kind, InteractionKind::SameFamily);

    // Both cases now hold a typed angle, 12 and 11. Going there and back shows that each is stored
    // on leaving and restored on return.
    window.secondAngleField()->setValue(11);
    window.caseBox()->setCurrentIndex(1);
    EXPECT_EQ(window.secondAngleField()->value(), 12);
    window.caseBox()->setCurrentIndex(2);
    EXPECT_EQ(window.secondAngleField()->value(), 11);
    window.caseBox()->setCurrentIndex(0);
    EXPECT_TRUE(window.secondAngleField()->isHidden());
    // The mark's abscissa is M1 and its ordinate the first angle, here 680 / 340 = 2 and 10°. It
    // returns with the wall's case, the only one the criteria speak of.
    EXPECT_EQ(Points("currentPoint"), (QList<QPointF>{{2, 10}}));
    EXPECT_TRUE(errors.messages.empty());
}

// The angles as typed, in either locale and with either separator the
// window writes.
TEST(InteractionAngles, AreReadAsTypedInEveryLocale)
{
    struct Typed {
        const char* text;
        double angle;  // after Enter
        const char* shown;
    };
    // The field writes two decimals, so 16.5 comes back as 16.50. The chosen values are exact in
    // binary, which lets them be compared for equality with the problem's long double angles.
    const Typed typed[] = {{"16.5", 16.5, "16%s50"}, {"16,25", 16.25, "16%s25"}, {"7,5°", 7.5, "7%s50"}};
    // Holds the process-wide default locale so that it can be restored after the loops; otherwise
    // the last one tried would leak into later tests.
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)})
        for (const char* separator : {",", "."}) {
            // Must come before the window is created, as its widgets take the default locale at
            // that moment.
            QLocale::setDefault(locale);
            RecordingErrors errors;
            InteractionWindow window(errors, separator);
            window.show();
            window.applyEnded(StreamRun(10, 1020));
            // A case with two angles is needed: in the wall's case the second field is hidden and
            // could not be typed into.
            window.caseBox()->setCurrentIndex(1);
            // Two locales, two separators, two fields and three texts make 24 entries, each
            // checked in the problem and in the field's own text.
            for (DecimalField* field : {window.firstAngleField(), window.secondAngleField()})
                for (const Typed& t : typed) {
                    const std::string where = locale.name().toStdString() + " " + separator + " «" + t.text + "»";
                    field->setFocus();
                    // Replaces the previous entry as a whole; without the selection the keys would
                    // land inside the old number.
                    field->selectAll();
                    QTest::keyClicks(field, QString::fromUtf8(t.text));
                    QTest::keyClick(field, Qt::Key_Return);
                    const long double read = field == window.firstAngleField() ? window.problem().FirstDegrees
                                                                               : window.problem().SecondDegrees;
                    EXPECT_EQ(read, t.angle) << where;
                    EXPECT_EQ(field->text(),
                              QString::fromUtf8(t.shown).replace(QStringLiteral("%s"), QString::fromUtf8(separator)))
                        << where;
                }
            EXPECT_TRUE(errors.messages.empty());
        }
    QLocale::setDefault(saved);
}

TEST_F(InteractionWindowTest, ChartNamesTheRegionsAndMarksTheProblem)
{
    window.show();
    window.applyEnded(StreamRun(20, 1020));
    QStringList shown;
    // Hidden markers are skipped, so the list holds the names a user sees, in the legend's order.
    for (QLegendMarker* m : window.chart()->chart()->legend()->markers())
        if (m->isVisible())
            shown << m->label();
    EXPECT_EQ(shown, (QStringList{"регулярное", "двойное решение", "маховское", "θD", "θN", "θmax(M₁)"}));
    EXPECT_EQ(Points("currentPoint"), (QList<QPointF>{{3, 20}}));
    const QList<QPointF> detachment = Points("detachment");
    ASSERT_EQ(detachment.size(), 200);
    // The dual region lies between theta N and theta D: at M1 = 3 from 19.66 to 21.46.
    const auto* dual = static_cast<QAreaSeries*>(window.chart()->series("dualRegion"));
    // The sampled Mach numbers need not include 3 itself, so the nearest sample is taken. The
    // tolerance of 0.05° below allows for that offset.
    const auto near3 = [](const QList<QPointF>& points) {
        return *std::min_element(points.begin(), points.end(),
                                 [](QPointF a, QPointF b) { return std::abs(a.x() - 3) < std::abs(b.x() - 3); });
    };
    // The upper edge of the area is the detachment angle, the lower edge the von Neumann angle;
    // between them both kinds of reflection are possible.
    EXPECT_NEAR(near3(dual->upperSeries()->points()).y(), 21.46, 0.05);
    EXPECT_NEAR(near3(dual->lowerSeries()->points()).y(), 19.66, 0.05);

    // The criteria curves depend on the gas and on the reach of the Mach axis, not on the wedge
    // angle, so this change must leave them point for point the same.
    window.firstAngleField()->setValue(21.5);
    EXPECT_EQ(Points("currentPoint"), (QList<QPointF>{{3, 21.5}}));
    EXPECT_EQ(Points("detachment"), detachment) << "the curves stay; only the mark moves";
    window.applyEnded(StreamRun(20, 2380));  // M1 = 7: the chart reaches further
    // The chart's end follows the stream: for M1 = 7 the curve now runs on to 8.
    EXPECT_EQ(Points("detachment").back().x(), 8);
    EXPECT_EQ(window.chart()->axisX()->categoriesLabels().size(), 8);
    // M1 = 1000: six labels in whole steps, the mark inside.
    window.applyEnded(StreamRun(20, 340000));
    // Five equal steps of 220 from 1 end at 1 + 5 × 220 = 1101, which takes in M1 = 1000 with
    // whole-number labels.
    EXPECT_EQ(window.chart()->axisX()->categoriesLabels(), (QStringList{"1", "221", "441", "661", "881", "1101"}));
    EXPECT_EQ(Points("currentPoint"), (QList<QPointF>{{1000, 20}}));
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InteractionWindowTest, PointerReadsOffTheChart)
{
    window.show();
    window.applyEnded(StreamRun(20, 1020));
    QChart* chart = window.chart()->chart();
    // Turns chart values, M1 = 3 and 10°, into a viewport position, since a mouse event carries
    // pixels.
    const QPointF inside = chart->mapToPosition(QPointF(3, 10));
    QMouseEvent move(QEvent::MouseMove, inside, window.chart()->viewport()->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.chart()->viewport(), &move);
    const QString text = window.pointerValues()->text();
    EXPECT_TRUE(text.startsWith("M₁ = 3")) << text.toStdString();
    // The criteria are read at the pointer's Mach number; its height of 10° does not enter these
    // two angles.
    EXPECT_TRUE(text.contains("θN = 19,66°, θD = 21,46°")) << text.toStdString();
    // A point in the viewport's corner is outside the plot area and must empty the reading.
    QMouseEvent outside(QEvent::MouseMove, QPointF(1, 1), window.chart()->viewport()->mapToGlobal(QPointF(1, 1)),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.chart()->viewport(), &outside);
    EXPECT_EQ(window.pointerValues()->text(), "");
}

TEST_F(InteractionWindowTest, SavesTheTableAndThePicture)
{
    window.show();
    window.applyEnded(StreamRun(16, 952));
    QTemporaryDir dir;
    AnswerDialogs(dir.filePath("t.csv"));
    window.saveTable();
    QFile csv(dir.filePath("t.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The byte order mark comes first, then the same summary the window shows.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFM₁ = 2,8, γ = 1,4, θ = χ = 16°.")) << bytes.toStdString();
    // The region's name from the row header leads the line, followed by the five columns in the
    // enum's order. The direction is 0 because the reflected shock turns the flow back along the
    // wall.
    EXPECT_TRUE(bytes.contains("\n3 — за отражённым скачком;отражённый скачок;45,334;0;1,4578;6,6075;"))
        << bytes.toStdString();

    AnswerDialogs(dir.filePath("p.png"));
    window.savePicture();
    const QImage png(dir.filePath("p.png"), "PNG");
    // The saved image has the nominal size in pixels, independent of the screen's pixel ratio.
    EXPECT_EQ(png.size(), QSize(kInteractionPictureWidth, kInteractionPictureHeight));

    AnswerDialogs(dir.filePath("p.svg"));
    window.savePicture();
    QFile svg(dir.filePath("p.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg")) << "the vector picture, not a PNG under an SVG name";

    // From here the dialogs answer as if cancelled; the listing below must still hold just the
    // three files made above.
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
    // Goes through the buttons, so their connections are tested along with the saving. They are
    // found by object name, which must therefore stay as it is.
    window.findChild<QPushButton*>("saveInteractionTable")->click();
    AnswerDialogs(QStringLiteral("/nonexistent-folder/p.png"));
    window.findChild<QPushButton*>("saveInteractionPicture")->click();
    // Guards the indexing below: each failed save must have reported once, and before click()
    // returned.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]),
              "Не удалось сохранить файл «/nonexistent-folder/t.csv»: нет такой папки или имя файла недопустимо.");
    EXPECT_EQ(ErrorBoxText(errors.messages[1]),
              "Не удалось сохранить файл «/nonexistent-folder/p.png»: нет такой папки или имя файла недопустимо.");
    // One owner per message: both boxes must belong to this window although another one is active.
    EXPECT_EQ(errors.owners, (std::vector<QWidget*>{&window, &window}));
}

// The picture is drawn from the answer the table shows, anew for each change.
TEST_F(InteractionWindowTest, PictureIsPaintedForTheAnswerShown)
{
    window.show();
    window.applyEnded(StreamRun(16, 952));
    // QImage shares its data but detaches on writing, so this copy keeps the old pixels when the
    // window paints anew.
    const QImage before = window.picture()->image();
    ASSERT_FALSE(before.isNull());
    // Dividing by the pixel ratio turns the physical size into the nominal one, so the check holds
    // on a screen of any scale.
    EXPECT_EQ(before.size() / before.devicePixelRatio(), QSize(kInteractionPictureWidth, kInteractionPictureHeight));
    EXPECT_EQ(window.view().Case, InteractionCase::WallReflection);
    EXPECT_EQ(window.view().Reflection.Reflection->Regime, ReflectionRegime::Regular);
    window.firstAngleField()->setValue(18);
    const QImage steeper = window.picture()->image();
    EXPECT_NE(steeper, before) << "a new angle, a new picture";
    // The stream and the first angle of 18° stay as they were; the new case adds its own starting
    // second angle of 10°, which the view must carry together with the merging's answer.
    window.caseBox()->setCurrentIndex(2);
    EXPECT_EQ(window.view().Case, InteractionCase::SameFamily);
    EXPECT_TRUE(window.view().Merging.Merging.has_value());
    EXPECT_EQ(window.view().SecondDegrees, 10);
    // Compared with the picture for 18°, the last one before the switch, so that the change of
    // case alone has to account for the difference.
    EXPECT_NE(window.picture()->image(), steeper);
}

}  // namespace
}  // namespace lambrika
