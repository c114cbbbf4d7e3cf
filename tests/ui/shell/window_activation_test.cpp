// The program's own activation tracking: handlers run when the program's
// active window changes, once, whether the change comes from code or from
// the window system, and the window system's intermediate reports of a
// hide-and-show already handled by code change nothing.
#include "ui/shell/window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

struct Windows {
    WindowActivation activation;
    QWidget main, flight;
    int mainActivations = 0, flightActivations = 0;
    Windows()
    {
        activation.Track(&main, [this] { ++mainActivations; });
        activation.Track(&flight, [this] { ++flightActivations; });
        main.show();
        flight.show();
        QTest::qWait(100);  // let the offscreen platform's own reports settle
        activation.Activate(&main);
        QApplication::setActiveWindow(&main);
        mainActivations = flightActivations = 0;
    }
    // The window system reports that `window` became active.
    void Reported(QWidget& window)
    {
        QApplication::setActiveWindow(&window);
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &event);
    }
};

TEST(WindowActivation, CodeActivationRunsTheHandlerOncePerChange)
{
    Windows w;
    w.activation.Activate(&w.flight);
    w.activation.Activate(&w.flight);
    EXPECT_EQ(w.flightActivations, 1);
    w.activation.Activate(&w.main);
    EXPECT_EQ(w.mainActivations, 1);
    w.activation.Deactivate(&w.main);
    w.activation.Activate(&w.main);
    EXPECT_EQ(w.mainActivations, 2) << "after a hide the same window's activation is a change";
    EXPECT_EQ(w.flightActivations, 1);
}

TEST(WindowActivation, LateReportsOfAHandledHideAndShowChangeNothing)
{
    Windows w;                         // the main window is active after an Apply
    w.activation.Activate(&w.flight);  // the flight window closed and opened again by code
    w.Reported(w.main);                // ... while the window system passes through the main window
    w.Reported(w.flight);
    QTest::qWait(150);
    EXPECT_EQ(w.mainActivations, 0);
    EXPECT_EQ(w.flightActivations, 1) << "the cloud is seeded once";
}

TEST(WindowActivation, UserSwitchBetweenWindowsRunsTheHandler)
{
    Windows w;
    w.activation.Activate(&w.flight);
    w.Reported(w.main);
    QTest::qWait(150);
    EXPECT_EQ(w.mainActivations, 1);
    w.Reported(w.main);  // back from another program to the same window
    QTest::qWait(150);
    EXPECT_EQ(w.mainActivations, 1);
}

}  // namespace
}  // namespace lambrika
