// The application object: it owns the one instance of each shared record,
// of the particle generator and of each window, creates the windows in
// their order and hands each the records and windows it works with.
// The exact-theory and the airfoil window come after the five of the
// original set, the window of sets of variants last.
#pragma once

#include "core/records.h"
#include "flight/flight_random.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"

#include <memory>
#include <string>

namespace lambrika {

class FlightWindow;
class SpareWindow;
class PictureWindow;
class MainWindow;
class SettingsWindow;
class TheoryWindow;
class AirfoilWindow;
class VariantsWindow;

class Application {
public:
    // Creates the main window (which shows itself with the default
    // solution), then the settings, flight, spare, picture, theory and
    // airfoil and variants windows, hidden. decimalSeparator is the locale's.
    Application(const std::string& decimalSeparator, ErrorReporter& errors);
    ~Application();

    MainWindow& mainWindow() { return *m_main; }
    SettingsWindow& settingsWindow() { return *m_settings; }
    FlightWindow& flightWindow() { return *m_flightWindow; }
    SpareWindow& spareWindow() { return *m_spare; }
    PictureWindow& pictureWindow() { return *m_picture; }
    TheoryWindow& theoryWindow() { return *m_theory; }
    AirfoilWindow& airfoilWindow() { return *m_airfoil; }
    VariantsWindow& variantsWindow() { return *m_variants; }
    FlowSolution& flow() { return m_flow; }
    FlightState& flight() { return m_flight; }
    WindowActivation& activation() { return m_activation; }

private:
    FlowSolution m_flow;
    FlightState m_flight;
    FlightRandom m_random;
    WindowActivation m_activation;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SettingsWindow> m_settings;
    std::unique_ptr<FlightWindow> m_flightWindow;
    std::unique_ptr<SpareWindow> m_spare;
    std::unique_ptr<PictureWindow> m_picture;
    std::unique_ptr<TheoryWindow> m_theory;
    std::unique_ptr<AirfoilWindow> m_airfoil;
    std::unique_ptr<VariantsWindow> m_variants;
};

}  // namespace lambrika
