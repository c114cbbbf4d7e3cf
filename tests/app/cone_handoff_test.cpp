// The cone window in the program's window set: the menu item "Конус", the
// last before "Выход", and the window taking M1, gamma and chi as the cone's
// half-angle from each Apply of the main window, beside the airfoil window.
#include "app/application.h"

#include "core/errors.h"
#include "ui/airfoil/airfoil_window.h"
#include "ui/cone/cone_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

class ConeHandoffTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};

    ConeWindow& Cone() { return app.capabilityWindow<ConeWindow>(); }
    QString Summary() { return Cone().summary()->text(); }
    QString ConeShock() { return Cone().table()->item(1, 2)->text(); }
    void Apply(int chi)
    {
        app.mainWindow().wedgeAngleField()->setValue(chi);
        RunGuarded(errors, [this] { app.mainWindow().apply(); });
    }
};

TEST_F(ConeHandoffTest, LastMenuItemBeforeExitOpensTheWindow)
{
    const QList<QAction*> bar = app.mainWindow().menuBar()->actions();
    QAction* cone = app.mainWindow().findChild<QAction*>("coneAction");
    ASSERT_TRUE(cone);
    EXPECT_EQ(cone->text(), "Конус");
    EXPECT_EQ(bar.indexOf(cone), bar.indexOf(app.mainWindow().findChild<QAction*>("exitAction")) - 1);

    EXPECT_TRUE(Cone().isHidden()) << "created hidden";
    cone->trigger();
    EXPECT_TRUE(Cone().isVisible());
    EXPECT_TRUE(app.mainWindow().isEnabled()) << "it does not block the main window";
    EXPECT_EQ(Cone().windowTitle(), "Конус в сверхзвуковом потоке");
    // The start-up run: M = 2, chi = 20.
    EXPECT_TRUE(Summary().startsWith("M₁ = 2, γ = 1,4, θк = χ = 20°. Скачок присоединён")) << Summary().toStdString();
    EXPECT_EQ(Cone().coneAngleField()->value(), 20);
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ConeHandoffTest, FollowsEachApplyBesideTheAirfoilWindow)
{
    app.mainWindow().findChild<QAction*>("coneAction")->trigger();
    app.mainWindow().findChild<QAction*>("airfoilAction")->trigger();
    Cone().coneAngleField()->setValue(45);
    EXPECT_TRUE(Summary().contains("скачок отходит от вершины конуса")) << "beyond 40.688° at M = 2";

    Apply(15);
    EXPECT_TRUE(Summary().startsWith("M₁ = 2, γ = 1,4, θк = χ = 15°.")) << Summary().toStdString();
    EXPECT_EQ(ConeShock(), "33,915") << "Anderson, P10.1";
    EXPECT_EQ(app.capabilityWindow<AirfoilWindow>().faceTable()->item(0, 2)->text(), "45,344")
        << "the airfoil window still follows";

    // gamma from the settings, the speed from the main window.
    app.mainWindow().speedField()->setValue(1020);
    Apply(30);
    EXPECT_TRUE(Summary().startsWith("M₁ = 3, γ = 1,4, θк = χ = 30°.")) << Summary().toStdString();
    EXPECT_EQ(ConeShock(), "39,784");
    app.flow().Gamma = 1.3;
    Apply(30);
    EXPECT_TRUE(Summary().startsWith("M₁ = 3, γ = 1,3, θк = χ = 30°.")) << Summary().toStdString();

    // An Apply that fails still hands its inputs over; with a = 0 the cone
    // has no answer either, and says why.
    app.flow().SoundSpeed = 0;
    Apply(10);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_TRUE(Summary().contains("Скорость звука a = 0 м/с не больше нуля")) << Summary().toStdString();
    EXPECT_EQ(ConeShock(), "—");
}

}  // namespace
}  // namespace lambrika
