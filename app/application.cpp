#include "app/application.h"

#include "ui/dialogs/picture_window.h"
#include "ui/dialogs/settings_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/theory/main_window_captions.h"
#include "ui/theory/theory_window.h"
#include "ui/widgets/int_spin_edit.h"

namespace lambrika {

Application::Application(std::string decimalSeparator, ErrorReporter& errors)
{
    m_main = std::make_unique<TMain>(m_flow, m_flight, errors, m_activation, decimalSeparator);
    m_opt = std::make_unique<TOpt>(m_flow, *m_main, errors);
    m_form3 = std::make_unique<TForm3>(m_flow, m_flight, m_random, *m_main, errors, m_activation);
    m_form4 = std::make_unique<TForm4>();
    m_form5 = std::make_unique<TForm5>();
    // Windows without an activation handler of their own still count: the
    // main and the flight window are activated anew coming back from them.
    for (QWidget* window : {static_cast<QWidget*>(m_opt.get()), static_cast<QWidget*>(m_form4.get()),
                            static_cast<QWidget*>(m_form5.get())})
        m_activation.Track(window);
    SecondaryWindows windows;
    windows.Opt = m_opt.get();
    windows.ParticleCount = m_opt->SpinEdit1();
    windows.SoundSpeedField = m_opt->cc1();
    windows.GammaField = m_opt->cG1();
    windows.Form3 = m_form3.get();
    windows.Form5 = m_form5.get();

    // The theory window follows every Apply from now on; the one that the
    // main window's creation ran is handed over first.
    m_captions = std::make_unique<MainWindowCaptions>(*m_main);
    m_theory = std::make_unique<TTheory>(errors, decimalSeparator);
    m_activation.Track(m_theory.get());
    windows.Theory = m_theory.get();
    m_main->SetSecondaryWindows(windows);
    auto handOver = [this, decimalSeparator](std::int32_t wedge, std::int32_t v1,
                                             const std::optional<std::string>& error) {
        m_theory->ApplyEnded(DescribeApply(m_flow, wedge, v1, error, *m_captions, decimalSeparator));
    };
    handOver(m_main->wedgeInput()->value(), m_main->speedInput()->value(), std::nullopt);
    m_main->SetApplyEnded([handOver](const ApplyInputs& inputs, const std::optional<std::string>& error) {
        handOver(inputs.WedgeDegrees, inputs.FreeStreamSpeed, error);
    });
}

Application::~Application() = default;

}  // namespace lambrika
