// The application object: it owns the one instance of each shared record,
// of the particle generator and of each window, creates the windows in
// their order and hands each the records and windows it works with.
// The capability windows (app/capability_windows.h) come after the five of
// the original set, in the table's order.
#pragma once

#include "core/records.h"
#include "flight/flight_random.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"

#include <QWidget>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lambrika {

class FlightWindow;
class SpareWindow;
class PictureWindow;
class MainWindow;
class SettingsWindow;

class Application {
public:
    // Creates the main window (which shows itself with the default
    // solution); the settings, flight, spare, picture and capability
    // windows follow, hidden, once it is on the screen (or when first asked
    // for). decimalSeparator is the locale's.
    Application(const std::string& decimalSeparator, ErrorReporter& errors);
    ~Application();

    MainWindow& mainWindow() { return *m_main; }
    // The other windows, made now if they were not yet.
    SettingsWindow& settingsWindow();
    FlightWindow& flightWindow();
    SpareWindow& spareWindow();
    PictureWindow& pictureWindow();
    // The capability window of the table's entry `index`.
    QWidget& capabilityWindow(std::size_t index);
    // The capability window of that class.
    template <class Window>
    Window& capabilityWindow();
    FlowSolution& flow() { return m_flow; }
    FlightState& flight() { return m_flight; }
    WindowActivation& activation() { return m_activation; }

private:
    void makeSecondaryWindows();

    std::string m_decimalSeparator;
    ErrorReporter& m_errors;
    FlowSolution m_flow;
    FlightState m_flight;
    FlightRandom m_random;
    WindowActivation m_activation;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SettingsWindow> m_settings;
    std::unique_ptr<FlightWindow> m_flightWindow;
    std::unique_ptr<SpareWindow> m_spare;
    std::unique_ptr<PictureWindow> m_picture;
    std::vector<std::unique_ptr<QWidget>> m_capabilities;  // by the table's index
};

template <class Window>
Window& Application::capabilityWindow()
{
    makeSecondaryWindows();
    for (const std::unique_ptr<QWidget>& window : m_capabilities)
        if (auto* found = dynamic_cast<Window*>(window.get()))
            return *found;
    throw std::logic_error("no capability window of that class");
}

}  // namespace lambrika
