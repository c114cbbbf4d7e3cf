#include "app/application.h"

#include "ui/main/main_window.h"

namespace lambrika {

Application::Application(std::string decimalSeparator, ErrorReporter& errors)
{
    m_main = std::make_unique<TMain>(m_flow, m_flight, errors, m_activation, std::move(decimalSeparator));
}

Application::~Application() = default;

}  // namespace lambrika
