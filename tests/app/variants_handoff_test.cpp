// The window "Варианты" in the program's window set: the menu item
// "Задания" after "Теория", a and gamma taken from the settings, and
// "Показать решение" putting a variant into the settings and the main
// window and running Apply there.
#include "app/application.h"

#include "core/set_code.h"
#include "core/typed_set.h"
#include "ui/airfoil/airfoil_window.h"
#include "ui/cone/cone_window.h"
#include "ui/interaction/interaction_window.h"
#include "ui/widgets/decimal_field.h"
#include "diagram/null_canvas.h"
#include "diagram/variant_answers.h"
#include "ui/dialogs/settings_window.h"
#include "ui/main/main_window.h"
#include "ui/variants/variants_window.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/recording_errors.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

// Drives a whole Application through its real widgets, found by object name, and reads the result
// back from the flow state, the settings fields and the main window's last inputs. Expected
// variants are not written out: a test draws the set again from the same definition and picks the
// same number, so its definition must match the window's in every field. A failure inside a
// guarded handler ends up as a recorded message, which is why the tests check the messages before
// the values. The error recorder is declared ahead of the application that is constructed with it
// and so outlives it.
class VariantsHandoffTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};
};

TEST_F(VariantsHandoffTest, MenuItemOpensTheWindowWithTheSettingsAAndGamma)
{
    QStringList bar;
    for (QAction* a : app.mainWindow().menuBar()->actions())
        bar << a->text();
    // indexOf gives -1 for a missing caption, so a bar without "Задания" cannot pass: the right
    // side is never below 0.
    EXPECT_EQ(bar.indexOf("Задания"), bar.indexOf("Профиль") + 1) << bar.join(' ').toStdString();
    // Written straight into the flow state while the variants window is hidden, so opening it has
    // to pick them up. The window counts gamma in tenths: 1.2 becomes 12.
    app.flow().SoundSpeed = 300;
    app.flow().Gamma = 1.2;
    QAction* tasks = app.mainWindow().findChild<QAction*>("variantsAction");
    ASSERT_TRUE(tasks);
    EXPECT_TRUE(app.capabilityWindow<VariantsWindow>().isHidden()) << "created hidden";
    tasks->trigger();
    EXPECT_TRUE(app.capabilityWindow<VariantsWindow>().isVisible());
    EXPECT_EQ(app.capabilityWindow<VariantsWindow>().windowTitle(), "Варианты");
    EXPECT_FALSE(app.capabilityWindow<VariantsWindow>().isModal());
    EXPECT_EQ(app.capabilityWindow<VariantsWindow>().definition().SoundSpeed, 300);
    EXPECT_EQ(app.capabilityWindow<VariantsWindow>().definition().GammaTenths, 12);
    EXPECT_TRUE(errors.messages.empty());
}

// The settings changed while the window is open reach the set at once.
TEST_F(VariantsHandoffTest, SettingsChangedWhileTheWindowIsOpenReachTheSet)
{
    app.mainWindow().findChild<QAction*>("variantsAction")->trigger();
    VariantsWindow& window = app.capabilityWindow<VariantsWindow>();
    ASSERT_TRUE(window.isVisible());
    // The gamma field holds whole tenths, so 13 stands for 1.3. The variants window is not
    // reopened before the checks; okClicked alone must carry both values to it.
    app.settingsWindow().soundSpeedField()->setValue(310);
    app.settingsWindow().gammaField()->setValue(13);
    app.settingsWindow().okClicked();
    EXPECT_EQ(window.definition().SoundSpeed, 310);
    EXPECT_EQ(window.definition().GammaTenths, 13);
    EXPECT_TRUE(errors.messages.empty());
}

// A parameter file may hold a and gamma between two whole settings; the
// window then starts a set from the values the settings window shows.
TEST_F(VariantsHandoffTest, FileValuesBetweenSettingsReachTheSetAsTheSettingsShowThem)
{
    // The first line of each text is a, the second is gamma in hundredths. The expected a rounds
    // halves to even: 340.5 gives 340 and 341.5 gives 342. For gamma 115 the answer is 11,
    // although 1.15 * 10 in doubles is exactly 11.5 and would round to the even 12. The stored
    // 1.15 lies slightly below the decimal value, and that must survive until the rounding.
    const struct {
        const char* file;
        std::int32_t soundSpeed;
        std::int32_t gammaTenths;
    } cases[] = {
        {"340.5\r\n145\r\n680\r\n20\r\n", 340, 14},  // both ties when formed in doubles
        {"341.5\r\n115\r\n680\r\n20\r\n", 342, 11},
        {"300.4\r\n126\r\n680\r\n20\r\n", 300, 13},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("between.lmb"));
    const std::string name = QFile::encodeName(path).toStdString();
    for (const auto& c : cases) {
        QFile file(path);
        // All cases reuse one path, so Truncate removes the text of the case before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        // Closing flushes the buffered bytes; the program must find the complete file when it
        // opens it by name.
        file.close();
        RunGuarded(errors, [&] { app.mainWindow().openParameterFile(name); });
        ASSERT_TRUE(errors.messages.empty()) << errors.messages.front();
        EXPECT_EQ(app.settingsWindow().soundSpeedField()->value(), c.soundSpeed) << c.file;
        EXPECT_EQ(app.settingsWindow().gammaField()->value(), c.gammaTenths) << c.file;
        // From the second case on, the window is still open from the case before. show() on a
        // visible widget does nothing, so hiding it first makes this a real opening.
        app.capabilityWindow<VariantsWindow>().hide();
        app.capabilityWindow<VariantsWindow>().show();
        EXPECT_EQ(app.capabilityWindow<VariantsWindow>().definition().SoundSpeed, c.soundSpeed) << c.file;
        EXPECT_EQ(app.capabilityWindow<VariantsWindow>().definition().GammaTenths, c.gammaTenths) << c.file;
    }
}

TEST_F(VariantsHandoffTest, ShowSolutionRunsTheVariantInTheMainWindow)
{
    // Both speeds lie above the a of 420, so M exceeds 1 at either: 430 / 420 is about 1.02 and
    // 900 / 420 about 2.14.
    SetDefinition d;
    d.Count = 8;
    d.Seed = 31;
    d.SoundSpeed = 420;
    d.GammaTenths = 13;
    d.Speed = {430, 900};
    VariantsWindow& window = app.capabilityWindow<VariantsWindow>();
    // The definition reaches the window only as its code text, so everything checked below also
    // depends on the code being decoded back to the same set.
    window.findChild<QLineEdit*>("checkCodeField")->setText(QString::fromStdString(EncodeSetCode(d)));
    window.findChild<QSpinBox*>("checkVariantField")->setValue(6);
    // The field counts variants from 1 and the drawn set from 0, so variant 6 is element 5.
    const Variant v = MakeVariantSet(d)[5];
    // A bound above the variant's V1, as closing the settings with a larger
    // a leaves it, must not clamp the variant's speed.
    app.mainWindow().setSpeedLowerBound(v.Speed + 10);
    // showSolution is called directly here, so RunGuarded turns an error it throws into a recorded
    // message.
    RunGuarded(errors, [&] { window.showSolution(); });
    ASSERT_TRUE(errors.messages.empty()) << errors.messages.front();

    EXPECT_EQ(app.flow().SoundSpeed, 420.0);
    EXPECT_EQ(app.flow().Gamma, 1.3);
    EXPECT_EQ(app.settingsWindow().soundSpeedField()->value(), 420);
    EXPECT_EQ(app.settingsWindow().gammaField()->value(), 13);
    EXPECT_EQ(app.mainWindow().wedgeAngleField()->value(), v.AngleDegrees);
    EXPECT_EQ(app.mainWindow().speedField()->value(), v.Speed);
    EXPECT_EQ(app.mainWindow().lastInputs().WedgeDegrees, v.AngleDegrees);
    EXPECT_EQ(app.mainWindow().lastInputs().FreeStreamSpeed, v.Speed);
    // Must be an ASSERT: the angle is dereferenced below, and without an attached shock there is
    // none to read.
    ASSERT_TRUE(app.mainWindow().lastResult().ShockAngle) << "Apply ran and found the attached shock";
    NullCanvas canvas;
    // Compared without tolerance. The radians are multiplied by 180 and then divided by pi in long
    // double; another order or a shorter pi could differ in the last bits.
    EXPECT_EQ(*app.mainWindow().lastResult().ShockAngle * 180.0L / 3.141592653589793238462643383279502884L,
              SolveVariant(d, v, canvas).Graphical.ShockAngleDegrees);
}

// A variant of another problem opens in that problem's window: the airfoil's
// M1 as V1 over the default a, its half-angle as the wedge's, its incidence
// in the airfoil window.
TEST_F(VariantsHandoffTest, ShowSolutionOfAnAirfoilVariantOpensTheAirfoilWindowOnIt)
{
    VariantsWindow& window = app.capabilityWindow<VariantsWindow>();
    window.show();
    window.findChild<QComboBox*>("problemField")->setCurrentIndex(1);  // "Профиль"
    ASSERT_EQ(window.problemType(), ProblemType::Airfoil);
    // A copy taken before the gamma field changes. Its gamma is then set to 13 tenths to match the
    // 1.3 entered in the field; if the two parted, the set drawn here would not be the window's.
    TypedSetDefinition d = window.typedDefinition();
    d.GammaTenths = 13;
    window.findChild<QDoubleSpinBox*>("gammaField")->setValue(1.3);
    // The cone and reflection groups use the same object names for their fields and buttons, so
    // the search has to start from this problem's own group.
    auto* check = window.findChild<QGroupBox*>("typedCheckGroup_airfoil");
    check->findChild<QSpinBox*>("typedCheckVariantField")->setValue(4);
    const TypedVariant v = DrawTypedVariants(d)[3];
    check->findChild<QPushButton*>("typedShowSolutionButton")->click();
    ASSERT_TRUE(errors.messages.empty()) << errors.messages.front();

    EXPECT_EQ(app.flow().SoundSpeed, 340.0);
    EXPECT_EQ(app.flow().Gamma, 1.3);
    EXPECT_EQ(app.mainWindow().lastInputs().WedgeDegrees, v.Given[1]);
    // Given[0] is M1 in tenths and a is 340, so V1 = Given[0] / 10 * 340 = Given[0] * 34. For
    // example, 20 gives 680.
    EXPECT_EQ(app.mainWindow().lastInputs().FreeStreamSpeed, v.Given[0] * 34);
    AirfoilWindow& airfoil = app.capabilityWindow<AirfoilWindow>();
    EXPECT_TRUE(airfoil.isVisible());
    EXPECT_EQ(airfoil.findChild<QDoubleSpinBox*>("incidenceField")->value(), v.Given[2]);
}

TEST_F(VariantsHandoffTest, ShowSolutionOfAConeVariantOpensTheConeWindowOnIt)
{
    VariantsWindow& window = app.capabilityWindow<VariantsWindow>();
    window.show();
    auto* problem = window.findChild<QComboBox*>("problemField");
    problem->setCurrentIndex(problem->findText("Конус"));
    ASSERT_EQ(window.problemType(), ProblemType::Cone);
    // Read after the problem is switched, because the definition follows the selected problem.
    // Nothing is edited afterwards, so it still describes the window's set when the button is
    // clicked.
    const TypedSetDefinition d = window.typedDefinition();
    auto* check = window.findChild<QGroupBox*>("typedCheckGroup_cone");
    check->findChild<QSpinBox*>("typedCheckVariantField")->setValue(2);
    const TypedVariant v = DrawTypedVariants(d)[1];
    check->findChild<QPushButton*>("typedShowSolutionButton")->click();
    ASSERT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_EQ(app.mainWindow().lastInputs().WedgeDegrees, v.Given[1]);
    EXPECT_EQ(app.mainWindow().lastInputs().FreeStreamSpeed, v.Given[0] * 34);
    EXPECT_TRUE(app.capabilityWindow<ConeWindow>().isVisible());
    // The same given angle must arrive twice: as the main window's wedge angle and in the cone
    // window's own field.
    EXPECT_EQ(app.capabilityWindow<ConeWindow>().findChild<QDoubleSpinBox*>("coneAngleField")->value(), v.Given[1]);
}

TEST_F(VariantsHandoffTest, ShowSolutionOfAReflectionVariantOpensTheInteractionWindowOnTheWall)
{
    InteractionWindow& interaction = app.capabilityWindow<InteractionWindow>();
    interaction.caseBox()->setCurrentIndex(2);  // another case, which the variant replaces
    VariantsWindow& window = app.capabilityWindow<VariantsWindow>();
    window.show();
    auto* problem = window.findChild<QComboBox*>("problemField");
    problem->setCurrentIndex(problem->findText("Отражение"));
    ASSERT_EQ(window.problemType(), ProblemType::Reflection);
    const TypedSetDefinition d = window.typedDefinition();
    auto* check = window.findChild<QGroupBox*>("typedCheckGroup_reflection");
    check->findChild<QSpinBox*>("typedCheckVariantField")->setValue(3);
    const TypedVariant v = DrawTypedVariants(d)[2];
    check->findChild<QPushButton*>("typedShowSolutionButton")->click();
    ASSERT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_EQ(app.mainWindow().lastInputs().WedgeDegrees, v.Given[1]);
    EXPECT_EQ(app.mainWindow().lastInputs().FreeStreamSpeed, v.Given[0] * 34);
    EXPECT_TRUE(interaction.isVisible());
    // Index 0 is the wall case. The box was put on 2 beforehand, so finding 0 proves that the
    // variant changed it.
    EXPECT_EQ(interaction.caseBox()->currentIndex(), 0);
    EXPECT_EQ(interaction.firstAngleField()->value(), v.Given[1]);
}

}  // namespace
}  // namespace lambrika
