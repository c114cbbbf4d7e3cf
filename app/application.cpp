#include "app/application.h"

#include "ui/airfoil/airfoil_window.h"
#include "ui/dialogs/picture_window.h"
#include "ui/dialogs/settings_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/theory/theory_window.h"
#include "ui/variants/variants_window.h"
#include "ui/widgets/int_spin_edit.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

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
    m_main = std::make_unique<MainWindow>(m_flow, m_flight, errors, m_activation, decimalSeparator);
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
    if (m_theory)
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

    // The theory and the airfoil window follow every Apply from now on; the
    // last one, which ran before they existed, is handed over first.
    m_theory = std::make_unique<TheoryWindow>(m_errors, m_decimalSeparator);
    m_theory->placeBeside(*m_main);
    m_activation.Track(m_theory.get());
    windows.Theory = m_theory.get();
    m_airfoil = std::make_unique<AirfoilWindow>(m_errors, m_decimalSeparator);
    m_activation.Track(m_airfoil.get());
    windows.Airfoil = m_airfoil.get();
    m_variants = std::make_unique<VariantsWindow>(m_flow, *m_main, m_errors);
    m_activation.Track(m_variants.get());
    windows.Variants = m_variants.get();
    m_main->setSecondaryWindowsMaker(nullptr);
    m_main->setSecondaryWindows(windows);
    auto handOver = [this](const ApplyInputs& inputs, const ApplyResult& result) {
        const ApplyOutcome outcome = DescribeApply(m_flow, inputs, result);
        m_theory->applyEnded(outcome);
        m_airfoil->applyEnded(outcome);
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

TheoryWindow& Application::theoryWindow()
{
    makeSecondaryWindows();
    return *m_theory;
}

AirfoilWindow& Application::airfoilWindow()
{
    makeSecondaryWindows();
    return *m_airfoil;
}

VariantsWindow& Application::variantsWindow()
{
    makeSecondaryWindows();
    return *m_variants;
}

Application::~Application() = default;

}  // namespace lambrika
