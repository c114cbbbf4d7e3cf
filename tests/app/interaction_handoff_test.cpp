// The interaction window in the program's window set: the menu item
// "Отражение" after the other capability windows, and the window taking M1,
// gamma and the wedge angle from each Apply of the main window, also one
// that fails.
#include "app/application.h"

#include "core/errors.h"
#include "ui/interaction/interaction_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

class InteractionHandoffTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};

    InteractionWindow& Window() { return app.capabilityWindow<InteractionWindow>(); }
    QString Summary() { return Window().summary()->text(); }
    void Apply(int chi)
    {
        app.mainWindow().wedgeAngleField()->setValue(chi);
        RunGuarded(errors, [this] { app.mainWindow().apply(); });
    }
};

TEST_F(InteractionHandoffTest, MenuItemAfterTheCapabilityWindowsOpensTheWindow)
{
    const QList<QAction*> bar = app.mainWindow().menuBar()->actions();
    QAction* item = app.mainWindow().findChild<QAction*>("reflectionAction");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "Отражение");
    EXPECT_EQ(bar.indexOf(item), bar.indexOf(app.mainWindow().findChild<QAction*>("variantsAction")) + 1);

    EXPECT_TRUE(Window().isHidden()) << "created hidden";
    item->trigger();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(app.mainWindow().isEnabled()) << "it does not block the main window";
    EXPECT_EQ(Window().windowTitle(), "Отражение и пересечение скачков");
    // The start-up run: M = 2, chi = 20 lies beyond theta D = 12.9: a Mach reflection.
    EXPECT_TRUE(Summary().startsWith("M₁ = 2, γ = 1,4, θ = χ = 20°. Отражение маховское")) << Summary().toStdString();
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(InteractionHandoffTest, FollowsEachApply)
{
    app.mainWindow().findChild<QAction*>("reflectionAction")->trigger();
    app.mainWindow().speedField()->setValue(952);  // M = 2.8 at a = 340
    Apply(16);
    EXPECT_EQ(Window().firstAngleField()->value(), 16);
    EXPECT_EQ(Window().regionTable()->item(2, 4)->text(), "6,6075") << "p3/p1 of Anderson's Example 4.10";

    // gamma from the settings; the chosen case stays.
    Window().caseBox()->setCurrentIndex(1);
    app.flow().Gamma = 1.3;
    Apply(10);
    EXPECT_TRUE(Summary().startsWith("M₁ = 2,8, γ = 1,3, θв = 10°, θн = 15°.")) << Summary().toStdString();

    // An Apply that fails still hands its inputs over; with a = 0 there is
    // no answer, and the window says why.
    app.flow().SoundSpeed = 0;
    Apply(10);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_TRUE(Summary().contains("Скорость звука a = 0 м/с не больше нуля")) << Summary().toStdString();
}

}  // namespace
}  // namespace lambrika
