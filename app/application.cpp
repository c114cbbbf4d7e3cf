#include "app/application.h"

#include "ui/airfoil/airfoil_window.h"
#include "ui/dialogs/picture_window.h"
#include "ui/dialogs/settings_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/theory/theory_window.h"
#include "ui/variants/variants_window.h"
#include "ui/widgets/int_spin_edit.h"

namespace lambrika {

Application::Application(const std::string& decimalSeparator, ErrorReporter& errors)
{
    m_main = std::make_unique<MainWindow>(m_flow, m_flight, errors, m_activation, decimalSeparator);
    m_settings = std::make_unique<SettingsWindow>(m_flow, *m_main, errors);
    m_flightWindow = std::make_unique<FlightWindow>(m_flow, m_flight, m_random, *m_main, errors, m_activation);
    m_spare = std::make_unique<SpareWindow>();
    m_picture = std::make_unique<PictureWindow>();
    // Windows without an activation handler of their own still count: the
    // main and the flight window are activated anew coming back from them.
    for (QWidget* window : {static_cast<QWidget*>(m_settings.get()), static_cast<QWidget*>(m_spare.get()),
                            static_cast<QWidget*>(m_picture.get())})
        m_activation.Track(window);
    SecondaryWindows windows;
    windows.Settings = m_settings.get();
    windows.ParticleCount = m_settings->particleCountField();
    windows.SoundSpeedField = m_settings->soundSpeedField();
    windows.GammaField = m_settings->gammaField();
    windows.Flight = m_flightWindow.get();
    windows.Picture = m_picture.get();

    // The theory and the airfoil window follow every Apply from now on;
    // the one that the main window's creation ran is handed over first.
    m_theory = std::make_unique<TheoryWindow>(errors, decimalSeparator);
    m_activation.Track(m_theory.get());
    windows.Theory = m_theory.get();
    m_airfoil = std::make_unique<AirfoilWindow>(errors, decimalSeparator);
    m_activation.Track(m_airfoil.get());
    windows.Airfoil = m_airfoil.get();
    m_variants = std::make_unique<VariantsWindow>(m_flow, *m_main, errors);
    m_activation.Track(m_variants.get());
    windows.Variants = m_variants.get();
    m_main->setSecondaryWindows(windows);
    auto handOver = [this](const ApplyInputs& inputs, const ApplyResult& result) {
        const ApplyOutcome outcome = DescribeApply(m_flow, inputs, result);
        m_theory->applyEnded(outcome);
        m_airfoil->applyEnded(outcome);
    };
    handOver(m_main->lastInputs(), m_main->lastResult());
    m_main->setApplyEnded(handOver);
}

Application::~Application() = default;

}  // namespace lambrika
