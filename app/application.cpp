#include "app/application.h"

#include "app/capability_windows.h"
#include "ui/dialogs/picture_window.h"
#include "ui/dialogs/settings_window.h"
#include "ui/dialogs/spare_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

namespace lambrika {

namespace {

// Runs `then` from the event loop once the window is first on the screen.
class AfterFirstExposure : public QObject {
public:
    AfterFirstExposure(QWindow& window, QObject& context, std::function<void()> then)
        : QObject(&window), m_context(context), m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            QTimer::singleShot(0, &m_context, std::move(m_then));
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    QObject& m_context;
    std::function<void()> m_then;
};

}  // namespace

Application::Application(const std::string& decimalSeparator, ErrorReporter& errors)
    : m_decimalSeparator(decimalSeparator), m_errors(errors)
{
    std::vector<WindowCommand> commands;
    for (const CapabilityWindow& capability : CapabilityWindows())
        commands.push_back(capability.Command);
    m_main = std::make_unique<MainWindow>(m_flow, m_flight, errors, m_activation, decimalSeparator, commands);
    // The other windows are made once the main window is on the screen, so
    // the user sees it without waiting for them; or before that, as soon as
    // one of them is asked for.
    m_main->setSecondaryWindowsMaker([this] { makeSecondaryWindows(); });
    if (QWindow* shown = m_main->windowHandle(); shown && m_main->isVisible())
        new AfterFirstExposure(*shown, *m_main, [this] { RunGuarded(m_errors, [this] { makeSecondaryWindows(); }); });
    else
        makeSecondaryWindows();
}

void Application::makeSecondaryWindows()
{
    if (m_settings)
        return;
    m_settings = std::make_unique<SettingsWindow>(m_flow, *m_main, m_errors);
    m_flightWindow = std::make_unique<FlightWindow>(m_flow, m_flight, m_random, *m_main, m_errors, m_activation);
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

    const ShowVariantOf showVariant = [this](ProblemType type, const std::vector<long double>& given, double gamma) {
        const std::optional<std::size_t> index = WindowShowing(type);
        if (!index)
            throw std::logic_error("no window shows a variant of this problem");
        CapabilityWindows()[*index].ShowVariant(*m_capabilities.at(*index), *m_main, given, gamma);
        m_main->showCommandedWindow(*index);
    };
    const CapabilityContext context{m_flow, *m_main, m_errors, m_decimalSeparator, showVariant};
    for (const CapabilityWindow& capability : CapabilityWindows()) {
        m_capabilities.push_back(capability.Make(context));
        m_activation.Track(m_capabilities.back().get());
        windows.Commanded.push_back(m_capabilities.back().get());
    }
    m_main->setSecondaryWindowsMaker(nullptr);
    m_main->setSecondaryWindows(windows);
    // The windows that follow Apply do so from now on; the last run, which
    // ended before they existed, is handed over first.
    auto handOver = [this](const ApplyInputs& inputs, const ApplyResult& result) {
        const ApplyOutcome outcome = DescribeApply(m_flow, inputs, result);
        for (std::size_t i = 0; i < m_capabilities.size(); ++i)
            if (const auto follow = CapabilityWindows()[i].ApplyEnded)
                follow(*m_capabilities[i], outcome);
    };
    handOver(m_main->lastInputs(), m_main->lastResult());
    m_main->setApplyEnded(handOver);
}

SettingsWindow& Application::settingsWindow()
{
    makeSecondaryWindows();
    return *m_settings;
}

FlightWindow& Application::flightWindow()
{
    makeSecondaryWindows();
    return *m_flightWindow;
}

SpareWindow& Application::spareWindow()
{
    makeSecondaryWindows();
    return *m_spare;
}

PictureWindow& Application::pictureWindow()
{
    makeSecondaryWindows();
    return *m_picture;
}

QWidget& Application::capabilityWindow(std::size_t index)
{
    makeSecondaryWindows();
    return *m_capabilities.at(index);
}

// The windows go in the reverse of their making, the capability windows first.
Application::~Application()
{
    while (!m_capabilities.empty())
        m_capabilities.pop_back();
}

}  // namespace lambrika
