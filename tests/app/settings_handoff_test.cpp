// The settings window between the main window's "Настройки" and its
// closing: the main window taking no input meanwhile, a and gamma taken
// over, Apply, the V1 input's new lower bound, and an Apply that fails.
#include "app/application.h"

#include "core/errors.h"
#include "ui/dialogs/settings_window.h"
#include "ui/main/main_window.h"
#include "ui/shell/window_frames.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lambrika {
namespace {

class SettingsHandOffTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};
    SettingsWindow& settingsWindow = app.settingsWindow();
    MainWindow& main = app.mainWindow();

    QPushButton* Ok() const { return settingsWindow.findChild<QPushButton*>("okButton"); }
    QString Caption(const char* label) const { return main.findChild<QLabel*>(label)->text(); }

    // Opens the settings window and gives it the keyboard, as the window
    // system does for a window just shown.
    void OpenSettings()
    {
        main.showSettingsWindow();
        QApplication::setActiveWindow(&settingsWindow);
        ASSERT_TRUE(settingsWindow.isActiveWindow());
    }

    // Types into a field that has the keyboard focus, as the user would.
    static void TypeInto(IntSpinEdit* field, const QString& text)
    {
        field->lineEdit()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(field->lineEdit()->hasFocus());
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), text);
        ASSERT_EQ(field->text(), text);
    }
};

// Input reaches the main window as the window system delivers it: through
// its native window, where a modal window holds it back.
void ClickApply(MainWindow& main)
{
    auto* apply = main.findChild<QPushButton*>("applyButton");
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, apply->mapTo(&main, apply->rect().center()));
}

TEST_F(SettingsHandOffTest, OpeningBlocksTheMainWindowWithoutGreyingIt)
{
    const QImage before = main.centralWidget()->grab().toImage();
    main.showSettingsWindow();
    EXPECT_TRUE(settingsWindow.isVisible());
    EXPECT_TRUE(settingsWindow.isEnabled());
    EXPECT_EQ(settingsWindow.parentWidget(), &main) << "owned by the main window: kept above it";
    EXPECT_EQ(settingsWindow.windowModality(), Qt::WindowModal);
    EXPECT_EQ(settingsWindow.soundSpeedField()->value(), 340);
    EXPECT_EQ(settingsWindow.gammaField()->value(), 14);
    EXPECT_EQ(settingsWindow.particleCountField()->value(), 100);

    EXPECT_TRUE(BlockedByModal(main));
    EXPECT_EQ(main.centralWidget()->grab().toImage(), before) << "the labels and pictures keep their look";
    main.wedgeAngleField()->setValue(10);
    ClickApply(main);
    EXPECT_DOUBLE_EQ(app.flow().WedgeAngle, 20 * M_PI / 180) << "the click does not reach the main window";
    EXPECT_FALSE(main.close()) << "nor does its close box";
    EXPECT_TRUE(main.isVisible());

    // Activated by the window system on a click, the main window passes the
    // keyboard on to the settings window.
    QApplication::setActiveWindow(&main);
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(&main, &activated);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &settingsWindow);

    settingsWindow.okClicked();
    EXPECT_FALSE(BlockedByModal(main));
    main.wedgeAngleField()->setValue(30);
    ClickApply(main);
    EXPECT_DOUBLE_EQ(app.flow().WedgeAngle, 30 * M_PI / 180) << "input reaches it again";
}

// The OK button has the focus when the window opens; Enter presses it, as
// Space does.
TEST_F(SettingsHandOffTest, EnterPressesTheFocusedOkButton)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        OpenSettings();
        settingsWindow.show();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), Ok()) << "first in the tab order";
        QTest::keyClick(Ok(), key);
        QApplication::processEvents();
        EXPECT_TRUE(settingsWindow.isHidden()) << "key " << key;
        EXPECT_FALSE(BlockedByModal(main));
    }
}

TEST_F(SettingsHandOffTest, ClosingUnchangedRunsApplyAndRaisesTheSpeedBound)
{
    main.showSettingsWindow();
    main.speedField()->setValue(1020);  // typed while the settings were open: Apply takes it
    settingsWindow.okClicked();
    EXPECT_FALSE(BlockedByModal(main));
    EXPECT_TRUE(settingsWindow.isHidden());
    EXPECT_TRUE(settingsWindow.isEnabled()) << "hidden again, enabled";
    EXPECT_EQ(app.flow().FreeStreamSpeed, 1020) << "Apply ran";
    EXPECT_EQ(Caption("machLabel"), "3");
    EXPECT_EQ(main.speedField()->minValue(), 355);
    EXPECT_EQ(app.flow().SoundSpeed, 340.0);
    EXPECT_EQ(app.flow().Gamma, 1.4);
    EXPECT_TRUE(errors.messages.empty());
}

// The new lower bound is set after Apply and does not touch the value the
// V1 input shows; the next step or set brings it up to the bound. Without a
// wedge Apply finds no shock and succeeds with V1 below the speed of sound.
TEST_F(SettingsHandOffTest, NewSpeedOfSoundRaisesTheBoundButNotTheShownSpeed)
{
    main.wedgeAngleField()->setValue(0);
    main.showSettingsWindow();
    settingsWindow.soundSpeedField()->setValue(700);
    settingsWindow.okClicked();
    ASSERT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_EQ(app.flow().SoundSpeed, 700.0);
    EXPECT_EQ(app.flow().FreeStreamSpeed, 680) << "Apply ran with the V1 shown";
    EXPECT_EQ(main.speedField()->minValue(), 715);
    EXPECT_EQ(main.speedField()->value(), 680);
    EXPECT_EQ(main.speedField()->increment(), 700) << "the main window was activated anew";

    main.speedField()->stepUp();
    EXPECT_EQ(main.speedField()->value(), 1380);
    main.speedField()->stepDown();
    main.speedField()->stepDown();
    EXPECT_EQ(main.speedField()->value(), 715);
    main.speedField()->setValue(600);
    EXPECT_EQ(main.speedField()->value(), 715);
}

// With the wedge of 20 degrees a V1 at or below the new speed of sound has
// no shock solution: the Apply of the close fails and the bound stays.
TEST_F(SettingsHandOffTest, SpeedOfSoundAboveTheShownSpeedFailsTheApplyWithAWedge)
{
    main.showSettingsWindow();
    settingsWindow.soundSpeedField()->setValue(700);
    settingsWindow.okClicked();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "Floating point division by zero.");
    EXPECT_EQ(app.flow().SoundSpeed, 700.0);
    EXPECT_FALSE(BlockedByModal(main));
    EXPECT_TRUE(settingsWindow.isHidden());
    EXPECT_EQ(main.speedField()->minValue(), 365);
    EXPECT_EQ(main.speedField()->value(), 680);
}

TEST_F(SettingsHandOffTest, GammaIsTheFieldOverTen)
{
    const struct {
        int field;
        double gamma;
    } cases[] = {{17, 1.7}, {14, 1.4}, {0, 0.0}, {100, 10.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        errors.messages.clear();
        main.showSettingsWindow();
        settingsWindow.gammaField()->setValue(c.field);
        settingsWindow.okClicked();
        EXPECT_EQ(app.flow().Gamma, c.gamma);
        EXPECT_FALSE(BlockedByModal(main));
    }
}

// A value typed into gamma * 10 is brought into range when the field is
// left for the OK button, but reaches the close handler as typed when the
// window is closed by its close box.
TEST_F(SettingsHandOffTest, TypedGammaIsClampedOnlyWhenLeftForTheButton)
{
    OpenSettings();
    TypeInto(settingsWindow.gammaField(), "150");
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_TRUE(settingsWindow.isHidden());
    EXPECT_EQ(settingsWindow.gammaField()->value(), 100);
    EXPECT_EQ(app.flow().Gamma, 10.0);

    OpenSettings();
    TypeInto(settingsWindow.gammaField(), "150");
    settingsWindow.close();
    EXPECT_TRUE(settingsWindow.isHidden());
    EXPECT_EQ(app.flow().Gamma, 15.0);
    EXPECT_FALSE(BlockedByModal(main));
}

TEST_F(SettingsHandOffTest, FocusMovedToTheButtonThenOkClicked)
{
    OpenSettings();
    TypeInto(settingsWindow.gammaField(), "150");
    Ok()->setFocus(Qt::MouseFocusReason);
    settingsWindow.okClicked();
    EXPECT_EQ(app.flow().Gamma, 10.0);
}

// a = 0: the Apply of the close fails. a and gamma are stored, the main
// window takes input again and the settings window is hidden, but the V1
// bound stays.
TEST_F(SettingsHandOffTest, FailingApplyIsReportedOnceAndKeepsTheSpeedBound)
{
    main.showSettingsWindow();
    settingsWindow.okClicked();
    ASSERT_EQ(main.speedField()->minValue(), 355);

    main.showSettingsWindow();
    settingsWindow.soundSpeedField()->setValue(0);
    settingsWindow.gammaField()->setValue(17);
    QTest::mouseClick(Ok(), Qt::LeftButton);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(ErrorBoxText(errors.messages[0]), "Floating point division by zero.");
    EXPECT_EQ(app.flow().SoundSpeed, 0.0);
    EXPECT_EQ(app.flow().Gamma, 1.7);
    EXPECT_FALSE(BlockedByModal(main));
    EXPECT_TRUE(settingsWindow.isHidden());
    EXPECT_EQ(main.speedField()->minValue(), 355);
}

TEST_F(SettingsHandOffTest, FieldsKeepTheirContentsBetweenShowings)
{
    main.showSettingsWindow();
    settingsWindow.particleCountField()->setValue(250);
    settingsWindow.soundSpeedField()->setValue(330);
    settingsWindow.okClicked();
    main.showSettingsWindow();
    EXPECT_EQ(settingsWindow.soundSpeedField()->value(), 330);
    EXPECT_EQ(settingsWindow.particleCountField()->value(), 250);
    EXPECT_EQ(app.flight().ParticleCount, 0) << "the particle count is read by \"Графически\" only";
}

// The parameter file's open command writes a and gamma * 10 into the
// settings window's fields, which the next showing displays and the next
// closing takes over.
TEST_F(SettingsHandOffTest, OpenedParameterFileFillsTheSettingsFields)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("settings.lmb");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("300\r\n150\r\n700\r\n25\r\n");
    file.close();
    auto ask = [name](QWidget*) -> std::optional<QString> { return name; };
    main.setFileDialogs({ask, ask, ask, ask, ask});
    main.openParameters();
    ASSERT_TRUE(errors.messages.empty()) << errors.messages.front();

    main.showSettingsWindow();
    EXPECT_EQ(settingsWindow.soundSpeedField()->value(), 300);
    EXPECT_EQ(settingsWindow.gammaField()->value(), 15);
    EXPECT_EQ(settingsWindow.particleCountField()->value(), 100);
    settingsWindow.okClicked();
    EXPECT_EQ(app.flow().SoundSpeed, 300.0);
    EXPECT_EQ(app.flow().Gamma, 1.5);
    EXPECT_EQ(main.speedField()->minValue(), 315);
    EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace lambrika
