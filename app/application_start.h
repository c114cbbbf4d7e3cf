// The toolkit's application object, made while a second thread does the
// first-use work of the fonts, which the main window would otherwise wait
// for.
//
// Before the first text can be laid out, the system's font configuration
// is read (on Debian some fifty XML files: about a quarter of the work done
// before the main window shows) and Qt fills its font database from it.
// Neither depends on what the main thread does meanwhile, so a second thread
// starts on the configuration at once, while the main thread connects to
// the display, and goes on to the font database as soon as the application
// object exists, while the main thread makes the icon and the menu.
//
// Only thread-safe calls are made there: fontconfig's FcInit(), which needs
// nothing of Qt and so can run before the application object exists, and
// then QFontDatabase::families(), which needs the application object and
// fills the database under Qt's own lock. The main thread waits for the
// configuration before it lets any font be used (else fontconfig would read
// it a second time), and for the database on Qt's lock if it gets there
// first; what the windows show does not change.
#pragma once

#include <QApplication>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace lambrika {

class ApplicationStart {
public:
    // As QApplication(argc, argv); argc must outlive the object. Returns once
    // the font configuration is read, so the first font that is used finds
    // it.
    ApplicationStart(int& argc, char** argv);
    // The same, and `thenOnTheSecondThread` runs on the second thread after
    // the font database is filled (for tests of the thread's lifetime).
    ApplicationStart(int& argc, char** argv, std::function<void()> thenOnTheSecondThread);
    // Waits for the second thread before the application object goes.
    ~ApplicationStart();
    ApplicationStart(const ApplicationStart&) = delete;
    ApplicationStart& operator=(const ApplicationStart&) = delete;

    QApplication& application() { return m_application; }

private:
    void warmUp(const std::stop_token& stop);

    std::function<void()> m_then;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_configurationRead = false;
    bool m_applicationMade = false;
    std::jthread m_warmUp;  // started before the application object is made
    QApplication m_application;
};

}  // namespace lambrika
