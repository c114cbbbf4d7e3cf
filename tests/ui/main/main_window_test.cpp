// The main window on the offscreen platform: start-up state, the inputs'
// steps after activation, the Mach number on a click, Apply's errors, the
// result column's visibility and the file commands.
#include "ui/main/main_window.h"

#include "core/errors.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/svg_picture.h"
#include "tests/support/recording_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace lambrika {
namespace {

// Each test gets a fresh window in its start-up state, built on the fixture's own flow, flight,
// errors and activation. These are declared before main so that they exist when the window is
// constructed and outlive it. Tests change flow directly to provoke failures, drive the window
// through its fields, buttons and actions, and read results from the captions, the diagram and
// errors.messages.
class MainWindowTest : public ::testing::Test {
protected:
    FlowSolution flow;
    FlightState flight;
    RecordingErrors errors;
    WindowActivation activation;
    std::unique_ptr<MainWindow> main = std::make_unique<MainWindow>(flow, flight, errors, activation, ",");
    IntSpinEdit soundSpeed, gammaTimesTen, particles;

    // The result of findChild is used directly, so label has to be the object name of an existing
    // QLabel.
    QString Caption(const char* label) const { return main->findChild<QLabel*>(label)->text(); }
    // isHidden asks for the widget's own hidden state, so the answer does not depend on whether
    // its parents are on the screen.
    bool Shown(const char* name) const { return !main->findChild<QWidget*>(name)->isHidden(); }

    // Calls apply() itself, not the button. Tests that expect an error click the button instead,
    // so that the failure ends up in errors.messages.
    void Apply(int chi)
    {
        main->wedgeAngleField()->setValue(chi);
        main->apply();
    }

    // Wires stand-in settings fields, as the settings window provides them.
    void WithSettingsFields()
    {
        soundSpeed.setValue(340);
        // The field holds ten times gamma, so 14 stands for 1.4. The lower limit has to be 0
        // because one parameter file below leaves gamma at 0 and the field must show that.
        gammaTimesTen.setMinValue(0);
        gammaTimesTen.setMaxValue(100);
        gammaTimesTen.setValue(14);
        SecondaryWindows w;
        w.SoundSpeedField = &soundSpeed;
        w.GammaField = &gammaTimesTen;
        main->setSecondaryWindows(w);
    }

    // Gives all the file dialogs the same answer, which stays in force until the next call. An
    // empty optional means the user cancelled. The name is captured by value, since the dialogs
    // are asked after this function has returned.
    void AnswerDialogs(const std::optional<QString>& name)
    {
        auto ask = [name](QWidget*) { return name; };
        main->setFileDialogs({ask, ask, ask, ask, ask});
    }
};

TEST_F(MainWindowTest, StartsOnTheDefaultSolution)
{
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), "Ламбрика");
    EXPECT_EQ(main->centralWidget()->size(), QSize(862, 511));
    EXPECT_EQ(main->speedField()->value(), 680);
    EXPECT_EQ(main->wedgeAngleField()->value(), 20);
    // The speed input over the speed of sound: 680 / 340 = 2.
    EXPECT_EQ(Caption("machLabel"), "2");
    EXPECT_EQ(Caption("speedRatioLabel"), "0,719");
    // This ratio runs the opposite way to those of pressure and temperature: by the gas law 1.413
    // / 2.955 = 0.478, the density before the shock over the density behind it.
    EXPECT_EQ(Caption("densityRatioLabel"), "0,478");
    EXPECT_EQ(Caption("pressureRatioLabel"), "2,955");
    EXPECT_EQ(Caption("temperatureRatioLabel"), "1,413");
    EXPECT_EQ(Caption("soundSpeedLabel"), "340");
    EXPECT_EQ(Caption("gammaLabel"), "1,4");
    EXPECT_EQ(Caption("maxWedgeAngleLabel"), "45,6");
    EXPECT_EQ(flow.PointCx, 460);
    EXPECT_EQ(main->diagram().size(), QSize(609, 449));
    EXPECT_EQ(main->diagram().pixel(423, 301), qRgb(255, 0, 0)) << "the red pixel of point C";
    EXPECT_EQ(main->diagram().pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MainWindowTest, ActivationSetsTheStepsOfTheInputs)
{
    IntSpinEdit* v1 = main->speedField();
    // One step equals the speed of sound, so it moves the Mach number by one: 680 to 1020 is Mach
    // 2 to Mach 3.
    EXPECT_EQ(v1->increment(), 340);
    v1->stepDown();
    EXPECT_EQ(v1->value(), 365) << "clamped to the lower limit, not 340";
    // Back to 680 first, because a step up from the clamped 365 would give 705.
    v1->setValue(680);
    v1->stepUp();
    EXPECT_EQ(v1->value(), 1020);
    v1->stepUp();
    EXPECT_EQ(v1->value(), 1360);

    IntSpinEdit* chi = main->wedgeAngleField();
    chi->setValue(1);
    chi->stepDown();
    EXPECT_EQ(chi->value(), 0);
}

TEST_F(MainWindowTest, ClickOnTheSpeedInputShowsItsMachNumberOnly)
{
    const QImage before = main->diagram().copy();
    // Typed but not applied: the click alone works out 1000 / 340 = 2.941, while flow keeps the
    // 680 of the last Apply.
    main->speedField()->setText("1000");
    // The click goes to the inner line edit, the child widget that receives the mouse in the text
    // area.
    QTest::mouseClick(main->speedField()->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(Caption("machLabel"), "2,941");
    EXPECT_EQ(Caption("speedRatioLabel"), "0,719");
    EXPECT_EQ(flow.FreeStreamSpeed, 680);
    EXPECT_EQ(main->diagram(), before);

    // The input now holds 1340, which would be Mach 3.941, yet the caption waits for a click or an
    // Apply.
    main->speedField()->stepUp();
    EXPECT_EQ(Caption("machLabel"), "2,941") << "stepping does not touch the Mach number";
}

TEST_F(MainWindowTest, ApplyWithoutSpeedOfSoundReportsDivisionByZero)
{
    const QImage before = main->diagram().copy();
    // The window works on this same flow object, so the next Apply divides by the zero set here.
    flow.SoundSpeed = 0.0;
    QTest::mouseClick(main->findChild<QPushButton*>("applyButton"), Qt::LeftButton);
    ASSERT_EQ(errors.messages.size(), 1u);
    // ErrorBoxText gives the wording shown to the user, with a closing full stop that the recorded
    // message does not have.
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "Floating point division by zero.");
    // The division fails before any result is stored or drawn, so the caption, the picture and
    // point C all remain those of the start-up solution.
    EXPECT_EQ(Caption("machLabel"), "2");
    EXPECT_EQ(main->diagram(), before);
    EXPECT_EQ(flow.PointCx, 460);

    QTest::mouseClick(main->speedField()->lineEdit(), Qt::LeftButton);
    // The list was not cleared after the first failure, so a second report makes two.
    EXPECT_EQ(errors.messages.size(), 2u) << "the click on the speed input divides by zero too";
    EXPECT_EQ(Caption("machLabel"), "2");
}

TEST_F(MainWindowTest, ResultColumnVisibility)
{
    const char* ratios[] = {"densityRatioLabel",     "pressureRatioLabel",     "speedRatioLabel",
                            "temperatureRatioLabel", "densityRatioPicture",    "pressureRatioPicture",
                            "speedRatioPicture",     "temperatureRatioPicture"};
    Apply(30);  // detached: labels and pictures hidden
    for (const char* name : ratios)
        EXPECT_FALSE(Shown(name)) << name;
    Apply(0);  // no solution: labels hidden, pictures keep their state
    for (const char* name : ratios)
        EXPECT_FALSE(Shown(name)) << name;
    // Both applies so far left everything hidden, which cannot show whether Apply(0) touches the
    // pictures. Showing one by hand does: it stays visible, while its label stays hidden.
    main->findChild<QWidget*>("densityRatioPicture")->show();
    Apply(0);
    EXPECT_TRUE(Shown("densityRatioPicture"));
    EXPECT_FALSE(Shown("densityRatioLabel"));
    Apply(20);
    for (const char* name : ratios)
        EXPECT_TRUE(Shown(name)) << name;
    // These captions describe the inputs and the gas, not the flow behind the shock, so they do
    // not belong to the group that is hidden.
    for (const char* name : {"machLabel", "maxWedgeAngleLabel", "soundSpeedLabel", "gammaLabel"})
        EXPECT_TRUE(Shown(name)) << name;
}

TEST_F(MainWindowTest, BitmapNameGetsBmpAppended)
{
    QTemporaryDir dir;
    const struct {
        QString typed, written;
    } cases[] = {
        {"diagram", "diagram.bmp"},
        {"diagram.bmp", "diagram.bmp.bmp"},
    };
    // The extension is added even to a name that already ends in it, unlike the PNG and SVG
    // commands, which leave such a name alone.
    for (const auto& c : cases) {
        AnswerDialogs(dir.filePath(c.typed));
        main->saveBitmap();
        QImage written(dir.filePath(c.written));
        EXPECT_EQ(written.size(), QSize(609, 449)) << c.written.toStdString();
        // The red pixel of point C shows that the file holds the start-up diagram and not just an
        // image of the right size.
        EXPECT_EQ(written.pixel(423, 301), qRgb(255, 0, 0));
    }
    AnswerDialogs(std::nullopt);
    // The listing is taken before the cancelled save, so any file that save created would make the
    // two differ.
    const auto before = QDir(dir.path()).entryList(QDir::Files);
    main->saveBitmap();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
}

TEST_F(MainWindowTest, SaveMenuOffersPngAndSvgAfterTheBitmap)
{
    QStringList names, texts;
    for (QAction* a : main->findChild<QMenu*>("saveMenu")->actions()) {
        names << a->objectName();
        texts << a->text();
    }
    // List equality goes by position, so this checks the order of the menu as well as its
    // contents.
    EXPECT_EQ(names, (QStringList{"saveParametersAction", "saveBitmapAction", "savePngAction", "saveSvgAction"}));
    EXPECT_EQ(texts, (QStringList{"файл lmb", "файл bmp", "файл png", "файл svg"}));
}

// The menu items, as a user's choice reaches them: the extension added to
// a name typed without one, the pictures of the diagram, nothing written
// when the dialog is cancelled.
TEST_F(MainWindowTest, PngAndSvgNamesGetTheirExtensionOnlyWhenTheyHaveNone)
{
    QTemporaryDir dir;
    // A dot in a folder's name must not count as an extension: in.folder/plain still has to become
    // in.folder/plain.png.
    ASSERT_TRUE(QDir(dir.path()).mkdir("in.folder"));
    const struct {
        const char* item;
        QString typed, written;
    } cases[] = {
        {"savePngAction", "diagram", "diagram.png"},
        {"savePngAction", "typed.png", "typed.png"},
        {"savePngAction", "other.jpg", "other.jpg"},
        {"savePngAction", "in.folder/plain", "in.folder/plain.png"},
        {"saveSvgAction", "diagram", "diagram.svg"},
        {"saveSvgAction", "typed.svg", "typed.svg"},
        {"saveSvgAction", "in.folder/plain", "in.folder/plain.svg"},
    };
    for (const auto& c : cases) {
        AnswerDialogs(dir.filePath(c.typed));
        main->findChild<QAction*>(c.item)->trigger();
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(c.written))) << c.written.toStdString();
        // The last four characters of the expected name are its extension, so for diagram.png this
        // looks for diagram.png.png, the sign of an extension added twice.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(c.written + c.written.right(4)))) << c.written.toStdString();
    }
    EXPECT_TRUE(errors.messages.empty());
    // No Apply has run since the save, so the file must match the current diagram exactly. The
    // format is converted because equality compares it too.
    EXPECT_EQ(QImage(dir.filePath("diagram.png"), "PNG").convertToFormat(QImage::Format_RGB32), main->diagram());
    QFile svg(dir.filePath("diagram.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // The SVG holds shapes and text, not pixels, so it is rendered at the bitmap's size and judged
    // by picture distance instead of equality.
    EXPECT_EQ(test_support::PictureDistance(main->diagram(), test_support::RenderSvg(svg.readAll(), QSize(609, 449))),
              0);

    AnswerDialogs(std::nullopt);
    const auto before = QDir(dir.path()).entryList(QDir::Files);
    for (const char* item : {"savePngAction", "saveSvgAction"})
        main->findChild<QAction*>(item)->trigger();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MainWindowTest, UnwritablePictureFileIsReportedWithItsFullName)
{
    // The folder does not exist and the name has no extension, so the messages also prove that the
    // extension is added before the file is created. The actions report the failure themselves,
    // without RunGuarded around them.
    AnswerDialogs(QStringLiteral("/nonexistent-folder/d"));
    for (const char* item : {"savePngAction", "saveSvgAction"})
        main->findChild<QAction*>(item)->trigger();
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"Cannot create file /nonexistent-folder/d.png",
                                                         "Cannot create file /nonexistent-folder/d.svg"}));
}

// The SVG shows what the bitmap shows: after an Apply that stopped before
// drawing, the picture before it; after one that stopped part-way, what it
// drew until then.
TEST_F(MainWindowTest, SvgShowsTheBitmapsPictureAfterFailedApplies)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("d");
    AnswerDialogs(name);
    // Saves under the extensionless name, which adds .svg, and reads the file back. Each call
    // replaces the file of the call before.
    const auto saved = [&] {
        main->saveSvg();
        QFile file(name + ".svg");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const auto captions = [](const QByteArray& svg) {
        QStringList texts;
        for (const test_support::SvgElement& e : test_support::ReadSvgElements(svg))
            if (e.name == QLatin1String("text"))
                texts << e.text;
        return texts;
    };
    // The order matters. Zero fails at the division, before drawing, and leaves the start-up
    // picture. 1e20 gives a Mach number of 680 / 1e20 = 6.8e-18, gets past that division and fails
    // only after the old picture has been replaced.
    for (double a : {0.0, 1e20}) {
        SCOPED_TRACE(a);
        flow.SoundSpeed = a;
        QTest::mouseClick(main->findChild<QPushButton*>("applyButton"), Qt::LeftButton);
        ASSERT_EQ(errors.messages.size(), 1u);
        errors.messages.clear();
        const QByteArray svg = saved();
        EXPECT_EQ(test_support::PictureDistance(main->diagram(), test_support::RenderSvg(svg, QSize(609, 449))), 0);
        // This caption belongs to the start-up picture, so it must be present after the first
        // failure and gone after the second.
        EXPECT_EQ(captions(svg).contains("53 град"), a == 0.0)
            << "the earlier picture stays only when nothing was drawn";
    }
}

TEST_F(MainWindowTest, SavedParameterFileHoldsTheLastApply)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("start.lmb");
    AnswerDialogs(name);
    main->speedField()->setValue(1000);  // typed, not applied: not saved
    main->saveParameters();
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One number to a line, each ended by CR LF: the speed of sound, gamma times 100 (1.4 gives
    // 140), the free-stream speed and the wedge angle.
    EXPECT_EQ(file.readAll(), QByteArray("340\r\n140\r\n680\r\n20\r\n"));
}

TEST_F(MainWindowTest, FailedSaveLeavesTheEarlierFileIntact)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("kept.lmb");
    {
        // The inner block closes the file, so its contents are on the disk before the save runs.
        QFile earlier(name);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier contents");
    }
    // A file-size limit below the file's size makes the write fail.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process. Ignoring it makes the oversized write return an error
    // instead, so it has to be ignored before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    // Only the soft limit changes, since a lowered hard limit could not be raised again without
    // privileges. The file needs 19 bytes, so 5 is too few.
    tiny.rlim_cur = 5;
    setrlimit(RLIMIT_FSIZE, &tiny);
    AnswerDialogs(name);
    QTest::qWait(0);
    RunGuarded(errors, [this] { main->saveParameters(); });
    // The limit is lifted before the signal's handler is restored and before any check: a failed
    // ASSERT leaves the test at once, and the limit would go on applying to the whole process.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "Disk full.");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("earlier contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.lmb"}) << "no temporary file left";
}

TEST_F(MainWindowTest, SaveErrorsShowTheTextOfTheirCode)
{
    QTemporaryDir dir;
    // Three ways to fail: /dev/full can be opened but refuses every write for lack of space, the
    // second name lies in a folder that does not exist, and the third is itself a folder.
    const struct {
        QString name;
        const char* shown;
    } cases[] = {
        {QStringLiteral("/dev/full"), "Disk full."},
        {dir.filePath("no-such-folder/p.lmb"), "Invalid filename."},  // not "File not found."
        {dir.path(), "File access denied."},
    };
    for (const auto& c : cases) {
        errors.messages.clear();
        AnswerDialogs(c.name);
        RunGuarded(errors, [this] { main->saveParameters(); });
        ASSERT_EQ(errors.messages.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(ErrorBoxText(errors.messages[0]), c.shown) << c.name.toStdString();
    }
}

// Opening a parameter file: the inputs, the settings fields and Apply.
TEST_F(MainWindowTest, OpenedFileSetsInputsSettingsAndApplies)
{
    // Opening a file also writes to the settings fields, so they are wired before the first one is
    // read.
    WithSettingsFields();
    QTemporaryDir dir;
    // Blank lines and leading spaces are skipped, and numbers missing at the end of the file read
    // as 0. flow keeps the exact value while the fields round it: 340.6 shows as 341, and 137 is
    // gamma 1.37, shown as 14. The inputs clamp to their limits: a wedge angle of 200 becomes 180
    // and a speed of 300 becomes 365.
    const struct {
        const char* text;
        double a, gamma;
        int v1Input, wedgeInput, soundSpeedShows, gammaShows;
        const char* error;
    } cases[] = {
        {"340\r\n140\r\n680\r\n20\r\n", 340, 1.4, 680, 20, 340, 14, ""},
        {"\r\n  340\r\n\r\n 140\r\n680\r\n\r\n   45\r\n", 340, 1.4, 680, 45, 340, 14, ""},
        {"340\r\n137\r\n680\r\n20\r\n", 340, 1.37, 680, 20, 340, 14, ""},
        {"340.6\r\n140\r\n680\r\n20\r\n", 340.6, 1.4, 680, 20, 341, 14, ""},
        {"340\r\n140\r\n680\r\n200\r\n", 340, 1.4, 680, 180, 340, 14, ""},
        {"340\r\n140\r\n680\r\n20.5\r\n", 340, 1.4, 680, 20, 340, 14, ""},
        {"340\r\n140\r\n300\r\n20\r\n", 340, 1.4, 365, 20, 340, 14, ""},
        {"340\r\n", 340, 0.0, 365, 0, 340, 0, "Floating point division by zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        errors.messages.clear();
        const QString name = dir.filePath("p.lmb");
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        AnswerDialogs(name);
        RunGuarded(errors, [this] { main->openParameters(); });
        EXPECT_EQ(flow.SoundSpeed, c.a);
        EXPECT_DOUBLE_EQ(flow.Gamma, c.gamma);
        EXPECT_EQ(main->speedField()->value(), c.v1Input);
        EXPECT_EQ(main->wedgeAngleField()->value(), c.wedgeInput);
        EXPECT_EQ(flow.FreeStreamSpeed, c.v1Input) << "Apply takes V1 from the clamped input";
        EXPECT_EQ(soundSpeed.value(), c.soundSpeedShows);
        EXPECT_EQ(gammaTimesTen.value(), c.gammaShows);
        if (*c.error) {
            ASSERT_EQ(errors.messages.size(), 1u);
            // The recorded message is compared as it is, so it has no closing full stop here.
            EXPECT_EQ(errors.messages[0], c.error);
        } else {
            EXPECT_TRUE(errors.messages.empty());
        }
        // The last row leaves gamma at 0, a divisor in Apply, so the usual value is put back.
        flow.Gamma = 1.4;
    }
}

// A read that fails keeps what came before the failing line; the window
// then shows a and gamma as they stand, which is what the next Apply uses.
TEST_F(MainWindowTest, FailedOpenShowsTheValuesItLeaves)
{
    WithSettingsFields();
    QTemporaryDir dir;
    const struct {
        // A QByteArray with an explicit length of 10 keeps the zero bytes, at which a plain C
        // string would end. Its literal is split after \x7f because the E that follows is a
        // hexadecimal digit and would join the escape.
        QByteArray text;
        // The failing number itself is stored as far as it was read: 1,4 stops at the comma and
        // leaves 1, not yet divided by 100, so the field shows 10, and abc leaves 0. Values after
        // it are untouched, so gamma stays 1.4 when the first line fails.
        double a, gamma;
        const char *aShows, *gammaShows;
        int aField, gammaField;
    } cases[] = {
        {QByteArray("300\r\n1,4\r\n700\r\n30\r\n"), 300, 1, "300", "1", 300, 10},
        {QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         0, 1.4, "0", "1,4", 0, 14},
        {QByteArray("abc\r\n"), 0, 1.4, "0", "1,4", 0, 14},
        {QByteArray("340.6\r\n137\r\nfast\r\n20\r\n"), 340.6, 1.37, "341", "1,4", 341, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Each row starts from a good solution, because the previous row left its own values in
        // flow, possibly a zero speed of sound that this Apply would divide by.
        flow.SoundSpeed = 340;
        flow.Gamma = 1.4;
        main->apply();
        errors.messages.clear();
        const QString name = dir.filePath("bad.lmb");
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        AnswerDialogs(name);
        RunGuarded(errors, [this] { main->openParameters(); });
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(ErrorBoxText(errors.messages[0]), "Invalid numeric input.");
        EXPECT_EQ(flow.SoundSpeed, c.a) << "the values before the failing line stay";
        EXPECT_DOUBLE_EQ(flow.Gamma, c.gamma);
        EXPECT_EQ(Caption("soundSpeedLabel"), c.aShows);
        EXPECT_EQ(Caption("gammaLabel"), c.gammaShows);
        EXPECT_EQ(soundSpeed.value(), c.aField);
        EXPECT_EQ(gammaTimesTen.value(), c.gammaField);
        EXPECT_EQ(main->wedgeAngleField()->value(), 20) << "the inputs are not reached";
        // An Apply with the 300 of the first row would have shown 680 / 300 = 2.267.
        EXPECT_EQ(Caption("machLabel"), "2") << "Apply does not run";
    }

    errors.messages.clear();
    AnswerDialogs(dir.filePath("missing.lmb"));
    RunGuarded(errors, [this] { main->openParameters(); });
    EXPECT_TRUE(errors.messages.empty()) << "a name that does not exist is ignored";
}

TEST_F(MainWindowTest, PrintsTheClientAreaOnALandscapePageWithoutTheButton)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // Output goes to a PDF file, so the test needs no real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("window.pdf"));
    main->setPrinter(&printer);
    main->print();
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // The size is only a rough sign that something was drawn on the page; the contents are not
    // compared.
    EXPECT_GT(QFileInfo(dir.filePath("window.pdf")).size(), 1000);
    EXPECT_FALSE(main->findChild<QPushButton*>("applyButton")->isHidden()) << "the button is back after printing";
}

TEST_F(MainWindowTest, PrintingWithoutADefaultPrinterReportsIt)
{
    // With a default printer the call would not fail and could send a real page to it.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    RunGuarded(errors, [this] { main->print(); });
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "There is no default printer currently selected.");
    // The button must be in place after a failed print as well as after a successful one.
    EXPECT_FALSE(main->findChild<QPushButton*>("applyButton")->isHidden());
}

}  // namespace
}  // namespace lambrika
