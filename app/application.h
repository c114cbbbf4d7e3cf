// The application object: it owns the one instance of each shared record
// and of each window, creates the windows in their order and hands each the
// records and windows it works with.
#pragma once

#include "core/records.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"

#include <memory>
#include <string>

namespace lambrika {

class TMain;

class Application {
public:
    // Creates the windows; the main window shows itself with the default
    // solution while it is created. decimalSeparator is the locale's.
    Application(std::string decimalSeparator, ErrorReporter& errors);
    ~Application();

    TMain& Main() { return *m_main; }
    FlowSolution& flow() { return m_flow; }
    FlightState& flight() { return m_flight; }
    WindowActivation& activation() { return m_activation; }

private:
    FlowSolution m_flow;
    FlightState m_flight;
    WindowActivation m_activation;
    std::unique_ptr<TMain> m_main;
};

}  // namespace lambrika
