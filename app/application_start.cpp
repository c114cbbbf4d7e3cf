#include "app/application_start.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace lambrika {

ApplicationStart::ApplicationStart(int& argc, char** argv) : ApplicationStart(argc, argv, nullptr) {}

ApplicationStart::ApplicationStart(int& argc, char** argv, std::function<void()> thenOnTheSecondThread)
    : m_then(std::move(thenOnTheSecondThread)),
      m_warmUp([this](const std::stop_token& stop) { warmUp(stop); }),
      m_application(argc, argv)
{
    std::unique_lock lock(m_mutex);
    m_applicationMade = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_configurationRead; });
}

// The body runs before the members go: the second thread is done before the
// application object is destroyed. Should the application object never have
// been made (its constructor threw), the thread is stopped and joined by its
// own destructor.
ApplicationStart::~ApplicationStart()
{
    m_warmUp.request_stop();
    m_warmUp.join();
}

void ApplicationStart::warmUp(const std::stop_token& stop)
{
    // Fails only where fontconfig finds no configuration at all; the toolkit
    // then meets the same failure itself.
    FcInit();
    std::unique_lock lock(m_mutex);
    m_configurationRead = true;
    m_changed.notify_all();
    if (!m_changed.wait(lock, stop, [this] { return m_applicationMade; }))
        return;
    lock.unlock();
    QFontDatabase::families();
    if (m_then)
        m_then();
}

}  // namespace lambrika
