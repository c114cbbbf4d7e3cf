// The airfoil window in the program's window set: the menu item "Профиль"
// right after "Теория", and the window taking M1, gamma and chi from each
// Apply of the main window, beside the theory window.
#include "app/application.h"

#include "core/errors.h"
#include "ui/airfoil/airfoil_window.h"
#include "ui/main/main_window.h"
#include "ui/theory/theory_window.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

class AirfoilHandoffTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};

    QString Summary() { return app.capabilityWindow<AirfoilWindow>().summary()->text(); }
    QString UpperShock() { return app.capabilityWindow<AirfoilWindow>().faceTable()->item(0, 2)->text(); }
    void Apply(int chi)
    {
        app.mainWindow().wedgeAngleField()->setValue(chi);
        RunGuarded(errors, [this] { app.mainWindow().apply(); });
    }
};

TEST_F(AirfoilHandoffTest, MenuItemAfterTheoryOpensTheWindow)
{
    const QList<QAction*> bar = app.mainWindow().menuBar()->actions();
    QAction* airfoil = app.mainWindow().findChild<QAction*>("airfoilAction");
    ASSERT_TRUE(airfoil);
    EXPECT_EQ(airfoil->text(), "Профиль");
    const qsizetype theory = bar.indexOf(app.mainWindow().findChild<QAction*>("theoryAction"));
    EXPECT_EQ(bar.indexOf(airfoil), theory + 1);

    EXPECT_TRUE(app.capabilityWindow<AirfoilWindow>().isHidden()) << "created hidden";
    airfoil->trigger();
    EXPECT_TRUE(app.capabilityWindow<AirfoilWindow>().isVisible());
    EXPECT_TRUE(app.mainWindow().isEnabled()) << "it does not block the main window";
    EXPECT_EQ(app.capabilityWindow<AirfoilWindow>().windowTitle(), "Ромбовидный профиль");
    // The start-up run: M = 2, chi = 20, alpha 0: both front faces turn 20°.
    EXPECT_TRUE(Summary().startsWith("M₁ = 2, γ = 1,4, ε = χ = 20°, α = 0°.")) << Summary().toStdString();
    EXPECT_EQ(UpperShock(), "53,423");
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(AirfoilHandoffTest, FollowsEachApplyBesideTheTheoryWindow)
{
    app.mainWindow().findChild<QAction*>("airfoilAction")->trigger();
    app.mainWindow().findChild<QAction*>("theoryAction")->trigger();
    app.capabilityWindow<AirfoilWindow>().incidenceField()->setValue(5);
    EXPECT_TRUE(Summary().contains("скачок отходит от носка")) << "20 + 5 beyond 22.97 at M = 2";

    Apply(10);
    EXPECT_TRUE(Summary().startsWith("M₁ = 2, γ = 1,4, ε = χ = 10°, α = 5°.")) << Summary().toStdString();
    EXPECT_EQ(UpperShock(), "34,302");
    EXPECT_EQ(app.capabilityWindow<TheoryWindow>().table()->item(1, 1)->text(), "39,314")
        << "the theory window still follows";

    // gamma from the settings, the speed from the main window.
    app.flow().Gamma = 1.3;
    app.mainWindow().speedField()->setValue(1020);
    Apply(10);
    EXPECT_TRUE(Summary().startsWith("M₁ = 3, γ = 1,3, ε = χ = 10°, α = 5°.")) << Summary().toStdString();

    // An Apply that fails still hands its inputs over; with a = 0 the
    // airfoil has no answer either, and says why.
    app.flow().SoundSpeed = 0;
    Apply(10);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_TRUE(Summary().contains("Скорость звука a = 0 м/с не больше нуля")) << Summary().toStdString();
}

}  // namespace
}  // namespace lambrika
