// The windows as a keyboard user meets them: where Tab and Shift+Tab go in
// the main and the settings window, the OK button's focus frame when the
// settings open, the flight window's speed slider under the keys, and F10
// and a lone Alt on the menu bar.
#include "app/application.h"

#include "ui/dialogs/settings_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lambrika {
namespace {

// The control that has the focus, named as the window knows it: a spin
// field rather than its inner edit line.
std::string FocusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return "(none)";
    if (auto* field = qobject_cast<IntSpinEdit*>(focus->parentWidget()))
        return field->objectName().toStdString();
    return focus->objectName().toStdString();
}

// The controls the focus visits, `presses` presses of `key` from the
// focused one on.
std::vector<std::string> Walk(Qt::Key key, int presses)
{
    std::vector<std::string> visited;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        visited.push_back(FocusedControl());
    }
    return visited;
}

class KeyboardTest : public ::testing::Test {
protected:
    ErrorReporter errors;
    Application app{",", errors};
    MainWindow& main = app.mainWindow();

    void Activate(QWidget& window)
    {
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(window.isActiveWindow());
    }
};

TEST_F(KeyboardTest, TabCyclesThroughTheMainWindowsInputsAndApply)
{
    Activate(main);
    EXPECT_EQ(FocusedControl(), "wedgeAngleField") << "the window opens on the first of the ring";
    main.wedgeAngleField()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Walk(Qt::Key_Tab, 6), (std::vector<std::string>{"speedField", "applyButton", "wedgeAngleField",
                                                              "speedField", "applyButton", "wedgeAngleField"}));
    EXPECT_EQ(Walk(Qt::Key_Backtab, 3), (std::vector<std::string>{"applyButton", "speedField", "wedgeAngleField"}));
}

TEST_F(KeyboardTest, SettingsOpenOnAFramedOkAndTabCyclesFromIt)
{
    Activate(main);
    main.showSettingsWindow();
    SettingsWindow& settings = app.settingsWindow();
    Activate(settings);
    auto* ok = settings.findChild<QPushButton*>("okButton");
    ASSERT_TRUE(ok->hasFocus());
    EXPECT_TRUE(settings.testAttribute(Qt::WA_KeyboardFocusChange)) << "the style draws the focus frame";
    EXPECT_EQ(Walk(Qt::Key_Tab, 8),
              (std::vector<std::string>{"gammaField", "soundSpeedField", "particleCountField", "okButton", "gammaField",
                                        "soundSpeedField", "particleCountField", "okButton"}));
    EXPECT_EQ(Walk(Qt::Key_Backtab, 4),
              (std::vector<std::string>{"particleCountField", "soundSpeedField", "gammaField", "okButton"}));

    // Opened again after a field had the focus: OK has it again.
    settings.gammaField()->setFocus(Qt::MouseFocusReason);
    ok->click();
    ASSERT_FALSE(settings.isVisible());
    Activate(main);
    main.showSettingsWindow();
    Activate(settings);
    EXPECT_TRUE(ok->hasFocus());
}

TEST_F(KeyboardTest, FlightSpeedSliderTakesTheFocusAndMovesWithTheKeys)
{
    Activate(main);
    main.showFlightWindow();
    FlightWindow& flight = app.flightWindow();
    Activate(flight);
    QScrollBar* slider = flight.speedSlider();
    flight.findChild<QWidget*>("shockCheckBox")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Walk(Qt::Key_Tab, 3), (std::vector<std::string>{"streamlinesCheckBox", "speedSlider", "shockCheckBox"}));

    slider->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(slider->value(), 50);
    const struct {
        Qt::Key key;
        int value;
    } presses[] = {{Qt::Key_Right, 51},    {Qt::Key_PageUp, 52}, {Qt::Key_Left, 51},
                   {Qt::Key_PageDown, 50}, {Qt::Key_End, 100},   {Qt::Key_Home, 0}};
    for (const auto& p : presses) {
        QTest::keyClick(slider, p.key);
        EXPECT_EQ(slider->value(), p.value) << QTest::toString(p.key);
    }
    EXPECT_DOUBLE_EQ(app.flight().FlightSpeedFactor, 0.0) << "the particles follow the slider";
}

// A lone Alt puts the menu bar into keyboard navigation on "Файл", drawn
// highlighted; the arrows move along it and Escape gives the focus back.
TEST_F(KeyboardTest, ALoneAltSelectsTheFirstMenuVisibly)
{
    Activate(main);
    QMenuBar* bar = main.menuBar();
    main.speedField()->setFocus(Qt::MouseFocusReason);
    const QImage plain = bar->grab().toImage();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    ASSERT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), bar->actions().at(0));
    EXPECT_NE(bar->grab().toImage(), plain) << "the selected menu is drawn highlighted";
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), bar->actions().at(1));
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(FocusedControl(), "speedField");
    EXPECT_EQ(bar->grab().toImage(), plain);
}

TEST_F(KeyboardTest, F10OpensTheFirstMenu)
{
    Activate(main);
    QMenuBar* bar = main.menuBar();
    main.wedgeAngleField()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QAction* file = bar->actions().at(0);
    EXPECT_EQ(bar->activeAction(), file);
    ASSERT_TRUE(file->menu()->isVisible());
    QTest::keyClick(file->menu(), Qt::Key_Escape);
    EXPECT_FALSE(file->menu()->isVisible());
}

// A key as the keyboard delivers it: to an open menu, else to the focus.
void Press(Qt::Key key)
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << QTest::toString(key);
    QTest::keyClick(target, key);
}

std::string ActiveItem(const QMenuBar& bar)
{
    return bar.activeAction() ? bar.activeAction()->text().toStdString() : "(none)";
}

// From F10's open "Файл" or a lone Alt's highlighted one, Right reaches every
// item of the menu bar, menus and plain commands alike, and Left comes back.
TEST_F(KeyboardTest, TheArrowsWalkTheWholeMenuBarAndEnterRunsTheItem)
{
    const std::vector<std::string> items{"Файл",    "Графически", "Настройки", "Теория", "Профиль",
                                         "Задания", "Отражение",  "Конус",     "Выход"};
    for (Qt::Key start : {Qt::Key_F10, Qt::Key_Alt}) {
        SCOPED_TRACE(QTest::toString(start));
        Activate(main);
        QMenuBar* bar = main.menuBar();
        main.speedField()->setFocus(Qt::MouseFocusReason);
        if (start == Qt::Key_Alt) {
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
        } else {
            Press(start);
        }
        std::vector<std::string> right{ActiveItem(*bar)};
        for (std::size_t i = 1; i < items.size(); ++i) {
            Press(Qt::Key_Right);
            right.push_back(ActiveItem(*bar));
        }
        EXPECT_EQ(right, items);
        std::vector<std::string> left;
        for (std::size_t i = 1; i < items.size(); ++i) {
            Press(Qt::Key_Left);
            left.push_back(ActiveItem(*bar));
        }
        EXPECT_EQ(left, std::vector<std::string>(items.rbegin() + 1, items.rend()));
        // Back to "Профиль", which Enter opens.
        for (int i = 0; i < 4; ++i)
            Press(Qt::Key_Right);
        ASSERT_EQ(ActiveItem(*bar), "Профиль");
        Press(Qt::Key_Return);
        QWidget* airfoil = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("airfoilWindow"))
                airfoil = w;
        ASSERT_NE(airfoil, nullptr);
        EXPECT_TRUE(airfoil->isVisible());
        EXPECT_EQ(bar->activeAction(), nullptr) << "the menu bar lets go once the item runs";
        airfoil->close();
    }
}

}  // namespace
}  // namespace lambrika
