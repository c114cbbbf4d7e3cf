// A parameter file named on the command line: opened after the start-up,
// from the running event loop, exactly as "Открыть" opens it; a missing or
// unreadable file in the error box; a command line the program does not
// understand gives the usage line and a normal start.
#include "app/application.h"
#include "app/command_line.h"

#include "core/errors.h"
#include "ui/dialogs/settings_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace lambrika {
namespace {

auto Fields(const FlowSolution& f)
{
    return std::make_tuple(f.SoundSpeed, f.Gamma, f.PolarScaleX, f.PolarScaleY, f.WedgeAngle, f.ShockAngle, f.PointCx,
                           f.PointCy, f.FreeStreamSpeed, f.BowEndX, f.BowEndY, f.BowRadius, f.ShockDetached);
}

// Everything an open can change: the flow record, the main window's inputs
// and labels, the settings fields, the diagram and the errors reported.
struct ProgramState {
    decltype(Fields(FlowSolution{})) flow;
    int wedge = 0, speed = 0, soundSpeed = 0, gammaTimesTen = 0;
    std::map<QString, std::pair<QString, bool>> labels;
    QImage diagram;
    std::vector<std::string> errors;
};

ProgramState StateOf(Application& app, const RecordingErrors& errors)
{
    ProgramState s;
    s.flow = Fields(app.flow());
    s.wedge = app.mainWindow().wedgeAngleField()->value();
    s.speed = app.mainWindow().speedField()->value();
    s.soundSpeed = app.settingsWindow().soundSpeedField()->value();
    s.gammaTimesTen = app.settingsWindow().gammaField()->value();
    for (const QLabel* label : app.mainWindow().findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            s.labels[label->objectName()] = {label->text(), !label->isHidden()};
    s.diagram = app.mainWindow().diagram().copy();
    s.errors = errors.messages;
    return s;
}

void ExpectSameState(const ProgramState& actual, const ProgramState& expected)
{
    EXPECT_EQ(actual.flow, expected.flow);
    EXPECT_EQ(actual.wedge, expected.wedge);
    EXPECT_EQ(actual.speed, expected.speed);
    EXPECT_EQ(actual.soundSpeed, expected.soundSpeed);
    EXPECT_EQ(actual.gammaTimesTen, expected.gammaTimesTen);
    EXPECT_TRUE(actual.labels == expected.labels) << "a label's caption or visibility differs";
    EXPECT_TRUE(actual.diagram == expected.diagram) << "the diagrams differ";
    EXPECT_EQ(actual.errors, expected.errors);
}

// Runs the event loop until the events queued so far have been handled.
void RunQueuedEvents()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    ASSERT_EQ(QApplication::exec(), 0) << "the event loop did not come back";
}

// A name as the file system spells it, as main's argv holds it.
std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string Joined(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& a : arguments)
        line += (line.empty() ? "" : " ") + a;
    return line;
}

void WriteFile(const QString& path, const char* text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

class CommandLineTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

// The same file through the command line and through the menu, each in a
// freshly started program: every effect is the same, failures and the
// partial effects before them included.
TEST_F(CommandLineTest, FileOpensExactlyAsTheOpenCommandOpensIt)
{
    const struct {
        const char* why;
        const char* text;
    } cases[] = {
        {"another problem", "300\r\n167\r\n1000\r\n35\r\n"},
        {"values the inputs clamp", "340.6\r\n140\r\n300\r\n200\r\n"},
        {"detached shock", "340\r\n140\r\n680\r\n40\r\n"},
        {"Apply stops: gamma reads as 0", "340\r\n"},
        {"malformed second value", "300\r\n1,4\r\n700\r\n30\r\n"},
        {"an a no settings field holds", "1e19\n140\n680\n20\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QString path = dir.filePath("exercise.lmb");
        WriteFile(path, c.text);

        RecordingErrors menuErrors;
        Application byMenu(",", menuErrors);
        MainWindow::FileDialogs dialogs;
        dialogs.ParameterOpen = [path](QWidget*) { return std::optional<QString>(path); };
        byMenu.mainWindow().setFileDialogs(dialogs);
        RunGuarded(menuErrors, [&] { byMenu.mainWindow().openParameters(); });
        const ProgramState expected = StateOf(byMenu, menuErrors);

        RecordingErrors errors;
        Application app(",", errors);
        const ProgramState started = StateOf(app, errors);
        std::ostringstream diagnostics;
        OpenFromCommandLine({"lambrika", Bytes(path)}, app.mainWindow(), errors, diagnostics);
        ExpectSameState(StateOf(app, errors), started);  // nothing before the loop runs
        RunQueuedEvents();

        ExpectSameState(StateOf(app, errors), expected);
        EXPECT_TRUE(expected.flow != started.flow || expected.wedge != started.wedge) << "the file was read";
        EXPECT_EQ(diagnostics.str(), "");
    }
}

TEST_F(CommandLineTest, OpenedFileReachesTheInputsAndTheSettingsWindow)
{
    const QString path = dir.filePath("exercise.lmb");
    WriteFile(path, "300\r\n167\r\n1000\r\n35\r\n");
    RecordingErrors errors;
    Application app(",", errors);
    std::ostringstream diagnostics;
    OpenFromCommandLine({"lambrika", Bytes(path)}, app.mainWindow(), errors, diagnostics);
    RunQueuedEvents();
    EXPECT_EQ(app.flow().SoundSpeed, 300.0);
    EXPECT_DOUBLE_EQ(app.flow().Gamma, 1.67);
    EXPECT_EQ(app.flow().FreeStreamSpeed, 1000);
    EXPECT_EQ(app.mainWindow().wedgeAngleField()->value(), 35);
    EXPECT_EQ(app.settingsWindow().soundSpeedField()->value(), 300);
    EXPECT_EQ(app.settingsWindow().gammaField()->value(), 17);
    EXPECT_EQ(app.mainWindow().findChild<QLabel*>("soundSpeedLabel")->text(), "300")
        << "Apply ran on the opened values";
    EXPECT_TRUE(errors.messages.empty());
}

// A name need not be UTF-8: the file it names is the one opened, not one
// whose name has the replacement character in its place.
TEST_F(CommandLineTest, FileWhoseNameIsNotUtf8Opens)
{
    const std::string path = Bytes(dir.path()) + "/bad\xff.lmb";
    std::ofstream(path, std::ios::binary) << "300\r\n167\r\n1000\r\n35\r\n";
    RecordingErrors errors;
    Application app(",", errors);
    std::ostringstream diagnostics;
    OpenFromCommandLine({"lambrika", path}, app.mainWindow(), errors, diagnostics);
    RunQueuedEvents();
    EXPECT_EQ(errors.messages, std::vector<std::string>());
    EXPECT_EQ(app.flow().SoundSpeed, 300.0);
    EXPECT_EQ(app.flow().FreeStreamSpeed, 1000);
    EXPECT_EQ(app.mainWindow().wedgeAngleField()->value(), 35);
    std::remove(path.c_str());  // QTemporaryDir cannot name it
}

// A file that cannot be read is reported, unlike a missing name from the
// open dialog, and the program stays on its start-up problem.
TEST_F(CommandLineTest, FileThatCannotBeReadIsReportedAndTheDefaultsStay)
{
    RecordingErrors defaultErrors;
    Application fresh(",", defaultErrors);
    const ProgramState defaults = StateOf(fresh, defaultErrors);

    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {dir.filePath("missing.lmb"), "File not found."},
        {dir.path(), "File access denied."},
        {QString(), "File not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        RecordingErrors errors;
        Application app(",", errors);
        std::ostringstream diagnostics;
        OpenFromCommandLine({"lambrika", Bytes(c.path)}, app.mainWindow(), errors, diagnostics);
        RunQueuedEvents();
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(ErrorBoxText(errors.messages[0]), c.message);
        errors.messages.clear();
        ExpectSameState(StateOf(app, errors), defaults);
        EXPECT_TRUE(app.mainWindow().isVisible());
    }
}

// The program's own error box, raised from the running loop over the main
// window, titled with the application title.
TEST_F(CommandLineTest, MissingFileShowsTheStandardErrorBox)
{
    ErrorReporter errors;
    Application app(",", errors);
    std::ostringstream diagnostics;
    OpenFromCommandLine({"lambrika", Bytes(dir.filePath("missing.lmb"))}, app.mainWindow(), errors, diagnostics);

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
        QCoreApplication::exit(0);
    });
    poll.start(20);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    ASSERT_EQ(QApplication::exec(), 0) << "no error box came up";
    EXPECT_EQ(title, QStringLiteral("Вельтраск"));
    EXPECT_EQ(text, QStringLiteral("File not found."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(app.mainWindow().isVisible());
    EXPECT_EQ(app.mainWindow().wedgeAngleField()->value(), 20);
}

// The program started with a hostile file, the other windows not made yet:
// the file is read, the standard error box comes up once, the other windows
// are made meanwhile, and the program stands exactly as after "Открыть" of
// the same file: on the start-up problem where the file's numbers fit no
// field (they stay in the flow record), with the values read before a
// failing line otherwise. A missing name, which the open dialog never
// returns, is reported here.
TEST_F(CommandLineTest, HostileFileGivesOneErrorBoxAndTheDefaults)
{
    const struct {
        const char* why;
        const char* text;  // nullptr: no such file; "" with `folder`: a directory
        bool folder;
        const char* box;  // nullptr: the box of "Открыть"
    } cases[] = {
        {"an a no settings field holds", "1e19\n140\n680\n20\n", false, nullptr},
        {"a gamma far beyond its bound", "340\n1e300\n680\n20\n", false, nullptr},
        {"a V1 far beyond its bound", "340\n140\n1e300\n20\n", false, nullptr},
        {"garbage", "Ламбрика\r\nnan\r\ninf\r\n1e99999\r\n", false, nullptr},
        {"an empty file", "", false, nullptr},
        {"a missing file", nullptr, false, "File not found."},
        {"a directory", "", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QString path = dir.filePath(c.folder ? "folder.lmb" : c.text ? "hostile.lmb" : "missing.lmb");
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else if (c.text) {
            WriteFile(path, c.text);
        }

        RecordingErrors none;
        RecordingErrors menuErrors;
        Application byMenu(",", menuErrors);
        MainWindow::FileDialogs dialogs;
        dialogs.ParameterOpen = [path](QWidget*) { return std::optional<QString>(path); };
        byMenu.mainWindow().setFileDialogs(dialogs);
        RunGuarded(menuErrors, [&] { byMenu.mainWindow().openParameters(); });
        std::vector<std::string> expectedBoxes;
        for (const std::string& m : menuErrors.messages)
            expectedBoxes.push_back(ErrorBoxText(m));
        if (c.box)
            expectedBoxes = {c.box};
        ProgramState expected = StateOf(byMenu, none);

        ErrorReporter errors;
        Application app(",", errors);
        std::ostringstream diagnostics;
        OpenFromCommandLine({"lambrika", Bytes(path)}, app.mainWindow(), errors, diagnostics);
        std::vector<std::string> boxes;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                box->accept();
                // Time for a second box, should one follow.
                QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
            }
        });
        poll.start(20);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(10000);
        ASSERT_EQ(QApplication::exec(), 0) << "no error box came up";
        EXPECT_EQ(boxes, expectedBoxes);
        EXPECT_EQ(errors.internalFaults(), 0);
        ExpectSameState(StateOf(app, none), expected);
        if (c.folder) {
            ASSERT_TRUE(QDir(path).removeRecursively());
        }
    }
}

TEST_F(CommandLineTest, ArgumentsAfterQtsOwn)
{
    // A file of the current folder named like an option is still a file.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    WriteFile(dir.filePath("-odd.lmb"), "340\r\n140\r\n680\r\n20\r\n");

    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> file;
        bool malformed;
    } cases[] = {
        {{"lambrika"}, std::nullopt, false},
        {{"lambrika", "a.lmb"}, std::string("a.lmb"), false},
        {{"lambrika", "/tmp/урок 1.lmb"}, std::string("/tmp/урок 1.lmb"), false},
        {{"lambrika", "a.lmb", "b.lmb"}, std::nullopt, true},
        {{"lambrika", "--help"}, std::nullopt, true},
        {{"lambrika", "-x", "a.lmb"}, std::nullopt, true},
        {{"lambrika", "a.lmb", "--verbose"}, std::nullopt, true},
        {{"lambrika", "-"}, std::nullopt, true},
        {{"lambrika", "-odd.lmb"}, std::string("-odd.lmb"), false},
        {{"lambrika", "--", "-other.lmb"}, std::string("-other.lmb"), false},
        {{"lambrika", "--", "a.lmb", "b.lmb"}, std::nullopt, true},
        {{"lambrika", "--"}, std::nullopt, false},
        {{"lambrika", "--", "-"}, std::string("-"), false},
        {{"lambrika", "--", "--"}, std::string("--"), false},
        {{"lambrika", "-odd.lmb", "b.lmb"}, std::nullopt, true},
        {{"lambrika", "-odd.lmb", "--", "b.lmb"}, std::nullopt, true},
        {{"lambrika", "--file=a.lmb"}, std::nullopt, true},
        {{"lambrika", "-xyz"}, std::nullopt, true},
        {{"lambrika", "-", "a.lmb"}, std::nullopt, true},
        {{"lambrika", "bad\xff.lmb"}, std::string("bad\xff.lmb"), false},
        {{"lambrika", "--", "-\xfe\xff"}, std::string("-\xfe\xff"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.ParameterFile, c.file);
        EXPECT_EQ(line.Malformed, c.malformed);
    }
    ASSERT_TRUE(QDir::setCurrent(previous));
}

// A command line the program does not understand prints one usage line and
// opens nothing, even where it names a file.
TEST_F(CommandLineTest, MalformedCommandLinePrintsTheUsageLineAndStartsNormally)
{
    const QString path = dir.filePath("exercise.lmb");
    WriteFile(path, "300\r\n167\r\n1000\r\n35\r\n");
    RecordingErrors defaultErrors;
    Application fresh(",", defaultErrors);
    const ProgramState defaults = StateOf(fresh, defaultErrors);

    const std::vector<std::string> lines[] = {{"lambrika", Bytes(path), Bytes(path)},
                                              {"lambrika", "--open", Bytes(path)}};
    for (const std::vector<std::string>& arguments : lines) {
        SCOPED_TRACE(Joined(arguments));
        RecordingErrors errors;
        Application app(",", errors);
        std::ostringstream diagnostics;
        OpenFromCommandLine(arguments, app.mainWindow(), errors, diagnostics);
        RunQueuedEvents();
        EXPECT_EQ(diagnostics.str(), "Использование: lambrika [ФАЙЛ.lmb]\n");
        ExpectSameState(StateOf(app, errors), defaults);
    }
}

// The installed program itself: Qt takes its own options, ours follow. A
// second file gives the usage line on stderr and the program keeps running.
TEST(ProgramCommandLine, UsageLineFromTheRealStartUp)
{
    const struct {
        QStringList arguments;
        bool usage;
    } cases[] = {
        {{"-platform", "offscreen", "a.lmb", "b.lmb"}, true},
        {{"-platform", "offscreen", "-unknown"}, true},
        {{"-platform", "offscreen"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess program;
        program.start(QStringLiteral(LAMBRIKA_PROGRAM_PATH), c.arguments);
        ASSERT_TRUE(program.waitForStarted());
        QByteArray err;
        // The usage line comes at start-up, possibly in pieces (stderr is
        // unbuffered); without one, the program is given time to pass that point.
        QElapsedTimer waited;
        waited.start();
        while (!err.contains("Использование: lambrika [ФАЙЛ.lmb]\n") && waited.elapsed() < (c.usage ? 30000 : 3000)) {
            program.waitForReadyRead(100);
            err += program.readAllStandardError();
        }
        EXPECT_EQ(program.state(), QProcess::Running) << "the program started normally and runs on";
        if (c.usage)
            EXPECT_TRUE(err.contains("Использование: lambrika [ФАЙЛ.lmb]\n")) << err.toStdString();
        else
            EXPECT_FALSE(err.contains("Использование")) << err.toStdString();
        program.kill();
        program.waitForFinished();
    }
}

}  // namespace
}  // namespace lambrika
