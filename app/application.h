// The application object: it owns the one instance of each shared record,
// of the particle generator and of each window, creates the windows in
// their order and hands each the records and windows it works with.
// The exact-theory window comes last, after the five of the original set.
#pragma once

#include "core/records.h"
#include "ui/flight/flight_random.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"

#include <memory>
#include <string>

namespace lambrika {

class TForm3;
class TForm4;
class TForm5;
class TMain;
class TOpt;
class TTheory;
class MainWindowCaptions;

class Application {
public:
    // Creates Main (which shows itself with the default solution), then
    // Opt, Form3, Form4, Form5 and Theory, hidden. decimalSeparator is the
    // locale's.
    Application(std::string decimalSeparator, ErrorReporter& errors);
    ~Application();

    TMain& Main() { return *m_main; }
    TOpt& Opt() { return *m_opt; }
    TForm3& Form3() { return *m_form3; }
    TForm4& Form4() { return *m_form4; }
    TForm5& Form5() { return *m_form5; }
    TTheory& Theory() { return *m_theory; }
    FlowSolution& flow() { return m_flow; }
    FlightState& flight() { return m_flight; }
    WindowActivation& activation() { return m_activation; }

private:
    FlowSolution m_flow;
    FlightState m_flight;
    FlightRandom m_random;
    WindowActivation m_activation;
    std::unique_ptr<TMain> m_main;
    std::unique_ptr<TOpt> m_opt;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<MainWindowCaptions> m_captions;
    std::unique_ptr<TTheory> m_theory;
};

}  // namespace lambrika
