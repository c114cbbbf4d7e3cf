// The main window on the offscreen platform: start-up state, the inputs'
// steps after activation, the Mach number on a click, Apply's errors, the
// result column's visibility and the file commands.
#include "ui/main/main_window.h"

#include "core/errors.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/svg_picture.h"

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

struct RecordingErrors : ErrorReporter {
    std::vector<std::string> messages;
    void Report(const std::string& message) override { messages.push_back(message); }
};

class MainWindowTest : public ::testing::Test {
protected:
    FlowSolution flow;
    FlightState flight;
    RecordingErrors errors;
    WindowActivation activation;
    std::unique_ptr<TMain> main = std::make_unique<TMain>(flow, flight, errors, activation, ",");
    IntSpinEdit cc1, cG1, particles;

    QString Caption(const char* label) const { return main->findChild<QLabel*>(label)->text(); }
    bool Shown(const char* name) const { return !main->findChild<QWidget*>(name)->isHidden(); }

    void Apply(int chi)
    {
        main->wedgeInput()->setValue(chi);
        main->Button2Click();
    }

    // Wires stand-in settings fields, as the settings window provides them.
    void WithSettingsFields()
    {
        cc1.setValue(340);
        cG1.setMinValue(0);
        cG1.setMaxValue(100);
        cG1.setValue(14);
        SecondaryWindows w;
        w.SoundSpeedField = &cc1;
        w.GammaField = &cG1;
        main->SetSecondaryWindows(w);
    }

    void AnswerDialogs(std::optional<QString> name)
    {
        auto ask = [name](QWidget*) { return name; };
        main->SetFileDialogs({ask, ask, ask, ask, ask});
    }
};

TEST_F(MainWindowTest, StartsOnTheDefaultSolution)
{
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), "Ламбрика");
    EXPECT_EQ(main->centralWidget()->size(), QSize(862, 511));
    EXPECT_EQ(main->speedInput()->value(), 680);
    EXPECT_EQ(main->wedgeInput()->value(), 20);
    EXPECT_EQ(Caption("Label6"), "2");
    EXPECT_EQ(Caption("Label8"), "0,719");
    EXPECT_EQ(Caption("Label1"), "0,478");
    EXPECT_EQ(Caption("Label2"), "2,955");
    EXPECT_EQ(Caption("Label11"), "1,413");
    EXPECT_EQ(Caption("Label12"), "340");
    EXPECT_EQ(Caption("Label13"), "1,4");
    EXPECT_EQ(Caption("Label3"), "45,6");
    EXPECT_EQ(flow.PointCx, 460);
    EXPECT_EQ(main->diagram().size(), QSize(609, 449));
    EXPECT_EQ(main->diagram().pixel(423, 301), qRgb(255, 0, 0)) << "the red pixel of point C";
    EXPECT_EQ(main->diagram().pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MainWindowTest, ActivationSetsTheStepsOfTheInputs)
{
    IntSpinEdit* v1 = main->speedInput();
    EXPECT_EQ(v1->increment(), 340);
    v1->stepDown();
    EXPECT_EQ(v1->value(), 365) << "clamped to the lower limit, not 340";
    v1->setValue(680);
    v1->stepUp();
    EXPECT_EQ(v1->value(), 1020);
    v1->stepUp();
    EXPECT_EQ(v1->value(), 1360);

    IntSpinEdit* chi = main->wedgeInput();
    chi->setValue(1);
    chi->stepDown();
    EXPECT_EQ(chi->value(), 0);
}

TEST_F(MainWindowTest, ClickOnTheSpeedInputShowsItsMachNumberOnly)
{
    const QImage before = main->diagram().copy();
    main->speedInput()->setText("1000");
    QTest::mouseClick(main->speedInput()->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(Caption("Label6"), "2,941");
    EXPECT_EQ(Caption("Label8"), "0,719");
    EXPECT_EQ(flow.FreeStreamSpeed, 680);
    EXPECT_EQ(main->diagram(), before);

    main->speedInput()->stepUp();
    EXPECT_EQ(Caption("Label6"), "2,941") << "stepping does not touch the Mach number";
}

TEST_F(MainWindowTest, ApplyWithoutSpeedOfSoundReportsDivisionByZero)
{
    const QImage before = main->diagram().copy();
    flow.SoundSpeed = 0.0;
    QTest::mouseClick(main->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "Floating point division by zero.");
    EXPECT_EQ(Caption("Label6"), "2");
    EXPECT_EQ(main->diagram(), before);
    EXPECT_EQ(flow.PointCx, 460);

    QTest::mouseClick(main->speedInput()->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(errors.messages.size(), 2u) << "the click on the speed input divides by zero too";
    EXPECT_EQ(Caption("Label6"), "2");
}

TEST_F(MainWindowTest, ResultColumnVisibility)
{
    const char* ratios[] = {"Label1", "Label2", "Label8", "Label11", "Image2", "Image3", "Image4", "Image5"};
    Apply(30);  // detached: labels and pictures hidden
    for (const char* name : ratios)
        EXPECT_FALSE(Shown(name)) << name;
    Apply(0);  // no solution: labels hidden, pictures keep their state
    for (const char* name : ratios)
        EXPECT_FALSE(Shown(name)) << name;
    main->findChild<QWidget*>("Image2")->show();
    Apply(0);
    EXPECT_TRUE(Shown("Image2"));
    EXPECT_FALSE(Shown("Label1"));
    Apply(20);
    for (const char* name : ratios)
        EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"Label6", "Label3", "Label12", "Label13"})
        EXPECT_TRUE(Shown(name)) << name;
}

TEST_F(MainWindowTest, BitmapNameGetsBmpAppended)
{
    QTemporaryDir dir;
    const struct { QString typed, written; } cases[] = {
        {"diagram", "diagram.bmp"},
        {"diagram.bmp", "diagram.bmp.bmp"},
    };
    for (const auto& c : cases) {
        AnswerDialogs(dir.filePath(c.typed));
        main->bmp1Click();
        QImage written(dir.filePath(c.written));
        EXPECT_EQ(written.size(), QSize(609, 449)) << c.written.toStdString();
        EXPECT_EQ(written.pixel(423, 301), qRgb(255, 0, 0));
    }
    AnswerDialogs(std::nullopt);
    const auto before = QDir(dir.path()).entryList(QDir::Files);
    main->bmp1Click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
}

TEST_F(MainWindowTest, SaveMenuOffersPngAndSvgAfterTheBitmap)
{
    QStringList names, texts;
    for (QAction* a : main->findChild<QMenu*>("C1")->actions()) {
        names << a->objectName();
        texts << a->text();
    }
    EXPECT_EQ(names, (QStringList{"lmb1", "bmp1", "png1", "svg1"}));
    EXPECT_EQ(texts, (QStringList{"файл lmb", "файл bmp", "файл png", "файл svg"}));
}

// The menu items, as a user's choice reaches them: the suffix appended to
// whatever name was typed, the pictures of the diagram, nothing written
// when the dialog is cancelled.
TEST_F(MainWindowTest, PngAndSvgNamesGetTheirSuffixesAppended)
{
    QTemporaryDir dir;
    const struct { const char* item; QString typed, written; } cases[] = {
        {"png1", "diagram", "diagram.png"},
        {"png1", "diagram.png", "diagram.png.png"},
        {"svg1", "diagram", "diagram.svg"},
        {"svg1", "diagram.svg", "diagram.svg.svg"},
    };
    for (const auto& c : cases) {
        AnswerDialogs(dir.filePath(c.typed));
        main->findChild<QAction*>(c.item)->trigger();
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(c.written))) << c.written.toStdString();
    }
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(QImage(dir.filePath("diagram.png"), "PNG").convertToFormat(QImage::Format_RGB32), main->diagram());
    QFile svg(dir.filePath("diagram.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(test_support::PictureDistance(main->diagram(), test_support::RenderSvg(svg.readAll(), QSize(609, 449))), 0);

    AnswerDialogs(std::nullopt);
    const auto before = QDir(dir.path()).entryList(QDir::Files);
    for (const char* item : {"png1", "svg1"})
        main->findChild<QAction*>(item)->trigger();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MainWindowTest, UnwritablePictureFileIsReportedWithItsFullName)
{
    AnswerDialogs(QStringLiteral("/nonexistent-folder/d"));
    for (const char* item : {"png1", "svg1"})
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
    const auto saved = [&] {
        main->svg1Click();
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
    for (double a : {0.0, 1e20}) {
        SCOPED_TRACE(a);
        flow.SoundSpeed = a;
        QTest::mouseClick(main->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        ASSERT_EQ(errors.messages.size(), 1u);
        errors.messages.clear();
        const QByteArray svg = saved();
        EXPECT_EQ(test_support::PictureDistance(main->diagram(), test_support::RenderSvg(svg, QSize(609, 449))), 0);
        EXPECT_EQ(captions(svg).contains("53 град"), a == 0.0) << "the earlier picture stays only when nothing was drawn";
    }
}

TEST_F(MainWindowTest, SavedParameterFileHoldsTheLastApply)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("start.lmb");
    AnswerDialogs(name);
    main->speedInput()->setValue(1000);  // typed, not applied: not saved
    main->lmb1Click();
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("340\r\n140\r\n680\r\n20\r\n"));
}

TEST_F(MainWindowTest, FailedSaveLeavesTheEarlierFileIntact)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("kept.lmb");
    {
        QFile earlier(name);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier contents");
    }
    // A file-size limit below the file's size makes the write fail.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    tiny.rlim_cur = 5;
    setrlimit(RLIMIT_FSIZE, &tiny);
    AnswerDialogs(name);
    QTest::qWait(0);
    RunGuarded(errors, [this] { main->lmb1Click(); });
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
    const struct { QString name; const char* shown; } cases[] = {
        {QStringLiteral("/dev/full"), "Disk full."},
        {dir.filePath("no-such-folder/p.lmb"), "Invalid filename."},  // not "File not found."
        {dir.path(), "File access denied."},
    };
    for (const auto& c : cases) {
        errors.messages.clear();
        AnswerDialogs(c.name);
        RunGuarded(errors, [this] { main->lmb1Click(); });
        ASSERT_EQ(errors.messages.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(ErrorBoxText(errors.messages[0]), c.shown) << c.name.toStdString();
    }
}

// Opening a parameter file: the inputs, the settings fields and Apply.
TEST_F(MainWindowTest, OpenedFileSetsInputsSettingsAndApplies)
{
    WithSettingsFields();
    QTemporaryDir dir;
    const struct {
        const char* text;
        double a, gamma;
        int v1Input, wedgeInput, cc1Shows, cG1Shows;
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
        RunGuarded(errors, [this] { main->N6Click(); });
        EXPECT_EQ(flow.SoundSpeed, c.a);
        EXPECT_DOUBLE_EQ(flow.Gamma, c.gamma);
        EXPECT_EQ(main->speedInput()->value(), c.v1Input);
        EXPECT_EQ(main->wedgeInput()->value(), c.wedgeInput);
        EXPECT_EQ(flow.FreeStreamSpeed, c.v1Input) << "Apply takes V1 from the clamped input";
        EXPECT_EQ(cc1.value(), c.cc1Shows);
        EXPECT_EQ(cG1.value(), c.cG1Shows);
        if (*c.error) {
            ASSERT_EQ(errors.messages.size(), 1u);
            EXPECT_EQ(errors.messages[0], c.error);
        } else {
            EXPECT_TRUE(errors.messages.empty());
        }
        flow.Gamma = 1.4;
    }
}

TEST_F(MainWindowTest, MalformedValueStopsTheOpenWhereItFails)
{
    WithSettingsFields();
    QTemporaryDir dir;
    const QString name = dir.filePath("bad.lmb");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("300\r\n1,4\r\n700\r\n30\r\n");
    file.close();
    AnswerDialogs(name);
    RunGuarded(errors, [this] { main->N6Click(); });
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "Invalid numeric input.");
    EXPECT_EQ(flow.SoundSpeed, 300.0) << "the value before the failing line stays";
    EXPECT_EQ(cc1.value(), 340) << "the settings fields are not reached";
    EXPECT_EQ(main->wedgeInput()->value(), 20);
    EXPECT_EQ(Caption("Label12"), "340") << "Apply does not run";

    errors.messages.clear();
    AnswerDialogs(dir.filePath("missing.lmb"));
    RunGuarded(errors, [this] { main->N6Click(); });
    EXPECT_TRUE(errors.messages.empty()) << "a name that does not exist is ignored";
}

TEST_F(MainWindowTest, PrintsTheClientAreaOnALandscapePageWithoutTheButton)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("window.pdf"));
    main->SetPrinter(&printer);
    main->N4Click();
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_GT(QFileInfo(dir.filePath("window.pdf")).size(), 1000);
    EXPECT_FALSE(main->findChild<QPushButton*>("Button2")->isHidden()) << "the button is back after printing";
}

TEST_F(MainWindowTest, PrintingWithoutADefaultPrinterReportsIt)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    RunGuarded(errors, [this] { main->N4Click(); });
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "There is no default printer currently selected.");
    EXPECT_FALSE(main->findChild<QPushButton*>("Button2")->isHidden());
}

}  // namespace
}  // namespace lambrika
