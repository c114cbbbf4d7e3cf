// The theory window in the program's window set: the menu item "Теория",
// and the window following each Apply of the main window (attached,
// detached, a zero wedge, an error), computed only while it is open.
#include "app/application.h"

#include "core/errors.h"
#include "report/theory_table.h"
#include "ui/main/main_window.h"
#include "ui/theory/theory_window.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace lambrika {
namespace {

enum { Beta = 1, Pressure = 2 };
enum { Graphical = 0, Weak = 1 };

class TheoryHandoffTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};

    QString Cell(int row, int column)
    {
        return app.capabilityWindow<TheoryWindow>().table()->item(row, column)->text();
    }
    QString Summary() { return app.capabilityWindow<TheoryWindow>().summary()->text(); }
    void Apply(int chi)
    {
        app.mainWindow().wedgeAngleField()->setValue(chi);
        RunGuarded(errors, [this] { app.mainWindow().apply(); });
    }
};

TEST_F(TheoryHandoffTest, MenuItemStandsBetweenSettingsAndExit)
{
    QStringList bar;
    for (QAction* a : app.mainWindow().menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"Файл", "Графически", "Настройки", "Теория", "Профиль", "Задания", "Отражение", "Конус",
                                "Выход"}));
    QAction* theory = app.mainWindow().findChild<QAction*>("theoryAction");
    ASSERT_TRUE(theory);
    EXPECT_EQ(theory->text(), "Теория");

    EXPECT_TRUE(app.capabilityWindow<TheoryWindow>().isHidden()) << "created hidden";
    theory->trigger();
    EXPECT_TRUE(app.capabilityWindow<TheoryWindow>().isVisible());
    EXPECT_TRUE(app.mainWindow().isEnabled()) << "the theory window does not block the main window";
    EXPECT_FALSE(app.capabilityWindow<TheoryWindow>().isModal());
    EXPECT_EQ(Cell(Beta, Graphical), "52,728") << "the start-up solution";
    EXPECT_EQ(Cell(Beta, Weak), "53,423");
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(TheoryHandoffTest, FollowsEachApply)
{
    app.mainWindow().findChild<QAction*>("theoryAction")->trigger();
    Apply(10);
    EXPECT_EQ(Cell(Beta, Graphical), "38,636");
    EXPECT_EQ(Cell(Beta, Weak), "39,314");
    EXPECT_EQ(Cell(Pressure, Graphical), "1,819");

    Apply(30);
    // The bow the main window draws, its branches' angle in the graphical column.
    const double bow = static_cast<double>(app.flow().ShockAngle) * 180 / M_PI;
    EXPECT_EQ(Cell(Beta, Graphical).toStdString(), DecimalsText(bow, 3, ",", "−"));
    EXPECT_GT(bow, 30);
    EXPECT_TRUE(Summary().startsWith("Скачок отсоединён: χ = 30° больше χmax = 22,97° при M = 2."))
        << Summary().toStdString();

    Apply(0);
    EXPECT_EQ(Cell(Beta, Graphical), "—");
    EXPECT_EQ(Cell(Beta, Weak), "30,000");

    // Apply stops with an error: the error box, and the table says so.
    app.flow().SoundSpeed = 0;
    Apply(20);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], "Floating point division by zero");
    EXPECT_EQ(Cell(Beta, Graphical), "—");
    EXPECT_EQ(Cell(Beta, Weak), "—");
    EXPECT_TRUE(Summary().startsWith("«Применить» остановлено ошибкой: Floating point division by zero."))
        << Summary().toStdString();

    app.flow().SoundSpeed = 340;
    Apply(20);
    EXPECT_EQ(Cell(Beta, Graphical), "52,728");
}

TEST_F(TheoryHandoffTest, ClosedWindowCatchesUpWhenOpened)
{
    app.mainWindow().findChild<QAction*>("theoryAction")->trigger();
    app.capabilityWindow<TheoryWindow>().close();
    EXPECT_TRUE(app.capabilityWindow<TheoryWindow>().isHidden()) << "closing only hides it";
    Apply(10);
    EXPECT_EQ(Cell(Beta, Graphical), "52,728") << "not recomputed while closed";
    app.mainWindow().findChild<QAction*>("theoryAction")->trigger();
    EXPECT_EQ(Cell(Beta, Graphical), "38,636");
}

// The graphical column holds the labels as the run left them: a click on
// the V1 field afterwards changes the Mach-number label without an Apply.
TEST_F(TheoryHandoffTest, GraphicalValuesAreTheLabelsAfterTheRun)
{
    Apply(20);
    app.mainWindow().speedField()->setValue(1020);
    app.mainWindow().speedFieldClicked();
    EXPECT_EQ(app.mainWindow().findChild<QLabel*>("machLabel")->text(), "3");
    app.mainWindow().findChild<QAction*>("theoryAction")->trigger();
    EXPECT_EQ(Cell(0, Graphical), "2,000");
    EXPECT_EQ(Cell(0, Weak), "2,000");
}

}  // namespace
}  // namespace lambrika
