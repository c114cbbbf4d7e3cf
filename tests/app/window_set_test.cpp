// The five windows as the application object creates them, the picture
// window's showing and hiding, the spare window, and leaving the program
// with other windows open.
#include "app/application.h"

#include "ui/dialogs/picture_window.h"
#include "ui/dialogs/settings_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"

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

struct RecordingErrors : ErrorReporter {
    std::vector<std::string> messages;
    void Report(const std::string& message) override { messages.push_back(message); }
};

class WindowSetTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};
};

TEST_F(WindowSetTest, OnlyTheMainWindowIsShownAfterStartUp)
{
    EXPECT_TRUE(app.Main().isVisible());
    EXPECT_TRUE(app.Main().isEnabled());
    EXPECT_TRUE(app.Opt().isHidden());
    EXPECT_FALSE(app.Opt().isEnabled()) << "the settings window is created disabled";
    EXPECT_TRUE(app.Form3().isHidden());
    EXPECT_TRUE(app.Form4().isHidden());
    EXPECT_TRUE(app.Form5().isHidden());
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(WindowSetTest, SecondaryWindowsStartFromTheMainWindowsDefaults)
{
    EXPECT_EQ(app.Opt().cc1()->value(), 340);
    EXPECT_EQ(app.Opt().cG1()->value(), 14);
    EXPECT_EQ(app.Opt().SpinEdit1()->value(), 100);

    EXPECT_FALSE(app.Form3().Timer1().isActive());
    EXPECT_FALSE(app.Form3().Timer2().isActive());
    EXPECT_EQ(app.flight().FlightSpeedFactor, 5.0);
    EXPECT_EQ(app.flight().ParticleCount, 0) << "no cloud before the flight window is opened";

    EXPECT_EQ(app.flow().SoundSpeed, 340.0);
    EXPECT_EQ(app.flow().Gamma, 1.4);
    EXPECT_EQ(app.flow().FreeStreamSpeed, 680);
}

TEST_F(WindowSetTest, MainWindowInputsAreActivatedAtStartUp)
{
    IntSpinEdit* v1 = app.Main().speedInput();
    EXPECT_EQ(v1->increment(), 340);
    EXPECT_EQ(v1->minValue(), 365) << "the V1 bound is the form's until the settings are closed";
    v1->stepUp();
    EXPECT_EQ(v1->value(), 1020);

    IntSpinEdit* chi = app.Main().wedgeInput();
    chi->setValue(0);
    EXPECT_EQ(chi->value(), 0) << "the wedge input accepts 0 once the main window was activated";
}

TEST_F(WindowSetTest, CaptionsAndClientSizes)
{
    const struct {
        QWidget* window;
        QString caption;
        QSize client;
    } cases[] = {
        {&app.Opt(), QStringLiteral("Настройки"), QSize(359, 266)},
        {&app.Form3(), QStringLiteral("Полёт индивидуальных частиц"), QSize(591, 498)},
        {&app.Form5(), QString(), QSize(427, 331)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        EXPECT_EQ(c.window->windowTitle(), c.caption);
        EXPECT_EQ(c.window->size(), c.client);
        EXPECT_EQ(c.window->minimumSize(), c.client) << "fixed size";
        EXPECT_EQ(c.window->maximumSize(), c.client) << "fixed size";
        const Qt::WindowFlags flags = c.window->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << "close box only";
    }
    EXPECT_EQ(app.Main().windowTitle(), QStringLiteral("Ламбрика"));
    EXPECT_EQ(app.Main().centralWidget()->size(), QSize(862, 511));
    EXPECT_EQ(app.Main().minimumSize(), app.Main().maximumSize()) << "fixed size, so it cannot be maximised";
    EXPECT_TRUE(app.Main().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(app.Main().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(app.Form4().windowTitle(), QStringLiteral("Form4"));
}

// Where the windows come up: the dialogs at their fixed screen points, the
// flight window centred on the screen.
TEST_F(WindowSetTest, WindowsComeUpAtTheirPlaces)
{
    app.Main().N2Click();
    app.Opt().BitBtn1Click();
    app.Main().RisClick();
    app.Main().N3Click();
    EXPECT_EQ(app.Main().pos(), QPoint(122, 143));
    EXPECT_EQ(app.Opt().pos(), QPoint(292, 118));
    EXPECT_EQ(app.Form5().pos(), QPoint(292, 147));
    const QRect screen = app.Form3().screen()->geometry();
    const QPoint offCentre = app.Form3().frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offCentre.x()), 2) << "at " << app.Form3().x() << ", " << app.Form3().y();
    EXPECT_LE(std::abs(offCentre.y()), 2) << "at " << app.Form3().x() << ", " << app.Form3().y();
}

TEST_F(WindowSetTest, PictureWindowShowsItsFigureOnADiagramClick)
{
    app.Main().RisClick();
    EXPECT_TRUE(app.Form5().isVisible());
    auto* figure = app.Form5().findChild<QLabel*>("Image11");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->geometry(), QRect(15, 8, 402, 320));
    EXPECT_EQ(figure->pixmap().size(), QSize(402, 320));
    EXPECT_EQ(app.Form5().windowModality(), Qt::NonModal) << "the picture window is not modal";
    EXPECT_TRUE(errors.messages.empty());
}

// Every way of clicking the picture window hides it, and the next click on
// the diagram shows the same figure at the same place again.
TEST_F(WindowSetTest, AnyClickOnThePictureWindowHidesIt)
{
    TForm5& form5 = app.Form5();
    auto* figure = form5.findChild<QLabel*>("Image11");
    ASSERT_NE(figure, nullptr);
    const struct {
        const char* how;
        std::function<void()> click;
    } cases[] = {
        {"FormClick", [&] { form5.FormClick(); }},
        {"Image11Click", [&] { form5.Image11Click(); }},
        {"left click on the margin", [&] { QTest::mouseClick(&form5, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"left click on the figure", [&] { QTest::mouseClick(figure, Qt::LeftButton, {}, QPoint(200, 160)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        app.Main().RisClick();
        ASSERT_TRUE(form5.isVisible());
        c.click();
        EXPECT_FALSE(form5.isVisible());
        EXPECT_EQ(figure->geometry(), QRect(15, 8, 402, 320));
    }
    app.Main().RisClick();
    app.Main().RisClick();
    EXPECT_TRUE(form5.isVisible()) << "a second click on the diagram keeps it shown";
}

TEST_F(WindowSetTest, SpareWindowIsNeverShown)
{
    TMain& main = app.Main();
    main.RisClick();
    app.Form5().FormClick();
    main.N2Click();
    app.Opt().BitBtn1Click();
    main.N3Click();
    app.Form3().FormMouseMove(300, 150);
    app.Form3().FormMouseUp(300, 150);
    app.Form3().close();
    main.RisClick();
    app.Form5().Image11Click();
    EXPECT_FALSE(app.Form4().isVisible());
    EXPECT_TRUE(errors.messages.empty());
}

// Either "Выход" closes the main window and ends the event loop, also while
// the flight and picture windows are open (so the loop does not end because
// the last window closed).
TEST_F(WindowSetTest, EitherExitEndsTheProgramWithOtherWindowsOpen)
{
    const struct {
        const char* item;
        void (TMain::*handler)();
    } cases[] = {{"N7", &TMain::N7Click}, {"N5", &TMain::N5Click}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        RecordingErrors localErrors;
        Application fresh(",", localErrors);
        fresh.Main().N3Click();
        fresh.Main().RisClick();
        ASSERT_TRUE(fresh.Form3().isVisible());
        ASSERT_TRUE(fresh.Form5().isVisible());

        QTimer::singleShot(0, &fresh.Main(), [&] { (fresh.Main().*c.handler)(); });
        // Guard against a loop that does not end: its exit code tells.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        const int code = QApplication::exec();
        EXPECT_EQ(code, 0) << "the event loop ended through the main window's close";
        EXPECT_FALSE(fresh.Main().isVisible());
        EXPECT_TRUE(localErrors.messages.empty());
    }
}

}  // namespace
}  // namespace lambrika
