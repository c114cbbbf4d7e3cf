// The monkey's own parts: the invariants catch each kind of broken state and
// let the program's deliberate behaviour pass, the window system delivers
// input as Qt filters it for a user, the watchdog sees a stall, and the
// fault report names the seed and the last actions; the newer actions
// (text of every kind in every window, a restart with a file, the real file
// dialogs) run and are logged.
#include "app/application.h"
#include "app/capability_windows.h"
#include "core/errors.h"
#include "tests/monkey/action_log.h"
#include "tests/monkey/describe.h"
#include "tests/monkey/invariants.h"
#include "io/file_access.h"
#include "tests/monkey/scratch_folder.h"
#include "tests/monkey/session.h"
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
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace lambrika::monkey {
namespace {

using namespace std::chrono_literals;

// The members are built in the order they stand: errors first, since app takes it, and invariants
// last, since it takes both. They are destroyed in reverse, so what a member was built from
// outlives it.
struct ProgramUnderTest {
    RecordingErrors errors;
    Application app{",", errors};
    Invariants invariants{app, errors};
};

TEST(MonkeyInvariants, HoldAfterStartUpAndAcrossTheWindowsHandOffs)
{
    ProgramUnderTest p;
    // Check gives back an empty string when all holds and the text of the fault otherwise. Its
    // argument says whether the program is on its way out, which relaxes some of the rules.
    EXPECT_EQ(p.invariants.Check(false), "");
    p.app.mainWindow().showSettingsWindow();
    EXPECT_EQ(p.invariants.Check(false), "") << "settings open, main window blocked";
    p.app.settingsWindow().okClicked();
    p.app.mainWindow().showFlightWindow();
    p.app.mainWindow().showPictureWindow();
    EXPECT_EQ(p.invariants.Check(false), "");
    // Closing the flight window leaves a particle count behind, which must pass here. The same
    // kind of count in a program whose flight window was never opened is a fault, as the table of
    // broken states below shows.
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
    // With the whole text selected, the typed 999 replaces the start-up angle instead of being
    // added to its digits.
    chi->lineEdit()->selectAll();
    QTest::keyClicks(chi->lineEdit(), QStringLiteral("999"));
    // This makes sure the state under test is really there: 999 lies far beyond the upper bound of
    // 180. Had the field clamped while typing, the check below would prove nothing.
    ASSERT_EQ(chi->value(), 999);
    EXPECT_EQ(p.invariants.Check(false), "");

    // The new lower bound of 715 lies above the 680 on show. The field must keep 680, and the
    // invariant must not take that for a value out of range.
    p.app.mainWindow().setSpeedLowerBound(715);
    ASSERT_EQ(p.app.mainWindow().speedField()->value(), 680);
    EXPECT_EQ(p.invariants.Check(false), "");
    // Raising the lower bound to 1000000 makes it equal to the upper one. The field then has no
    // range at all, so even 5000000 has to pass.
    p.app.mainWindow().setSpeedLowerBound(1000000);
    p.app.mainWindow().speedField()->setValue(5000000);
    EXPECT_EQ(p.invariants.Check(false), "") << "equal bounds are no bounds";

    // An undo brings back the text from before the typing, now below a bound
    // raised in between; it is the user's text and the modified flag is clear.
    IntSpinEdit* speed = p.app.mainWindow().speedField();
    // The numbers are chosen so that only the undo goes below the bound: 7192 is above 355, typing
    // makes it 71925, which is above 7194 too, and Ctrl+Z returns to 7192, two below the bound now
    // in force.
    p.app.mainWindow().setSpeedLowerBound(355);
    speed->setValue(7192);
    speed->lineEdit()->setFocus();
    // End drops any selection and puts the cursor behind the last digit, so that the 5 is appended
    // to 7192 and does not replace it.
    QTest::keyClick(speed->lineEdit(), Qt::Key_End);
    QTest::keyClicks(speed->lineEdit(), QStringLiteral("5"));
    p.app.mainWindow().setSpeedLowerBound(7194);
    QTest::keyClick(speed->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(speed->text(), "7192");
    // Once the undo has taken back all typing, Qt calls the line edit unmodified. The invariant
    // therefore cannot go by that flag alone to tell the user's text from a value set by code.
    ASSERT_FALSE(speed->lineEdit()->isModified());
    EXPECT_EQ(p.invariants.Check(false), "");
}

// Each row damages one thing in a fresh program and names a piece of the message that must come
// back. A new invariant needs a row here, or nothing shows that it can fail.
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
             // The modality has to be changed before the window is shown, because Qt does not
             // apply a change to a visible window until it is hidden and shown again.
             a.settingsWindow().setWindowModality(Qt::NonModal);
             a.settingsWindow().show();
         },
         "the main window takes input while the settings window is open"},
        {"the main window disabled", [](Application& a) { a.mainWindow().setEnabled(false); },
         "the main window is disabled"},
        {"the spare window shown", [](Application& a) { a.spareWindow().show(); }, "the spare window is shown"},
        {"a flight window without its timers",
         [](Application& a) {
             // Opening the window starts both timers, and stopping one leaves them at odds. The
             // message gives the particle timer first and the scene timer second, so "run and
             // stand" fits this row and the next one, where only the particle timer is started.
             a.mainWindow().showFlightWindow();
             a.flightWindow().sceneTimer().stop();
         },
         "the flight window is open but its timers run and stand"},
        {"timers left running", [](Application& a) { a.flightWindow().particleTimer().start(); },
         "the flight window is closed but its timers run and stand"},
        {"too many particles",
         [](Application& a) {
             // The window is opened first so that a count above zero is allowed as such. Only the
             // limit of 500 is then broken, by one.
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
             // The field has seen real typing before code puts 181 into it. Leniency towards typed
             // text must end as soon as code sets the value, or this fault would hide behind the
             // earlier key press.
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
        // The program is built inside the loop, so the damage of one row cannot reach the next.
        ProgramUnderTest p;
        c.breakIt(p.app);
        const std::string fault = p.invariants.Check(false);
        // Only a part of the message is compared, so its wording around that part may change. An
        // empty answer, meaning nothing was caught, does not contain the part and fails the row.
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
    // The invariants are built while the pipe still exists, because they compare what stands at
    // that path later with what stood there at the start.
    Invariants invariants(app, errors, pipe);
    EXPECT_EQ(invariants.Check(false), "");
    // The pipe must go before the file is opened. Opening an existing pipe for writing would wait
    // for a reader and would not put a plain file in its place.
    ASSERT_EQ(::unlink(pipe.c_str()), 0);
    QFile file(QString::fromStdString(pipe));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The replaced device is reported even with the program leaving, since a save may be the last
    // thing it did.
    EXPECT_EQ(invariants.Check(true), pipe + " is no longer the device or pipe it was: a save put a file in its place");
}

// A fault of the program that the monkey would click away unread like any
// error box; only what the user can mend may come up there.
TEST(MonkeyInvariants, CatchAnInternalFaultBehindAnyBox)
{
    // The box for internal faults does nothing here, as if it had been clicked away unread. The
    // invariant has to know of the fault all the same.
    struct QuietErrors : RecordingErrors {
        void ShowInternalFault(const std::string&) override {}
    };
    QuietErrors errors;
    Application app(",", errors);
    Invariants invariants(app, errors);
    RunGuarded(errors, [] { throw UserError("File not found"); });
    EXPECT_EQ(invariants.Check(false), "") << "a user error";
    // Asking an empty optional for its value throws std::bad_optional_access, which is no
    // UserError, so the guard treats it as a fault of the program. Its text is what the message
    // below ends with.
    RunGuarded(errors, [] { (void)std::optional<int>().value(); });
    // Both calls look at the same fault: a check does not use it up, and leaving does not excuse
    // it.
    for (const bool leaving : {false, true})
        EXPECT_EQ(invariants.Check(leaving), "an internal fault reached its box: bad optional access");
}

// A save that failed midway must take its "name.XXXXXX" away again.
TEST(MonkeyInvariants, CatchATemporaryFileLeftBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The nested folder is there so that the second half can show that the search goes below the
    // top folder.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("deep/er")));
    ProgramUnderTest p;
    p.invariants.WatchForLeftovers(dir.path());
    // Near misses that must pass. "notes.txt.Ab12Cd" has the same six-character ending as the file
    // caught below, so that ending alone must not count as a leftover. Each unnamed QFile creates
    // an empty file and closes it at the end of the statement.
    for (const char* kept : {"picture.png", "typed", "worksheet.pdf.old", "notes.txt.Ab12Cd"})
        QFile(dir.filePath(kept)).open(QIODevice::WriteOnly);
    EXPECT_EQ(p.invariants.Check(false), "");
    QFile(dir.filePath("deep/er/picture.svg.Ab12Cd")).open(QIODevice::WriteOnly);
    // The message must give the path beneath the watched folder, so that the save that left the
    // file can be found.
    EXPECT_NE(p.invariants.Check(true).find("deep/er/picture.svg.Ab12Cd behind"), std::string::npos);
}

TEST(MonkeyInvariants, OnlyCaptionsCountOnceTheProgramIsLeaving)
{
    ProgramUnderTest p;
    // Closing hides the main window, which Check(false) would report as a fault. Check(true) has
    // to accept it, yet still read the captions, as the "nan" set below shows.
    p.app.mainWindow().close();
    EXPECT_EQ(p.invariants.Check(true), "");
    p.app.mainWindow().findChild<QLabel*>("maxWedgeAngleLabel")->setText("nan");
    EXPECT_NE(p.invariants.Check(true), "");
}

TEST(MonkeyInvariants, NonFiniteCaptions)
{
    // Spellings from different runtimes, in either case and with a sign. "M=nan" shows that the
    // word also counts when it follows an equals sign within a longer caption.
    for (const char* text : {"nan", "-nan", "NaN", "inf", "-Inf", "1.#INF", "1.#IND", "∞", "-∞", "Infinity", "M=nan"})
        EXPECT_TRUE(ShowsNonFinite(QString::fromUtf8(text))) << text;
    // Text that only resembles them: "info" begins with "inf", the largest double is still finite,
    // and an infinity sign inside a sentence is prose and not a value.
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
    // The button covers x from 10 to 109 and y from 10 to 39, so the point (50, 25) used for the
    // clicks lies well inside it.
    button->setGeometry(10, 10, 100, 30);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    // The window system is handed windowHandle(), which is null until the native window exists, so
    // the window must be on show first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    WindowSystem ws;
    ws.Click(window.windowHandle(), QPoint(50, 25), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
    // The clock is moved on before another click at the same spot, so that the two are not taken
    // together as a double click.
    ws.AdvanceClock(1000);
    ws.Click(window.windowHandle(), QPoint(50, 25), Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the click reached a window behind a modal dialog";
    ws.Close(window.windowHandle());
    EXPECT_TRUE(window.isVisible()) << "the close box of a blocked window worked";

    ws.Close(modal.windowHandle());
    EXPECT_FALSE(modal.isVisible());
    ws.AdvanceClock(1000);
    // The same click arrives again once the dialog is gone. This proves that the dialog held it
    // back before, and not a wrong position or a dead button.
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
    // The field's centre is in the line edit's own coordinates, while the click is given in those
    // of the window, hence mapTo. The click also gives the field the focus that the keys below
    // depend on.
    ws.Click(window.windowHandle(), field->lineEdit()->mapTo(&window, field->lineEdit()->rect().center()),
             Qt::LeftButton);
    ASSERT_TRUE(field->lineEdit()->hasFocus());
    // Ctrl+A carries the control character 0x01 as its text, as a real keyboard event does. It
    // selects what is there, so the typing that follows starts from nothing.
    ws.Key(window.windowHandle(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    // The "x" is dropped on its way in, while the minus sign stays although the minimum is 0. The
    // range is not applied during typing, so "-12" stands until the step below.
    ws.Type(window.windowHandle(), QStringLiteral("-1x2"));
    EXPECT_EQ(field->text(), QStringLiteral("-12")) << "the field refuses the letter";
    // A step up from -12 still ends below the minimum, so the field shows 0.
    ws.Key(window.windowHandle(), Qt::Key_Up, {}, QString());
    EXPECT_EQ(field->value(), 0) << "a step clamps into the bounds";
}

TEST(MonkeyWatchdog, ReportsAStallOnceAndNothingWhileBeating)
{
    // The stall is reported while this thread sleeps, so the callback runs on another one and the
    // counter has to be atomic.
    std::atomic<int> stalls{0};
    std::string what;
    {
        // The name is a plain string without a lock. It is read only after the block has ended and
        // the dog is gone.
        Watchdog dog([&](const std::string& w, std::chrono::milliseconds, std::chrono::milliseconds) {
            what = w;
            ++stalls;
        });
        dog.Expect(400ms, "the beating loop");
        // Forty rounds of 20 ms take at least 800 ms, twice the limit, while each silence is about
        // a twentieth of it. Only the beats can keep the count at zero.
        for (int i = 0; i < 40; ++i) {
            std::this_thread::sleep_for(20ms);
            dog.Beat();
        }
        EXPECT_EQ(stalls, 0);
        // A new Expect replaces both the limit and the name. The 600 ms of silence after it are
        // six times the limit and must still give a single report.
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
        // Action 22 is left open while 23 to 25 begin and end, as happens when an action opens a
        // modal loop in which others run.
        if (i == 22)
            outer = index;  // still running: a modal loop opened inside it
        else
            log.End(index);
    }
    const std::string report = log.Report("something broke");
    EXPECT_NE(report.find("something broke"), std::string::npos);
    EXPECT_NE(report.find("seed 4242, action 25"), std::string::npos);
    // Of 25 actions the last twenty are 6 to 25, so number 5 is the newest one that must be gone.
    EXPECT_EQ(report.find("action 5\n"), std::string::npos) << report;
    // The oldest action comes first. Were #6 missing, find would give npos, the largest value
    // there is, and the comparison would fail as well.
    EXPECT_LT(report.find("#6 action 6"), report.find("#25 action 25")) << report;
    EXPECT_NE(report.find("#22 (running) action 22"), std::string::npos) << report;
    // End goes by the index, not by the latest action, so an outer action may end after those
    // begun inside it. The mark "(running)" then disappears.
    log.End(outer);
    EXPECT_NE(log.Report("").find("#22 action 22"), std::string::npos);
}

TEST(MonkeyScratchFolder, HoldsTheAwkwardNames)
{
    // The path is kept outside the block so that it can be looked up after the folder's destructor
    // has run.
    QString path;
    {
        ScratchFolder scratch;
        path = scratch.path();
        // Names are compared by their end, because the folder's own path has a random part.
        const auto has = [](const std::vector<QString>& names, const QString& end) {
            return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.endsWith(end); });
        };
        EXPECT_EQ(QFileInfo(scratch.path() + "/binary.bin").size(), 1 << 20);
        EXPECT_TRUE(QFileInfo(scratch.path() + "/folder.lmb").isDir());
        EXPECT_TRUE(QFileInfo(scratch.path() + "/picture.bmp").isDir());
        // No such folder may exist, since the names beneath it stand for saves and opens that have
        // to fail.
        EXPECT_FALSE(QFileInfo::exists(scratch.path() + "/missing"));
        EXPECT_TRUE(has(scratch.OpenNames(), "/dev/full"));
        EXPECT_TRUE(has(scratch.SaveNames(), "/dev/full"));
        EXPECT_TRUE(has(scratch.SaveNames(), "defaults.lmb/inside.lmb")) << "beneath a plain file";
        // /dev/full is not allowed among the picture names: with ".bmp" added it would be a new
        // file in /dev, outside the folder.
        for (const QString& name : scratch.PictureNames())
            EXPECT_TRUE(name.startsWith(scratch.path())) << name.toStdString() << " and its .bmp stay in the folder";
        EXPECT_TRUE(has(scratch.ExportNames(), "/dev/full"));
        // Nothing the monkey names lies outside the folder but /dev/full.
        for (const auto* names :
             {&scratch.OpenNames(), &scratch.SaveNames(), &scratch.ExportNames(), &scratch.PrintNames()})
            for (const QString& name : *names)
                EXPECT_TRUE(name.startsWith(scratch.path() + "/") || name == "/dev/full") << name.toStdString();
    }
    // The folder holds a read-only directory with a file in it. Its destructor must make that
    // directory writable again first, or an ordinary user could not remove the file.
    EXPECT_FALSE(QFileInfo::exists(path)) << "the folder is removed";
}

// Where the superuser may mount one: a parameter file still fits, a picture
// runs out of room halfway, and the failed save keeps the earlier file.
TEST(MonkeyScratchFolder, FullFolderRunsOutOfRoomHalfwayThroughAPicture)
{
    ScratchFolder scratch(true);
    if (scratch.fullPath().isEmpty())
        GTEST_SKIP() << "no small file system can be mounted here";
    const std::string params = QFile::encodeName(scratch.fullPath() + "/params.lmb").toStdString();
    // These 19 bytes fit. The 64 KiB written next over the same name do not, and the failure must
    // come as a UserError, the kind shown to the user.
    ASSERT_NO_THROW(ReplaceFileContents(params, "340\r\n140\r\n680\r\n20\r\n"));
    EXPECT_THROW(ReplaceFileContents(params, std::string(64 * 1024, 'x')), UserError);
    QFile kept(QString::fromStdString(params));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "340\r\n140\r\n680\r\n20\r\n");
    // The listing is exact: the ballast that fills the file system and the parameter file. A
    // temporary file left by the failed save would be a third name.
    EXPECT_EQ(QDir(scratch.fullPath()).entryList(QDir::Files), QStringList({"ballast", "params.lmb"}));
}

// A session around a program of the tests' own, acting only when told to.
struct SessionUnderTest {
    // A fixed seed makes every run of a test take the same choices, and ~seed gives the second
    // dice a different sequence. The deadline of an hour keeps time from ending a session. Unlike
    // the handler in the monkey's main, the one for faults here marks the test as failed and
    // returns.
    explicit SessionUnderTest(bool realFileDialogs, std::uint64_t seed = 7)
        : log(seed),
          run{Dice(seed),
              Dice(~seed),
              log,
              scratch,
              watchdog,
              std::chrono::steady_clock::now() + std::chrono::hours(1),
              [](const std::string& fault) { ADD_FAILURE() << fault; },
              {},
              {}},
          session(app, errors, run, realFileDialogs)
    {
    }
    // The last action logged, without its index.
    std::string LastAction() const
    {
        const std::string report = log.Report("");
        // The marker is four characters long: a line break, two spaces and "#". From "#25 type
        // ..." the first cut leaves "25 type ..." and the second, at the first space, "type ...".
        // The line break at the end stays, so comparisons have to include it.
        const std::string last = report.substr(report.rfind("\n  #") + 4);
        return last.substr(last.find(' ') + 1);
    }

    // The order matters: run is built from log, scratch and watchdog, and session from app, errors
    // and run. The members are initialised as declared here, whatever order the constructor lists
    // them in.
    RecordingErrors errors;
    Application app{",", errors};
    ActionLog log;
    ScratchFolder scratch;
    Watchdog watchdog{[](const std::string&, std::chrono::milliseconds, std::chrono::milliseconds) {}};
    Run run;
    Session session;
};

// Typed and pasted text reaches the edit lines of every window, those of
// the capability windows among them, found with no list of fields.
TEST(MonkeySession, TextOfEveryKindGoesIntoEveryWindowsFields)
{
    SessionUnderTest t(false);
    // The capability windows are put on show first, so that their fields are there to be typed
    // into.
    for (std::size_t i = 0; i < CapabilityWindows().size(); ++i)
        t.app.capabilityWindow(i).show();
    // The captures are the verb, the text, the window and the field. Typed text may contain line
    // breaks, so the dot must match them too, and the greedy middle part makes the last " into "
    // the dividing one.
    const QRegularExpression into(R"(^(type|paste) (.*) into ([A-Za-z]+)\.([A-Za-z]+)\n$)",
                                  QRegularExpression::DotMatchesEverythingOption);
    std::set<std::string> kinds, fields;
    // Even rounds type and odd ones paste, 75 of each.
    for (int i = 0; i < 150; ++i) {
        const bool paste = i % 2 == 1;
        ASSERT_TRUE(t.session.Perform(paste ? Session::Action::PasteText : Session::Action::TypeText));
        const std::string last = t.LastAction();
        const QRegularExpressionMatch m = into.match(QString::fromStdString(last));
        ASSERT_TRUE(m.hasMatch()) << last;
        EXPECT_EQ(m.captured(1), paste ? "paste" : "type");
        fields.insert(Text(m.captured(3) + "." + m.captured(4)));
        // The order of the tests decides the kind: the beginning "set code" goes first, then
        // "times" for long text, then the clipboard, and whatever is left is "other".
        const std::string what = Text(m.captured(2));
        kinds.insert(what.find("set code") == 0                    ? "set code"
                     : what.find("times") != std::string::npos     ? "long"
                     : what.find("clipboard") != std::string::npos ? "clipboard"
                                                                   : "other");
    }
    // These fields are samples from several windows. The set holds each name once however often it
    // was hit, so a count of 1 means at least one hit in the 150 rounds.
    for (const char* field : {"mainWindow.speedField", "airfoilWindow.incidenceField", "variantsWindow.checkCodeField",
                              "variantsWindow.gammaField", "variantsWindow.headerField", "coneWindow.coneAngleField"})
        EXPECT_EQ(fields.count(field), 1u) << field;
    EXPECT_EQ(kinds, (std::set<std::string>{"set code", "long", "clipboard", "other"}));
}

TEST(MonkeySession, RestartNamesAFileOfTheCommandLineOrNone)
{
    SessionUnderTest t(false);
    // Perform answers false when the action did not take place, so the restart is tried until it
    // does.
    while (!t.session.Perform(Session::Action::Restart)) {
    }
    EXPECT_TRUE(t.session.restarting());
    const QString file = t.session.restartFile();
    const std::vector<QString>& names = t.scratch.CommandLineNames();
    // An empty name is a valid result and means a restart without a file on the command line.
    EXPECT_TRUE(file.isEmpty() || std::find(names.begin(), names.end(), file) != names.end()) << Text(file);
    EXPECT_EQ(t.LastAction(),
              file.isEmpty() ? "restart the program\n" : "restart the program with \"" + Text(file) + "\"\n");
}

// The program's own dialog, answered as a user answers it: a typed name
// gets the dialog's suffix, an existing file brings the overwrite question,
// and whatever the dialog is taken to, it stays in the scratch folder.
TEST(MonkeySession, RealFileDialogsAreAnsweredAndStayInTheScratchFolder)
{
    SessionUnderTest t(true);
    const AskFileName ask = StandardFileDialog(QFileDialog::AcceptSave, "Рисунок PNG (*.png);;Рисунок SVG (*.svg)",
                                               "png", FileReplacement::Ask);
    std::set<std::string> answers;
    std::vector<QString> chosen;
    bool leftRoot = false;
    // Each answer is due even while the one before waits in a box it
    // opened (the overwrite question), as the monkey's steps are.
    bool done = false;
    // The answers come from a timer because ask blocks in the dialog's own event loop. The lambda
    // is held in a std::function so that it can pass itself to the next timer.
    std::function<void()> answer = [&] {
        if (done)
            return;
        // The next answer is scheduled before Perform is called. Perform may not return until the
        // overwrite question is settled, and with the timer set after it nobody would answer that
        // question.
        QTimer::singleShot(20, answer);
        // When a message box is in front, the cast gives null and the attempt to leave the folder
        // waits for a later round.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog && !leftRoot) {
            leftRoot = true;
            // Once in the test the dialog is sent to the root of the file system, as a user could
            // do, and must be back in the scratch folder at once.
            dialog->setDirectory(QDir::rootPath());
            EXPECT_EQ(dialog->directory().absolutePath(), t.scratch.path()) << "the dialog left the scratch folder";
        }
        if (t.session.Perform(Session::Action::AnswerModal))
            for (const char* kind : {"answer QFileDialog", "answer message box"})
                if (t.LastAction().rfind(kind, 0) == 0)
                    answers.insert(kind);
    };
    QTimer::singleShot(20, answer);
    // An empty result means that the dialog was cancelled. Dialogs are opened until both kinds of
    // box were answered and a name was chosen, but no more than 40 times, so a missing kind fails
    // below instead of going on without end.
    for (int i = 0; i < 40 && (answers.size() < 2 || chosen.empty()); ++i)
        if (const std::optional<QString> name = ask(&t.app.mainWindow()))
            chosen.push_back(*name);
    done = true;
    EXPECT_EQ(answers, (std::set<std::string>{"answer QFileDialog", "answer message box"}));
    ASSERT_FALSE(chosen.empty());
    for (const QString& name : chosen) {
        EXPECT_TRUE(name.startsWith(t.scratch.path() + "/")) << Text(name);
        // A name typed without a suffix, such as "typed", must come back with the dialog's default
        // one, as "typed.png".
        EXPECT_FALSE(QFileInfo(name).suffix().isEmpty()) << Text(name) << ": the default suffix";
    }
}

}  // namespace
}  // namespace lambrika::monkey
