// The monkey's own parts: the invariants catch each kind of broken state and
// let the program's deliberate behaviour pass, the window system delivers
// input as Qt filters it for a user, the watchdog sees a stall, and the
// fault report names the seed and the last actions.
#include "app/application.h"
#include "core/errors.h"
#include "tests/monkey/action_log.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/scratch_folder.h"
#include "tests/monkey/watchdog.h"
#include "tests/monkey/window_system.h"
#include "ui/dialogs/settings_window.h"
#include "ui/dialogs/spare_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lambrika::monkey {
namespace {

using namespace std::chrono_literals;

struct ProgramUnderTest {
    RecordingErrors errors;
    Application app{",", errors};
    Invariants invariants{app, errors};
};

TEST(MonkeyInvariants, HoldAfterStartUpAndAcrossTheWindowsHandOffs)
{
    ProgramUnderTest p;
    EXPECT_EQ(p.invariants.Check(false), "");
    p.app.mainWindow().showSettingsWindow();
    EXPECT_EQ(p.invariants.Check(false), "") << "settings open, main window blocked";
    p.app.settingsWindow().okClicked();
    p.app.mainWindow().showFlightWindow();
    p.app.mainWindow().showPictureWindow();
    EXPECT_EQ(p.invariants.Check(false), "");
    p.app.flightWindow().close();
    EXPECT_EQ(p.invariants.Check(false), "") << "a closed flight window keeps its particle count";
}

// What the program does on purpose: a typed value stands unclamped until
// the field is left, and a raised bound does not re-clamp the value shown.
TEST(MonkeyInvariants, LetTheProgramsDeliberateBehaviourPass)
{
    ProgramUnderTest p;
    IntSpinEdit* chi = p.app.mainWindow().wedgeAngleField();
    chi->lineEdit()->setFocus();
    chi->lineEdit()->selectAll();
    QTest::keyClicks(chi->lineEdit(), QStringLiteral("999"));
    ASSERT_EQ(chi->value(), 999);
    EXPECT_EQ(p.invariants.Check(false), "");

    p.app.mainWindow().setSpeedLowerBound(715);
    ASSERT_EQ(p.app.mainWindow().speedField()->value(), 680);
    EXPECT_EQ(p.invariants.Check(false), "");
    p.app.mainWindow().setSpeedLowerBound(1000000);
    p.app.mainWindow().speedField()->setValue(5000000);
    EXPECT_EQ(p.invariants.Check(false), "") << "equal bounds are no bounds";

    // An undo brings back the text from before the typing, now below a bound
    // raised in between; it is the user's text and the modified flag is clear.
    IntSpinEdit* speed = p.app.mainWindow().speedField();
    p.app.mainWindow().setSpeedLowerBound(355);
    speed->setValue(7192);
    speed->lineEdit()->setFocus();
    QTest::keyClick(speed->lineEdit(), Qt::Key_End);
    QTest::keyClicks(speed->lineEdit(), QStringLiteral("5"));
    p.app.mainWindow().setSpeedLowerBound(7194);
    QTest::keyClick(speed->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(speed->text(), "7192");
    ASSERT_FALSE(speed->lineEdit()->isModified());
    EXPECT_EQ(p.invariants.Check(false), "");
}

TEST(MonkeyInvariants, CatchEachKindOfBrokenState)
{
    const struct {
        const char* what;
        std::function<void(Application&)> breakIt;
        const char* fault;
    } cases[] = {
        {"a non-finite caption",
         [](Application& a) { a.mainWindow().findChild<QLabel*>("machLabel")->setText("-nan"); },
         "caption \"-nan\" of mainWindow.machLabel"},
        {"an infinite caption in the flight window",
         [](Application& a) { a.flightWindow().angleCaption()->setText("inf"); }, "flightWindow.angleCaption"},
        {"the main window hidden", [](Application& a) { a.mainWindow().hide(); }, "the main window is hidden"},
        {"settings shown without blocking the main window",
         [](Application& a) {
             a.settingsWindow().setWindowModality(Qt::NonModal);
             a.settingsWindow().show();
         },
         "the main window takes input while the settings window is open"},
        {"the main window disabled", [](Application& a) { a.mainWindow().setEnabled(false); },
         "the main window is disabled"},
        {"the spare window shown", [](Application& a) { a.spareWindow().show(); }, "the spare window is shown"},
        {"a flight window without its timers",
         [](Application& a) {
             a.mainWindow().showFlightWindow();
             a.flightWindow().sceneTimer().stop();
         },
         "the flight window is open but its timers run and stand"},
        {"timers left running", [](Application& a) { a.flightWindow().particleTimer().start(); },
         "the flight window is closed but its timers run and stand"},
        {"too many particles",
         [](Application& a) {
             a.mainWindow().showFlightWindow();
             a.flight().ParticleCount = 501;
         },
         "ParticleCount is 501"},
        {"particles before the flight window was opened", [](Application& a) { a.flight().ParticleCount = 100; },
         "ParticleCount is 100"},
        {"a wedge angle set past its bound by code",
         [](Application& a) { a.mainWindow().wedgeAngleField()->setText(QStringLiteral("181")); },
         "mainWindow.wedgeAngleField holds 181 outside its bounds 0…180"},
        {"a wedge angle set past its bound by code after the user typed",
         [](Application& a) {
             IntSpinEdit* chi = a.mainWindow().wedgeAngleField();
             chi->lineEdit()->setFocus();
             QTest::keyClicks(chi->lineEdit(), QStringLiteral("5"));
             chi->setText(QStringLiteral("181"));
         },
         "mainWindow.wedgeAngleField holds 181 outside its bounds 0…180"},
        {"a particle count set past its bound by code",
         [](Application& a) { a.settingsWindow().particleCountField()->setText(QStringLiteral("9")); },
         "settingsWindow.particleCountField holds 9 outside its bounds 10…500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramUnderTest p;
        c.breakIt(p.app);
        const std::string fault = p.invariants.Check(false);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << "got: " << fault;
    }
}

// A save that renames a file over a device replaces the device (for the
// superuser, /dev/full); a pipe stands in for it here.
TEST(MonkeyInvariants, CatchADeviceReplacedByAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pipe = QFile::encodeName(dir.filePath("full")).toStdString();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    RecordingErrors errors;
    Application app(",", errors);
    Invariants invariants(app, errors, pipe);
    EXPECT_EQ(invariants.Check(false), "");
    ASSERT_EQ(::unlink(pipe.c_str()), 0);
    QFile file(QString::fromStdString(pipe));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(invariants.Check(true), pipe + " is no longer the device or pipe it was: a save put a file in its place");
}

// A fault of the program that the monkey would click away unread like any
// error box; only what the user can mend may come up there.
TEST(MonkeyInvariants, CatchAnInternalFaultBehindAnyBox)
{
    struct QuietErrors : RecordingErrors {
        void ShowInternalFault(const std::string&) override {}
    };
    QuietErrors errors;
    Application app(",", errors);
    Invariants invariants(app, errors);
    RunGuarded(errors, [] { throw UserError("File not found"); });
    EXPECT_EQ(invariants.Check(false), "") << "a user error";
    RunGuarded(errors, [] { (void)std::optional<int>().value(); });
    for (const bool leaving : {false, true})
        EXPECT_EQ(invariants.Check(leaving), "an internal fault reached its box: bad optional access");
}

TEST(MonkeyInvariants, OnlyCaptionsCountOnceTheProgramIsLeaving)
{
    ProgramUnderTest p;
    p.app.mainWindow().close();
    EXPECT_EQ(p.invariants.Check(true), "");
    p.app.mainWindow().findChild<QLabel*>("maxWedgeAngleLabel")->setText("nan");
    EXPECT_NE(p.invariants.Check(true), "");
}

TEST(MonkeyInvariants, NonFiniteCaptions)
{
    for (const char* text : {"nan", "-nan", "NaN", "inf", "-Inf", "1.#INF", "1.#IND", "∞", "-∞", "Infinity", "M=nan"})
        EXPECT_TRUE(ShowsNonFinite(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "0", "45,6", "1,79769313486232E308", "-2,5E-10", "Invalid floating point operation.",
                             "info", "предел при M → ∞", "Вельтраск", "Настройки", "Полёт индивидуальных частиц"})
        EXPECT_FALSE(ShowsNonFinite(QString::fromUtf8(text))) << text;
}

// Input goes in as the window system sends it, so Qt drops what a modal
// dialog blocks, as it does for a user.
TEST(MonkeyWindowSystem, InputToAWindowBlockedByAModalDialogIsDropped)
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("кнопка"), &window);
    button->setGeometry(10, 10, 100, 30);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    WindowSystem ws;
    ws.Click(window.windowHandle(), QPoint(50, 25), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
    ws.AdvanceClock(1000);
    ws.Click(window.windowHandle(), QPoint(50, 25), Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the click reached a window behind a modal dialog";
    ws.Close(window.windowHandle());
    EXPECT_TRUE(window.isVisible()) << "the close box of a blocked window worked";

    ws.Close(modal.windowHandle());
    EXPECT_FALSE(modal.isVisible());
    ws.AdvanceClock(1000);
    ws.Click(window.windowHandle(), QPoint(50, 25), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

TEST(MonkeyWindowSystem, TypedKeysReachTheFocusedFieldThroughItsFilter)
{
    QWidget window;
    auto* field = new IntSpinEdit(&window);
    field->setGeometry(10, 10, 80, 24);
    field->setMinValue(0);
    field->setMaxValue(100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    WindowSystem ws;
    ws.Activate(window.windowHandle());
    ws.Click(window.windowHandle(), field->lineEdit()->mapTo(&window, field->lineEdit()->rect().center()),
             Qt::LeftButton);
    ASSERT_TRUE(field->lineEdit()->hasFocus());
    ws.Key(window.windowHandle(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    ws.Type(window.windowHandle(), QStringLiteral("-1x2"));
    EXPECT_EQ(field->text(), QStringLiteral("-12")) << "the field refuses the letter";
    ws.Key(window.windowHandle(), Qt::Key_Up, {}, QString());
    EXPECT_EQ(field->value(), 0) << "a step clamps into the bounds";
}

TEST(MonkeyWatchdog, ReportsAStallOnceAndNothingWhileBeating)
{
    std::atomic<int> stalls{0};
    std::string what;
    {
        Watchdog dog([&](const std::string& w, std::chrono::milliseconds, std::chrono::milliseconds) {
            what = w;
            ++stalls;
        });
        dog.Expect(400ms, "the beating loop");
        for (int i = 0; i < 40; ++i) {
            std::this_thread::sleep_for(20ms);
            dog.Beat();
        }
        EXPECT_EQ(stalls, 0);
        dog.Expect(100ms, "the silent loop");
        std::this_thread::sleep_for(600ms);
    }
    EXPECT_EQ(stalls, 1);
    EXPECT_EQ(what, "the silent loop");
}

TEST(MonkeyActionLog, ReportNamesTheSeedTheIndexAndTheLastTwentyActions)
{
    ActionLog log(4242);
    std::uint64_t outer = 0;
    for (int i = 1; i <= 25; ++i) {
        const std::uint64_t index = log.Begin("action " + std::to_string(i));
        if (i == 22)
            outer = index;  // still running: a modal loop opened inside it
        else
            log.End(index);
    }
    const std::string report = log.Report("something broke");
    EXPECT_NE(report.find("something broke"), std::string::npos);
    EXPECT_NE(report.find("seed 4242, action 25"), std::string::npos);
    EXPECT_EQ(report.find("action 5\n"), std::string::npos) << report;
    EXPECT_LT(report.find("#6 action 6"), report.find("#25 action 25")) << report;
    EXPECT_NE(report.find("#22 (running) action 22"), std::string::npos) << report;
    log.End(outer);
    EXPECT_NE(log.Report("").find("#22 action 22"), std::string::npos);
}

TEST(MonkeyScratchFolder, HoldsTheAwkwardNames)
{
    QString path;
    {
        ScratchFolder scratch;
        path = scratch.path();
        const auto has = [](const std::vector<QString>& names, const QString& end) {
            return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.endsWith(end); });
        };
        EXPECT_EQ(QFileInfo(scratch.path() + "/binary.bin").size(), 1 << 20);
        EXPECT_TRUE(QFileInfo(scratch.path() + "/folder.lmb").isDir());
        EXPECT_TRUE(QFileInfo(scratch.path() + "/picture.bmp").isDir());
        EXPECT_FALSE(QFileInfo::exists(scratch.path() + "/missing"));
        EXPECT_TRUE(has(scratch.OpenNames(), "/dev/full"));
        EXPECT_TRUE(has(scratch.SaveNames(), "/dev/full"));
        EXPECT_TRUE(has(scratch.SaveNames(), "defaults.lmb/inside.lmb")) << "beneath a plain file";
        for (const QString& name : scratch.PictureNames())
            EXPECT_TRUE(name.startsWith(scratch.path())) << name.toStdString() << " and its .bmp stay in the folder";
        EXPECT_TRUE(has(scratch.ExportNames(), "/dev/full"));
        // Nothing the monkey names lies outside the folder but /dev/full.
        for (const auto* names :
             {&scratch.OpenNames(), &scratch.SaveNames(), &scratch.ExportNames(), &scratch.PrintNames()})
            for (const QString& name : *names)
                EXPECT_TRUE(name.startsWith(scratch.path() + "/") || name == "/dev/full") << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path)) << "the folder is removed";
}

}  // namespace
}  // namespace lambrika::monkey
