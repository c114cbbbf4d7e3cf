// The capability windows on small screens and from the keyboard: Escape
// closes each of them, the airfoil window's tables are one Tab stop each
// with a focus that shows, and the airfoil, variants and cone windows can be
// made small enough for 1920 x 1080 at 200 % (960 x 540 logical pixels)
// without any of their content being cut off: it scrolls instead.
#include "app/application.h"
#include "ui/airfoil/airfoil_window.h"
#include "ui/cone/cone_window.h"
#include "ui/main/main_window.h"
#include "ui/theory/theory_window.h"
#include "ui/variants/variants_window.h"
#include "ui/widgets/decimal_field.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

class WindowFitTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};

    static void ShowActive(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(window.isActiveWindow());
    }
};

TEST_F(WindowFitTest, EscapeClosesTheCapabilityWindows)
{
    QWidget* windows[] = {&app.capabilityWindow<TheoryWindow>(), &app.capabilityWindow<AirfoilWindow>(),
                          &app.capabilityWindow<VariantsWindow>(), &app.capabilityWindow<ConeWindow>()};
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        ShowActive(*window);
        // From the input the window opens on, as the user finds it.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), window);
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_TRUE(errors.messages.empty());
}

// Pixels of the table drawn in the highlight colour.
int HighlightPixels(QWidget& table)
{
    const QImage image = table.grab().toImage();
    const QColor highlight = table.palette().color(QPalette::Highlight);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == highlight ? 1 : 0;
    return count;
}

TEST_F(WindowFitTest, EachAirfoilTableIsOneTabStopWithAFocusThatShows)
{
    AirfoilWindow& airfoil = app.capabilityWindow<AirfoilWindow>();
    ShowActive(airfoil);
    airfoil.incidenceField()->setFocus(Qt::TabFocusReason);
    QTableWidget* tables[] = {airfoil.faceTable(), airfoil.coefficientTable()};
    for (QTableWidget* table : tables) {
        SCOPED_TRACE(table->objectName().toStdString());
        EXPECT_EQ(HighlightPixels(*table), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), table) << "one Tab reaches the table";
        EXPECT_GE(HighlightPixels(*table), 2 * table->viewport()->height())
            << "a frame round the table shows the focus";
    }
    // One Tab more leaves the last table rather than moving along its cells.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), airfoil.coefficientTable());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), airfoil.faceTable()) << "Shift+Tab comes back table by table";
}

TEST_F(WindowFitTest, AtTheirSmallestTheWindowsFitA200PercentScreenAndScroll)
{
    // 960 x 540 less a title bar, a frame and a panel.
    const QSize room(940, 480);
    QWidget* windows[] = {&app.capabilityWindow<AirfoilWindow>(), &app.capabilityWindow<VariantsWindow>(),
                          &app.capabilityWindow<ConeWindow>()};
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
        EXPECT_TRUE(smallest.width() <= room.width() && smallest.height() <= room.height())
            << smallest.width() << " x " << smallest.height();
        EXPECT_GE(window->maximumWidth(), 1920) << "the window can be made larger again";
        window->resize(smallest);
        QApplication::processEvents();
        auto* area = window->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        const QWidget* content = area->widget();
        // The content keeps the size its layout asks for, and the scroll bars
        // reach all of it.
        EXPECT_GE(content->width(), content->minimumSizeHint().width());
        EXPECT_GE(content->height(), content->minimumSizeHint().height());
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), content->width() - area->viewport()->width());
        EXPECT_EQ(area->verticalScrollBar()->maximum(), content->height() - area->viewport()->height());
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0) << "the content scrolls at this size";
    }
}

}  // namespace
}  // namespace lambrika
