// The five windows as the application object creates them, the picture
// window's showing and hiding, the spare window, and leaving the program
// with other windows open.
#include "app/application.h"

#include "ui/dialogs/picture_window.h"
#include "ui/dialogs/settings_window.h"
#include "ui/dialogs/spare_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace lambrika {
namespace {

// Checks how the windows come into being, appear, hide and end, using a complete Application for
// each test. The main window is visible as soon as the constructor returns, while the others are
// made later by the event loop or at the first demand. Tests on the fixture use the window
// accessors without running the loop first, so they rely on making at demand. Tests about the
// timing itself build their own Application and look for the settings window among the main
// window's children, which asks for nothing to be made.
class WindowSetTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};
};

TEST_F(WindowSetTest, OnlyTheMainWindowIsShownAfterStartUp)
{
    EXPECT_TRUE(app.mainWindow().isVisible());
    EXPECT_TRUE(app.mainWindow().isEnabled());
    EXPECT_TRUE(app.settingsWindow().isHidden());
    EXPECT_FALSE(app.settingsWindow().isEnabled()) << "the settings window is created disabled";
    EXPECT_TRUE(app.flightWindow().isHidden());
    EXPECT_TRUE(app.spareWindow().isHidden());
    EXPECT_TRUE(app.pictureWindow().isHidden());
    EXPECT_TRUE(errors.messages.empty());
}

// The main window shows before the others exist; they follow from the
// event loop, and a command that needs one before that makes them at once.
TEST(WindowSet, OtherWindowsAreMadeAfterTheMainWindowShowsOrWhenNeeded)
{
    RecordingErrors errors;
    // Each pass has its own Application, destroyed at the end of the body, so the second pass
    // starts again with only a main window.
    for (bool needEarly : {false, true}) {
        SCOPED_TRACE(needEarly);
        Application app(",", errors);
        MainWindow& main = app.mainWindow();
        EXPECT_TRUE(main.isVisible());
        // findChild only looks. Calling app.settingsWindow() here would demand the window and
        // defeat the check.
        EXPECT_EQ(main.findChild<SettingsWindow*>(), nullptr);
        if (needEarly) {
            main.showSettingsWindow();
            ASSERT_NE(main.findChild<SettingsWindow*>(), nullptr);
            EXPECT_TRUE(main.findChild<SettingsWindow*>()->isVisible());
        } else {
            // qWaitFor processes events until the condition holds or 5000 ms pass, which gives the
            // deferred making its chance to run. Nothing has asked for the window in this branch,
            // so it must also stay hidden.
            EXPECT_TRUE(QTest::qWaitFor([&] { return main.findChild<SettingsWindow*>() != nullptr; }, 5000));
            EXPECT_TRUE(main.findChild<SettingsWindow*>()->isHidden());
        }
    }
    EXPECT_TRUE(errors.messages.empty());
}

// The making from the event loop is a handler like any other: what stops it
// comes to the error box, and the program goes on.
TEST(WindowSet, WhatStopsTheDeferredMakingComesToTheErrorBox)
{
    RecordingErrors errors;
    Application app(",", errors);
    // Set before any event is processed, so the deferred making still lies ahead and meets this
    // value. It is finite, yet above the largest signed 64-bit integer, about 9.22e18.
    app.flow().SoundSpeed = 1e19;  // more than the settings field can be given
    EXPECT_TRUE(QTest::qWaitFor([&] { return !errors.messages.empty(); }, 5000));
    // Comparing the whole vector also requires that the failure is reported once.
    EXPECT_EQ(errors.messages, std::vector<std::string>{"Invalid floating point operation"});
}

TEST_F(WindowSetTest, SecondaryWindowsStartFromTheMainWindowsDefaults)
{
    EXPECT_EQ(app.settingsWindow().soundSpeedField()->value(), 340);
    // The settings field holds gamma in whole tenths, the flow state as a real number: 14 here and
    // 1.4 below.
    EXPECT_EQ(app.settingsWindow().gammaField()->value(), 14);
    EXPECT_EQ(app.settingsWindow().particleCountField()->value(), 100);

    EXPECT_FALSE(app.flightWindow().particleTimer().isActive());
    EXPECT_FALSE(app.flightWindow().sceneTimer().isActive());
    EXPECT_EQ(app.flight().FlightSpeedFactor, 5.0);
    EXPECT_EQ(app.flight().ParticleCount, 0) << "no cloud before the flight window is opened";

    EXPECT_EQ(app.flow().SoundSpeed, 340.0);
    EXPECT_EQ(app.flow().Gamma, 1.4);
    EXPECT_EQ(app.flow().FreeStreamSpeed, 680);
}

TEST_F(WindowSetTest, MainWindowInputsAreActivatedAtStartUp)
{
    IntSpinEdit* v1 = app.mainWindow().speedField();
    // The step equals the default a, so one step up raises M by 1: 680 + 340 = 1020, from M = 2 to
    // M = 3.
    EXPECT_EQ(v1->increment(), 340);
    EXPECT_EQ(v1->minValue(), 365) << "the V1 bound is the form's until the settings are closed";
    v1->stepUp();
    EXPECT_EQ(v1->value(), 1020);

    IntSpinEdit* chi = app.mainWindow().wedgeAngleField();
    chi->setValue(0);
    EXPECT_EQ(chi->value(), 0) << "the wedge input accepts 0 once the main window was activated";
}

TEST_F(WindowSetTest, CaptionsAndClientSizes)
{
    // The picture window has no caption. A null QString compares equal to an empty one, so either
    // form of title passes.
    const struct {
        QWidget* window;
        QString caption;
        QSize client;
    } cases[] = {
        {&app.settingsWindow(), QStringLiteral("Настройки"), QSize(359, 266)},
        {&app.flightWindow(), QStringLiteral("Полёт индивидуальных частиц"), QSize(591, 498)},
        {&app.pictureWindow(), QString(), QSize(427, 331)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        EXPECT_EQ(c.window->windowTitle(), c.caption);
        // size() leaves out the window frame, so these are client sizes. With minimum and maximum
        // equal to the same size, the user cannot resize the window.
        EXPECT_EQ(c.window->size(), c.client);
        EXPECT_EQ(c.window->minimumSize(), c.client) << "fixed size";
        EXPECT_EQ(c.window->maximumSize(), c.client) << "fixed size";
        const Qt::WindowFlags flags = c.window->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        // The mask is zero only if both bits are absent, so one check covers the two buttons.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << "close box only";
    }
    EXPECT_EQ(app.mainWindow().windowTitle(), QStringLiteral("Ламбрика"));
    // The central widget is measured because the main window's own height also includes its menu
    // bar.
    EXPECT_EQ(app.mainWindow().centralWidget()->size(), QSize(862, 511));
    EXPECT_EQ(app.mainWindow().minimumSize(), app.mainWindow().maximumSize())
        << "fixed size, so it cannot be maximised";
    EXPECT_TRUE(app.mainWindow().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(app.mainWindow().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(app.spareWindow().windowTitle(), QStringLiteral("Form4"));
}

// Where the windows come up: the dialogs at their fixed screen points, the
// flight window centred on the screen.
TEST_F(WindowSetTest, WindowsComeUpAtTheirPlaces)
{
    app.mainWindow().showSettingsWindow();
    // The settings window is closed again before the other windows open. Its position can still be
    // read below, since a hidden widget keeps its last pos().
    app.settingsWindow().okClicked();
    app.mainWindow().showPictureWindow();
    app.mainWindow().showFlightWindow();
    EXPECT_EQ(app.mainWindow().pos(), QPoint(122, 143));
    EXPECT_EQ(app.settingsWindow().pos(), QPoint(292, 118));
    EXPECT_EQ(app.pictureWindow().pos(), QPoint(292, 147));
    // The full geometry of the screen the window is on, not the area left free by panels.
    const QRect screen = app.flightWindow().screen()->geometry();
    // The centre is taken with the frame included. QRect::center() works in whole pixels, so the
    // two centres may differ slightly through rounding; hence the tolerance of 2.
    const QPoint offCentre = app.flightWindow().frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offCentre.x()), 2) << "at " << app.flightWindow().x() << ", " << app.flightWindow().y();
    EXPECT_LE(std::abs(offCentre.y()), 2) << "at " << app.flightWindow().x() << ", " << app.flightWindow().y();
}

TEST_F(WindowSetTest, PictureWindowShowsItsFigureOnADiagramClick)
{
    app.mainWindow().showPictureWindow();
    EXPECT_TRUE(app.pictureWindow().isVisible());
    auto* figure = app.pictureWindow().findChild<QLabel*>("polarFigure");
    ASSERT_NE(figure, nullptr);
    // In the client area of 427 x 331 this leaves margins of 15 on the left, 8 at the top, 10 on
    // the right (427 - 15 - 402) and 3 at the bottom (331 - 8 - 320). The pixmap has the label's
    // exact size, so it is shown unscaled.
    EXPECT_EQ(figure->geometry(), QRect(15, 8, 402, 320));
    EXPECT_EQ(figure->pixmap().size(), QSize(402, 320));
    EXPECT_EQ(app.pictureWindow().windowModality(), Qt::NonModal) << "the picture window is not modal";
    EXPECT_TRUE(errors.messages.empty());
}

// Every way of clicking the picture window hides it, and the next click on
// the diagram shows the same figure at the same place again.
TEST_F(WindowSetTest, AnyClickOnThePictureWindowHidesIt)
{
    PictureWindow& pictureWindow = app.pictureWindow();
    auto* figure = pictureWindow.findChild<QLabel*>("polarFigure");
    ASSERT_NE(figure, nullptr);
    // The first two cases call the handlers directly; the last two send real mouse events, one to
    // the window and one to the label on it. The point (5, 5) lies outside the figure, which
    // begins at (15, 8), while (200, 160) is in the label's own coordinates, near its middle.
    const struct {
        const char* how;
        std::function<void()> click;
    } cases[] = {
        {"windowClicked", [&] { pictureWindow.windowClicked(); }},
        {"pictureClicked", [&] { pictureWindow.pictureClicked(); }},
        {"left click on the margin", [&] { QTest::mouseClick(&pictureWindow, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"left click on the figure", [&] { QTest::mouseClick(figure, Qt::LeftButton, {}, QPoint(200, 160)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Shown anew for each case, since the case before has hidden it.
        app.mainWindow().showPictureWindow();
        ASSERT_TRUE(pictureWindow.isVisible());
        c.click();
        EXPECT_FALSE(pictureWindow.isVisible());
        EXPECT_EQ(figure->geometry(), QRect(15, 8, 402, 320));
    }
    app.mainWindow().showPictureWindow();
    app.mainWindow().showPictureWindow();
    EXPECT_TRUE(pictureWindow.isVisible()) << "a second click on the diagram keeps it shown";
}

TEST_F(WindowSetTest, SpareWindowIsNeverShown)
{
    // Takes the picture, settings and flight windows through opening, use and closing, with both
    // click handlers of the picture window, before looking at the spare one.
    MainWindow& main = app.mainWindow();
    main.showPictureWindow();
    app.pictureWindow().windowClicked();
    main.showSettingsWindow();
    app.settingsWindow().okClicked();
    main.showFlightWindow();
    app.flightWindow().pointerMoved(300, 150);
    app.flightWindow().pointerReleased(300, 150);
    app.flightWindow().close();
    main.showPictureWindow();
    app.pictureWindow().pictureClicked();
    EXPECT_FALSE(app.spareWindow().isVisible());
    EXPECT_TRUE(errors.messages.empty());
}

// Either "Выход" closes the main window and ends the event loop, also while
// the flight and picture windows are open (so the loop does not end because
// the last window closed).
TEST_F(WindowSetTest, EitherExitEndsTheProgramWithOtherWindowsOpen)
{
    const struct {
        const char* item;
        void (MainWindow::*handler)();
    } cases[] = {{"exitAction", &MainWindow::exitProgram}, {"fileExitAction", &MainWindow::exitProgram}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Exiting closes the main window, so each pass needs a fresh Application. The fixture's
        // own main window stays open meanwhile, one more window that keeps the loop from ending by
        // the last-window rule.
        RecordingErrors localErrors;
        Application fresh(",", localErrors);
        fresh.mainWindow().showFlightWindow();
        fresh.mainWindow().showPictureWindow();
        ASSERT_TRUE(fresh.flightWindow().isVisible());
        ASSERT_TRUE(fresh.pictureWindow().isVisible());

        // Queued so that the handler runs inside exec(); a request to quit made before the loop
        // starts would have no effect. The references captured stay valid because exec() returns
        // within this pass.
        QTimer::singleShot(0, &fresh.mainWindow(), [&] { (fresh.mainWindow().*c.handler)(); });
        // Guard against a loop that does not end: its exit code tells.
        QTimer guard;
        guard.setSingleShot(true);
        // Code 7 differs from the 0 of a normal exit, so a loop that is still running after 5
        // seconds fails the check below instead of hanging the test run. The timer is local to the
        // pass and cannot fire into the next one.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        const int code = QApplication::exec();
        EXPECT_EQ(code, 0) << "the event loop ended through the main window's close";
        EXPECT_FALSE(fresh.mainWindow().isVisible());
        EXPECT_TRUE(localErrors.messages.empty());
    }
}

}  // namespace
}  // namespace lambrika
