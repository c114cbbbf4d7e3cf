// The particle-flight window between the main window's "Графически" and
// its own closing: the particle count from the settings window, the
// snapshot and cloud on activation, the cross-hair pointer and the release
// that sets the main window's wedge angle and reopens the window, the speed
// slider and the two timer ticks.
#include "app/application.h"

#include "core/errors.h"
#include "ui/dialogs/picture_window.h"
#include "ui/dialogs/settings_window.h"
#include "flight/flight_scene.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/shell/window_frames.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QToolTip>
#include <QWindow>
#include <QtGui/qpa/qplatformbackingstore.h>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace lambrika {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

class FlightHandOffTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};
    MainWindow& main = app.mainWindow();
    FlightWindow& flightWindow = app.flightWindow();
    FlowSolution& flow = app.flow();
    FlightState& flight = app.flight();

    bool Running() { return flightWindow.particleTimer().isActive() && flightWindow.sceneTimer().isActive(); }
    bool Stopped() { return !flightWindow.particleTimer().isActive() && !flightWindow.sceneTimer().isActive(); }

    void Apply(int wedge)
    {
        main.wedgeAngleField()->setValue(wedge);
        main.apply();
    }

    // A pointer event as the window system delivers it, through the
    // window's own guarded event handlers.
    void SendMouse(QEvent::Type type, int x, int y, Qt::MouseButton pressed = Qt::LeftButton)
    {
        const QPointF local(x, y);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : pressed;
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? pressed : Qt::NoButton;
        QMouseEvent event(type, local, flightWindow.mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(&flightWindow, &event);
    }
};

TEST_F(FlightHandOffTest, ParticleCountComesFromTheSettingsField)
{
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"900", 500}, {"3", 10}, {"250", 250}, {"", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        app.settingsWindow().particleCountField()->setText(QString::fromLatin1(c.typed));
        main.showFlightWindow();
        EXPECT_EQ(flight.ParticleCount, c.count);
    }
}

TEST_F(FlightHandOffTest, OpeningBeforeTheSettingsWereOpenedUsesTheirDesignCount)
{
    main.showFlightWindow();
    EXPECT_EQ(flight.ParticleCount, 100);
    EXPECT_TRUE(flightWindow.isVisible());
    EXPECT_TRUE(Running());
    EXPECT_FALSE(BlockedByModal(main)) << "the flight window is shown beside the main window";
}

TEST_F(FlightHandOffTest, OpeningTakesTheSnapshotAndSeedsTheCloud)
{
    main.showFlightWindow();
    EXPECT_EQ(flight.FlightCx, flow.PointCx);
    EXPECT_EQ(flight.FlightCy, flow.PointCy);
    EXPECT_EQ(flight.FlightV1, 680.0);
    EXPECT_EQ(flight.FlightWedgeAngle, flow.WedgeAngle);
    EXPECT_EQ(flight.FlightShockAngle, flow.ShockAngle);
    EXPECT_EQ(flight.FlightDetached, flow.ShockDetached);
    EXPECT_GT(flight.FlightShockAngle, 0.0);
    for (int i = 0; i < flight.ParticleCount; ++i) {
        const Particle& p = flight.Particles[i];
        ASSERT_TRUE(p.X >= -600 && p.X <= -1 && p.Y >= 0 && p.Y <= 249 && p.VX == 680.0 && p.VY == 0.0)
            << "particle " << i << " at " << p.X << ", " << p.Y;
    }
    EXPECT_TRUE(errors.messages.empty());
}

// "Графически" while the window is open hides and shows it: a new snapshot
// and a new cloud.
TEST_F(FlightHandOffTest, ReopeningWhileOpenReseedsWithANewSnapshot)
{
    main.showFlightWindow();
    const auto first = flight.Particles;
    Apply(10);
    EXPECT_NE(flight.FlightWedgeAngle, flow.WedgeAngle) << "Apply alone does not reach the cloud";
    main.showFlightWindow();
    EXPECT_TRUE(flightWindow.isVisible());
    EXPECT_TRUE(Running());
    EXPECT_EQ(flight.FlightWedgeAngle, 10 * kDegree);
    int moved = 0;
    for (int i = 0; i < flight.ParticleCount; ++i)
        moved += first[i].X != flight.Particles[i].X || first[i].Y != flight.Particles[i].Y;
    EXPECT_GT(moved, flight.ParticleCount / 2);
}

// The window system's own activation of the window that was just shown
// arrives later; it is no change of the active window and seeds no second
// cloud. The slider at 0 keeps the timer ticks from moving the particles.
TEST_F(FlightHandOffTest, WindowSystemActivationDoesNotReseedAgain)
{
    flightWindow.speedSlider()->setValue(0);
    QTest::qWait(0);  // the start-up's own events, handled before any command can be chosen
    for (const char* step : {"Графически", "release"}) {
        SCOPED_TRACE(step);
        if (std::string(step) == "release") {
            flightWindow.pointerMoved(300, 150);
            flightWindow.pointerReleased(300, 150);
        } else {
            main.showFlightWindow();
        }
        ASSERT_TRUE(flightWindow.isVisible());
        const auto seeded = flight.Particles;
        QTest::qWait(30);
        EXPECT_TRUE(Running());
        for (int i = 0; i < flight.ParticleCount; ++i)
            ASSERT_TRUE(seeded[i].X == flight.Particles[i].X && seeded[i].Y == flight.Particles[i].Y)
                << "particle " << i;
    }
}

TEST_F(FlightHandOffTest, PointerRightOfTheApexShowsTheCrossHairAndItsAngle)
{
    main.showFlightWindow();
    const struct {
        int x, y;
        const char* panel;
        bool inField;
        double angle;
    } cases[] = {
        {201, 0, "90", false, std::atan(250.0)},
        {300, 150, "45", true, std::atan(1.0)},
        {300, 350, "45", true, -std::atan(1.0)},
        {579, 479, "31", true, std::atan(-229.0 / 379.0)},
        {580, 250, "0", false, 0.0},
        {400, 20, "49", false, std::atan(230.0 / 200.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        flightWindow.pointerMoved(c.x, c.y);
        EXPECT_TRUE(flightWindow.crossCursor());
        EXPECT_EQ(flightWindow.cursor().shape(), Qt::CrossCursor);
        EXPECT_EQ(flightWindow.angleCaption()->text(), c.panel);
        EXPECT_EQ(flight.PointerInField, c.inField);
        EXPECT_DOUBLE_EQ(flight.PointerAngle, c.angle);
    }
}

TEST_F(FlightHandOffTest, PointerLeftOfTheApexRestoresTheArrowAndDisarmsTheRelease)
{
    main.showFlightWindow();
    flightWindow.pointerMoved(300, 150);
    const double angle = flight.PointerAngle;
    for (int x : {200, 150}) {
        SCOPED_TRACE(x);
        flightWindow.pointerMoved(x, 150);
        EXPECT_FALSE(flightWindow.crossCursor());
        EXPECT_EQ(flightWindow.cursor().shape(), Qt::ArrowCursor);
        EXPECT_FALSE(flight.PointerInField);
        EXPECT_EQ(flight.PointerAngle, angle) << "the angle keeps its last value";
        EXPECT_EQ(flightWindow.angleCaption()->text(), "45");

        flightWindow.pointerReleased(x, 150);
        EXPECT_EQ(main.wedgeAngleField()->value(), 20);
        EXPECT_EQ(flow.WedgeAngle, 20 * kDegree);
        EXPECT_TRUE(flightWindow.isVisible());
        EXPECT_TRUE(Running());
    }
}

// The check boxes, the slider and the angle panel take the pointer over
// them themselves: neither a move nor a release of any button there reaches
// the window's own handlers.
TEST_F(FlightHandOffTest, PointerOverTheControlsDoesNotReachTheWindow)
{
    main.showFlightWindow();
    const char* controls[] = {"shockCheckBox", "streamlinesCheckBox", "speedSlider",
                              "anglePanel",    "angleCaption",        "wedgeAnglePicture"};
    for (const char* name : controls) {
        SCOPED_TRACE(name);
        SendMouse(QEvent::MouseMove, 300, 150);
        ASSERT_TRUE(flightWindow.crossCursor());
        auto* control = flightWindow.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        const QPoint inside = control->rect().center();
        const QPointF global = control->mapToGlobal(QPointF(inside));
        QMouseEvent move(QEvent::MouseMove, QPointF(inside), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
        EXPECT_EQ(flightWindow.angleCaption()->text(), "45");
        EXPECT_TRUE(flight.PointerInField);
        EXPECT_TRUE(flightWindow.crossCursor());
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(inside), global, button, button, Qt::NoModifier);
            QApplication::sendEvent(control, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(inside), global, button, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(control, &release);
        }
        EXPECT_EQ(main.wedgeAngleField()->value(), 20);
        EXPECT_DOUBLE_EQ(flow.WedgeAngle, 20 * kDegree);
        EXPECT_TRUE(flightWindow.isVisible());
    }
    EXPECT_TRUE(errors.messages.empty());
}

// A release with the cross-hair: the wedge input, Apply, the window closed
// and, when the new solution has a shock, reopened on it.
TEST_F(FlightHandOffTest, ReleaseAtTheTopLimitsTheWedgeTo88AndReopens)
{
    main.showFlightWindow();
    flightWindow.pointerMoved(201, 0);
    flightWindow.pointerReleased(201, 0);
    EXPECT_EQ(main.wedgeAngleField()->value(), 88);
    EXPECT_DOUBLE_EQ(flow.WedgeAngle, 88 * kDegree);
    EXPECT_GT(flow.ShockAngle, 0.0);
    EXPECT_TRUE(flightWindow.isVisible());
    EXPECT_TRUE(Running());
    EXPECT_EQ(flight.FlightWedgeAngle, flow.WedgeAngle) << "the reopened window took the new snapshot";
    EXPECT_TRUE(flight.FlightDetached);
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FlightHandOffTest, ReleaseOnTheAxisLeavesTheWindowClosed)
{
    main.showFlightWindow();
    flightWindow.pointerMoved(300, 250);
    flightWindow.pointerReleased(300, 250);
    EXPECT_EQ(main.wedgeAngleField()->value(), 0);
    EXPECT_EQ(flow.WedgeAngle, 0.0);
    EXPECT_EQ(flow.ShockAngle, 0.0);
    EXPECT_FALSE(flightWindow.isVisible());
    EXPECT_TRUE(Stopped());
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FlightHandOffTest, ReleaseBelowTheAxisGivesTheMirrorsAngle)
{
    const struct {
        int x, yAbove, yBelow, wedge;
    } cases[] = {{300, 150, 350, 45}, {400, 180, 320, 19}, {260, 240, 260, 9}, {580, 30, 470, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wedge);
        int chosen[2] = {};
        double flightWedge[2] = {};
        int i = 0;
        for (int y : {c.yAbove, c.yBelow}) {
            Apply(20);
            main.showFlightWindow();
            flightWindow.pointerMoved(c.x, y);
            flightWindow.pointerReleased(c.x, y);
            chosen[i] = main.wedgeAngleField()->value();
            flightWedge[i++] = flight.FlightWedgeAngle;
        }
        EXPECT_EQ(chosen[0], c.wedge);
        EXPECT_EQ(chosen[1], c.wedge);
        EXPECT_EQ(flightWedge[0], flightWedge[1]);
        EXPECT_GT(flightWedge[1], 0.0);
    }
}

// An Apply that fails inside the release: the error reaches the error box
// once, and the window is neither closed nor reopened.
TEST_F(FlightHandOffTest, FailingApplyDuringReleaseKeepsTheWindowOpen)
{
    main.showFlightWindow();
    flow.SoundSpeed = 0.0;
    SendMouse(QEvent::MouseMove, 300, 150);
    SendMouse(QEvent::MouseButtonPress, 300, 150);
    SendMouse(QEvent::MouseButtonRelease, 300, 150);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "Floating point division by zero.");
    EXPECT_EQ(main.wedgeAngleField()->value(), 45) << "the input keeps the new value";
    EXPECT_TRUE(flightWindow.isVisible());
    EXPECT_TRUE(Running());
}

// Any button's release acts like the left one's.
TEST_F(FlightHandOffTest, ReleaseOfAnyButtonThroughTheWindowEvents)
{
    const struct {
        Qt::MouseButton button;
        int y, wedge;
    } cases[] = {{Qt::LeftButton, 150, 45}, {Qt::RightButton, 180, 35}, {Qt::MiddleButton, 320, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Apply(20);
        main.showFlightWindow();
        SendMouse(QEvent::MouseMove, 300, c.y);
        SendMouse(QEvent::MouseButtonPress, 300, c.y, c.button);
        SendMouse(QEvent::MouseButtonRelease, 300, c.y, c.button);
        EXPECT_EQ(main.wedgeAngleField()->value(), c.wedge);
        EXPECT_DOUBLE_EQ(flow.WedgeAngle, c.wedge * kDegree);
        EXPECT_TRUE(flightWindow.isVisible());
    }
    EXPECT_TRUE(errors.messages.empty());
}

// While the settings window is open the flight window keeps running and
// takes the pointer; the main window takes no input until it closes.
TEST_F(FlightHandOffTest, FlightWindowStaysUsableWhileTheSettingsAreOpen)
{
    main.showFlightWindow();
    main.showSettingsWindow();
    EXPECT_TRUE(flightWindow.isEnabled());
    EXPECT_TRUE(Running());
    flightWindow.pointerMoved(300, 150);
    flightWindow.pointerReleased(300, 150);
    EXPECT_EQ(main.wedgeAngleField()->value(), 45);
    EXPECT_DOUBLE_EQ(flow.WedgeAngle, 45 * kDegree);
    EXPECT_TRUE(flightWindow.isVisible());
    EXPECT_TRUE(BlockedByModal(main)) << "still blocked by the settings window";
    EXPECT_TRUE(app.settingsWindow().isVisible());

    auto* apply = main.findChild<QPushButton*>("applyButton");
    main.wedgeAngleField()->setValue(10);
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, apply->mapTo(&main, apply->rect().center()));
    EXPECT_DOUBLE_EQ(flow.WedgeAngle, 45 * kDegree) << "the click does not reach the blocked main window";

    app.settingsWindow().okClicked();
    EXPECT_FALSE(BlockedByModal(main));
    EXPECT_DOUBLE_EQ(flow.WedgeAngle, 10 * kDegree) << "the settings' Apply takes the input as it stands";
    EXPECT_TRUE(Running());
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(FlightHandOffTest, SliderSetsTheSpeedFactor)
{
    const struct {
        int position;
        double factor;
    } cases[] = {{0, 0.0}, {100, 10.0}, {37, 3.7}, {50, 5.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        flightWindow.speedSlider()->setValue(c.position);
        EXPECT_DOUBLE_EQ(flight.FlightSpeedFactor, c.factor);
    }
}

TEST_F(FlightHandOffTest, ClosingStopsBothTimersAndKeepsTheSlider)
{
    main.showFlightWindow();
    flightWindow.speedSlider()->setValue(80);
    flightWindow.close();
    EXPECT_FALSE(flightWindow.isVisible());
    EXPECT_TRUE(Stopped());
    main.showFlightWindow();
    EXPECT_TRUE(Running());
    EXPECT_EQ(flightWindow.speedSlider()->value(), 80);
    EXPECT_DOUBLE_EQ(flight.FlightSpeedFactor, 8.0);
}

TEST_F(FlightHandOffTest, DetachedShockClearsAndDisablesTheStreamlineBox)
{
    main.showFlightWindow();
    flightWindow.streamlinesCheckBox()->setChecked(true);
    flightWindow.sceneTick();
    EXPECT_TRUE(flightWindow.streamlinesCheckBox()->isEnabled());
    EXPECT_TRUE(flightWindow.streamlinesCheckBox()->isChecked())
        << "an attached shock leaves the box as the user set it";

    Apply(30);
    ASSERT_TRUE(flow.ShockDetached);
    main.showFlightWindow();
    flightWindow.sceneTick();
    EXPECT_FALSE(flightWindow.streamlinesCheckBox()->isChecked());
    EXPECT_FALSE(flightWindow.streamlinesCheckBox()->isEnabled());

    Apply(20);
    main.showFlightWindow();
    flightWindow.sceneTick();
    EXPECT_TRUE(flightWindow.streamlinesCheckBox()->isEnabled());
    EXPECT_FALSE(flightWindow.streamlinesCheckBox()->isChecked());
}

// The cloud starts left of the window; the particle ticks bring it into
// view as black dot pairs mirrored about the axis.
TEST_F(FlightHandOffTest, ParticleTicksDrawDotsOnceParticlesReachTheWindow)
{
    main.showFlightWindow();
    const QImage& image = flightWindow.image();
    auto blackPixels = [&] {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    };
    EXPECT_EQ(blackPixels(), 0) << "a window just shown is white";
    flightWindow.speedSlider()->setValue(100);
    int ticks = 0;
    auto inView = [&] {
        for (int i = 0; i < flight.ParticleCount; ++i)
            if (flight.Particles[i].X >= 0)
                return i;
        return -1;
    };
    while (inView() < 0 && ticks < 100) {
        EXPECT_EQ(blackPixels(), 0) << "tick " << ticks;
        flightWindow.particleTick();
        ++ticks;
    }
    const int i = inView();
    ASSERT_GE(i, 0) << "a particle moving 10 pixels a tick reaches X >= 0 within 60 ticks";
    EXPECT_GT(blackPixels(), 0);
    const int x = static_cast<int>(std::lround(flight.Particles[i].X));
    const int y = static_cast<int>(std::lround(flight.Particles[i].Y));
    EXPECT_EQ(image.pixel(x + 1, 249 - y), qRgb(0, 0, 0)) << "upper dot";
    EXPECT_EQ(image.pixel(x + 1, 251 + y), qRgb(0, 0, 0)) << "mirrored dot";
}

// Window system reports come late; the activation they bring is acted on
// once they settle.
void ReportActivation(QWidget& window)
{
    QApplication::setActiveWindow(&window);
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &event);
    QTest::qWait(120);
}

bool AllWhite(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Coming back to the flight window from the picture or the settings window
// is an activation like coming back from the main window: a new snapshot,
// and the window as the window system repaints it, white, so the wedge and
// its caption of the earlier solution are gone: the window shows exactly the
// new scene.
TEST_F(FlightHandOffTest, ComingBackFromAnotherWindowTakesANewSnapshotOnAWhiteWindow)
{
    const struct {
        const char* from;
        std::function<void()> open;
        std::function<void()> close;
    } cases[] = {
        {"picture", [&] { main.showPictureWindow(); }, [&] { app.pictureWindow().close(); }},
        {"settings", [&] { main.showSettingsWindow(); }, [&] { app.settingsWindow().okClicked(); }},
        {"main", [&] { ReportActivation(main); }, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Apply(20);
        main.showFlightWindow();
        flightWindow.speedSlider()->setValue(0);  // the cloud stays out of view
        flightWindow.sceneTick();
        ASSERT_EQ(flightWindow.image().pixel(500, 141), qRgb(0, 0, 0)) << "the 20-degree wedge face";

        Apply(10);  // in the main window: not yet in the flight window
        c.open();
        QTest::qWait(120);  // the window system's own reports of the opening
        ReportActivation(flightWindow);
        EXPECT_DOUBLE_EQ(flight.FlightWedgeAngle, 10 * kDegree) << "a new snapshot";

        FlightState state = flight;
        flightWindow.sceneTick();
        RasterCanvas fresh(flightWindow.image().width(), flightWindow.image().height());
        FlightCheckBoxes boxes;
        TickFlightScene(state, boxes, fresh);
        EXPECT_EQ(flightWindow.image(), fresh.image()) << "one scene only, on white";
        c.close();
        flightWindow.close();
    }
    EXPECT_TRUE(errors.messages.empty());
}

// What the window system shows again after the window was covered turns
// white there; the dots and the scene come back at their next ticks.
TEST_F(FlightHandOffTest, ExposedPartTurnsWhite)
{
    main.showFlightWindow();
    flightWindow.speedSlider()->setValue(0);
    flightWindow.sceneTick();
    ASSERT_EQ(flightWindow.image().pixel(500, 141), qRgb(0, 0, 0));
    QPaintEvent exposed(QRegion(450, 100, 100, 100));
    QApplication::sendEvent(flightWindow.windowHandle(), &exposed);
    EXPECT_TRUE(AllWhite(flightWindow.image(), QRect(450, 100, 100, 100)));
    EXPECT_EQ(flightWindow.image().pixel(300, 214), qRgb(0, 0, 0)) << "the wedge outside the exposed part stays";
    flightWindow.sceneTick();
    EXPECT_EQ(flightWindow.image().pixel(500, 141), qRgb(0, 0, 0)) << "drawn again at the next tick";
}

// Leaving the window fast, straight from the field to outside it, reports
// no move outside: the leave alone hides the ray; the angle stays.
TEST_F(FlightHandOffTest, LeavingTheWindowHidesThePointerRay)
{
    main.showFlightWindow();
    flightWindow.speedSlider()->setValue(0);
    const QRgb grey = qRgb(0xA0, 0xA0, 0xA4);
    auto greyPixels = [&] {
        const QImage& image = flightWindow.image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == grey;
        return n;
    };
    SendMouse(QEvent::MouseMove, 400, 150);
    flightWindow.sceneTick();
    ASSERT_GT(greyPixels(), 100) << "the ray is drawn";
    const double angle = flight.PointerAngle;

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&flightWindow, &leave);
    flightWindow.sceneTick();
    EXPECT_EQ(greyPixels(), 0);
    EXPECT_FALSE(flight.PointerInField);
    EXPECT_EQ(flight.PointerAngle, angle);
}

TEST_F(FlightHandOffTest, TheSliderShowsNoHint)
{
    main.showFlightWindow();
    QScrollBar* slider = flightWindow.speedSlider();
    const QPoint inside = slider->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, slider->mapToGlobal(inside));
    QApplication::sendEvent(slider, &help);
    QTest::qWait(50);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(FlightHandOffTest, GraphicallyBringsBackAMinimisedWindow)
{
    main.showFlightWindow();
    flightWindow.showMinimized();
    ASSERT_TRUE(flightWindow.windowState() & Qt::WindowMinimized);
    main.showFlightWindow();
    EXPECT_FALSE(flightWindow.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(flightWindow.isVisible());
    EXPECT_TRUE(Running());
}

// The ticks draw into the window's image; the window repaints only the
// parts whose pixels changed, never the whole window for moving dots.
TEST_F(FlightHandOffTest, TicksRepaintOnlyWhatChanged)
{
    struct PaintRecorder : QObject {
        std::vector<QRegion> painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted.push_back(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } recorder;
    main.showFlightWindow();
    flightWindow.speedSlider()->setValue(0);
    flightWindow.particleTimer().stop();  // the test drives the ticks
    flightWindow.sceneTimer().stop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&flightWindow));
    flightWindow.sceneTick();
    flightWindow.ShowChanges();
    QTest::qWait(100);  // the first whole paint, and the scene shown
    const QRect window = flightWindow.rect();
    auto area = [](const QRegion& region) {
        std::int64_t pixels = 0;
        for (const QRect& r : region)
            pixels += std::int64_t{r.width()} * r.height();
        return pixels;
    };
    flightWindow.installEventFilter(&recorder);
    flightWindow.sceneTick();
    flightWindow.ShowChanges();
    QTest::qWait(50);
    for (const QRegion& painted : recorder.painted)  // where its own elements overlap, as the erased ray
        EXPECT_LT(area(painted), window.width() * window.height() / 20) << "a scene drawn over itself";
    recorder.painted.clear();

    flightWindow.pointerMoved(400, 150);
    flightWindow.sceneTick();
    flightWindow.ShowChanges();
    QTest::qWait(50);
    ASSERT_FALSE(recorder.painted.empty()) << "the new ray";
    EXPECT_LT(recorder.painted.back().boundingRect().height(), window.height() / 2);

    flightWindow.speedSlider()->setValue(100);
    for (int i = 0; i < 120; ++i)  // the cloud comes into view
        flightWindow.particleTick();
    flightWindow.ShowChanges();
    recorder.painted.clear();
    flightWindow.particleTick();
    flightWindow.ShowChanges();
    QTest::qWait(50);
    ASSERT_FALSE(recorder.painted.empty());
    EXPECT_LT(area(recorder.painted.back()), std::int64_t{window.width()} * window.height()) << "not the whole window";

    // The scene tick shows what changed once per frame of the screen, not
    // after every tick: 120 ticks of 5 ms are 600 ms, 36 frames at 60 a
    // second (one more or less, as the first falls), 3 or 4 ticks apart.
    const qreal frameRate = flightWindow.screen()->refreshRate();
    ASSERT_EQ(frameRate, 60.0);
    std::vector<int> frameTicks;
    for (int tick = 1; tick <= 120; ++tick) {
        recorder.painted.clear();
        flightWindow.particleTick();
        flightWindow.sceneTick();
        if (!recorder.painted.empty())
            frameTicks.push_back(tick);
    }
    ASSERT_GE(frameTicks.size(), 35u);
    ASSERT_LE(frameTicks.size(), 37u);
    for (std::size_t i = 1; i < frameTicks.size(); ++i)
        EXPECT_TRUE(frameTicks[i] - frameTicks[i - 1] == 3 || frameTicks[i] - frameTicks[i - 1] == 4) << i;
}

// What the window shows, its backing store as handed to the window system,
// is its image after every frame, everywhere but under the controls: the
// marks leave no changed pixel unshown, whatever the ticks drew (500 dots
// at full speed, the grey ray moving and held still, captions crossed).
TEST_F(FlightHandOffTest, AfterEveryFrameTheWindowShowsItsImage)
{
    app.settingsWindow().particleCountField()->setText(QStringLiteral("500"));
    main.showFlightWindow();
    flightWindow.particleTimer().stop();  // the test drives the ticks
    flightWindow.sceneTimer().stop();
    flightWindow.speedSlider()->setValue(100);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&flightWindow));
    QTest::qWait(50);  // the first whole paint
    QRegion controls;
    for (const QWidget* control : flightWindow.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls += control->geometry();
    auto unshown = [&] {
        const QImage shown = flightWindow.backingStore()->handle()->toImage();
        const QImage& image = flightWindow.image();
        int differ = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!controls.contains(QPoint(x, y)) &&
                    (shown.pixel(x, y) & 0xFFFFFF) != (image.pixel(x, y) & 0xFFFFFF))
                    ++differ;
        return differ;
    };
    ASSERT_EQ(unshown(), 0) << "the first paint";
    struct Painted : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } painted;
    flightWindow.installEventFilter(&painted);
    int frames = 0;
    for (int tick = 1; tick <= 150; ++tick) {
        if (tick % 40 < 20)  // the ray moves for a while, then holds still
            flightWindow.pointerMoved(300 + tick % 40 * 10, 100 + tick % 7 * 40);
        painted.seen = false;
        flightWindow.particleTick();
        flightWindow.sceneTick();
        if (!painted.seen)
            continue;
        ++frames;
        ASSERT_EQ(unshown(), 0) << "frame " << frames << ", after tick " << tick;
    }
    EXPECT_GE(frames, 40);
}

}  // namespace
}  // namespace lambrika
