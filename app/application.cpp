#include "app/application.h"

#include "ui/dialogs/picture_window.h"
#include "ui/dialogs/settings_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"

namespace lambrika {

Application::Application(std::string decimalSeparator, ErrorReporter& errors)
{
    m_main = std::make_unique<TMain>(m_flow, m_flight, errors, m_activation, std::move(decimalSeparator));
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
    m_main->SetSecondaryWindows(windows);
}

Application::~Application() = default;

}  // namespace lambrika
