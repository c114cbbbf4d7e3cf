#include "app/capability_windows.h"

#include "core/input_fields.h"
#include "ui/airfoil/airfoil_window.h"
#include "ui/cone/cone_window.h"
#include "ui/interaction/interaction_window.h"
#include "ui/shell/beside_placement.h"
#include "ui/shell/scrolled_content.h"
#include "ui/theory/theory_window.h"
#include "ui/variants/variants_window.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>

#include <cmath>

namespace lambrika {

namespace {

template <class Window>
void HandOver(QWidget& window, const ApplyOutcome& outcome)
{
    static_cast<Window&>(window).applyEnded(outcome);
}

// A window whose content scrolls opens beside the main window at the size
// that shows all of it, as far as the screen allows, never over "Применить".
void OpenBesideTheMainWindow(QWidget& window, const CapabilityContext& context)
{
    const auto* area = window.findChild<QScrollArea*>(QStringLiteral("contentScrollArea"));
    OpenBeside(window, context.Main, *context.Main.applyButton(),
               [area](QSize room) { return WholeContentSize(*area, room); });
}

std::unique_ptr<QWidget> MakeTheoryWindow(const CapabilityContext& context)
{
    auto window = std::make_unique<TheoryWindow>(context.Errors, context.DecimalSeparator);
    window->placeBeside(context.Main);
    return window;
}

void ReplaceTheoryDialogs(QWidget& window, const FileDialogSubstitute& substitute)
{
    static_cast<TheoryWindow&>(window).setFileDialogs({substitute("table"), substitute("chart")});
}

std::unique_ptr<QWidget> MakeAirfoilWindow(const CapabilityContext& context)
{
    auto window = std::make_unique<AirfoilWindow>(context.Errors, context.DecimalSeparator);
    OpenBesideTheMainWindow(*window, context);
    return window;
}

void ReplaceAirfoilDialogs(QWidget& window, const FileDialogSubstitute& substitute)
{
    static_cast<AirfoilWindow&>(window).setFileDialogs({substitute("airfoil table"), substitute("airfoil picture")});
}

// A variant's stream in the main window: its M1 as V1 over the default a
// (whole m/s, as M1 has one decimal), the body's angle, given second, as the
// wedge's; Apply runs, and the windows that follow it take the run.
void ShowVariantStream(MainWindow& main, const std::vector<long double>& given, double gamma)
{
    main.showProblem(kDefaultSoundSpeed, gamma, static_cast<std::int32_t>(std::lround(given[1])),
                     static_cast<std::int32_t>(std::lround(given[0] * kDefaultSoundSpeed)));
}

// The diamond of a variant: its stream and half-angle in the main window,
// its incidence in the airfoil window.
void ShowAirfoilVariant(QWidget& window, MainWindow& main, const std::vector<long double>& given, double gamma)
{
    static_cast<AirfoilWindow&>(window).setIncidence(static_cast<double>(given[2]));
    ShowVariantStream(main, given, gamma);
}

std::unique_ptr<QWidget> MakeVariantsWindow(const CapabilityContext& context)
{
    auto window = std::make_unique<VariantsWindow>(context.Flow, context.Main, context.Errors);
    window->setTypedVariantShower(context.ShowVariant);
    OpenBesideTheMainWindow(*window, context);
    return window;
}

void ReplaceVariantsDialogs(QWidget& window, const FileDialogSubstitute& substitute)
{
    static_cast<VariantsWindow&>(window).setFileDialogs(
        {substitute("worksheet"), substitute("answer key"), substitute("answers"), substitute("moodle")});
}

std::unique_ptr<QWidget> MakeConeWindow(const CapabilityContext& context)
{
    auto window = std::make_unique<ConeWindow>(context.Errors, context.DecimalSeparator);
    OpenBesideTheMainWindow(*window, context);
    return window;
}

// A wall reflection of a variant: the case "от стенки", its stream and
// wedge angle in the main window, which the window takes from Apply.
void ShowReflectionVariant(QWidget& window, MainWindow& main, const std::vector<long double>& given, double gamma)
{
    static_cast<InteractionWindow&>(window).caseBox()->setCurrentIndex(0);
    ShowVariantStream(main, given, gamma);
}

// The cone of a variant: its stream and half-angle in the main window,
// which the cone window takes from Apply.
void ShowConeVariant(QWidget&, MainWindow& main, const std::vector<long double>& given, double gamma)
{
    ShowVariantStream(main, given, gamma);
}

void ReplaceConeDialogs(QWidget& window, const FileDialogSubstitute& substitute)
{
    static_cast<ConeWindow&>(window).setFileDialogs({substitute("cone table"), substitute("cone picture")});
}

std::unique_ptr<QWidget> MakeInteractionWindow(const CapabilityContext& context)
{
    auto window = std::make_unique<InteractionWindow>(context.Errors, context.DecimalSeparator);
    OpenBesideTheMainWindow(*window, context);
    return window;
}

void ReplaceInteractionDialogs(QWidget& window, const FileDialogSubstitute& substitute)
{
    static_cast<InteractionWindow&>(window).setFileDialogs(
        {substitute("interaction table"), substitute("interaction picture")});
}

}  // namespace

const std::vector<CapabilityWindow>& CapabilityWindows()
{
    static const std::vector<CapabilityWindow> windows = {
        {{QStringLiteral("theoryAction"), QStringLiteral("Теория"), {}},
         MakeTheoryWindow,
         HandOver<TheoryWindow>,
         ReplaceTheoryDialogs},
        {{QStringLiteral("airfoilAction"), QStringLiteral("Профиль"), {}},
         MakeAirfoilWindow,
         HandOver<AirfoilWindow>,
         ReplaceAirfoilDialogs,
         ProblemType::Airfoil,
         ShowAirfoilVariant},
        {{QStringLiteral("variantsAction"), QStringLiteral("Задания"), {}},
         MakeVariantsWindow,
         HandOver<VariantsWindow>,
         ReplaceVariantsDialogs},
        {{QStringLiteral("reflectionAction"), QStringLiteral("Отражение"), {}},
         MakeInteractionWindow,
         HandOver<InteractionWindow>,
         ReplaceInteractionDialogs,
         ProblemType::Reflection,
         ShowReflectionVariant},
        {{QStringLiteral("coneAction"), QStringLiteral("Конус"), {}},
         MakeConeWindow,
         HandOver<ConeWindow>,
         ReplaceConeDialogs,
         ProblemType::Cone,
         ShowConeVariant},
    };
    return windows;
}

std::optional<std::size_t> WindowShowing(ProblemType type)
{
    for (std::size_t i = 0; i < CapabilityWindows().size(); ++i)
        if (CapabilityWindows()[i].Shows == type && CapabilityWindows()[i].ShowVariant)
            return i;
    return std::nullopt;
}

}  // namespace lambrika
