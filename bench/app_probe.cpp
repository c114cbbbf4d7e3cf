// Measures the running program as a user sees it: how long the main window
// takes to appear with the default solution, and how much processor time
// the flight window's animation of 500 particles costs over 10 seconds.
// Run it under a display, e.g.: xvfb-run -a ./build/bench/app_probe
#include "app/application.h"
#include "ui/dialogs/settings_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <iostream>
#include <sys/resource.h>

namespace {

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication qapp(argc, argv);
    lambrika::ErrorReporter errors;
    lambrika::Application app(",", errors);
    if (!QTest::qWaitForWindowExposed(&app.Main(), 5000)) {
        std::cerr << "the main window was not shown\n";
        return 1;
    }
    std::cout << "main window shown after " << sinceStart.elapsed() << " ms\n";

    app.Opt().SpinEdit1()->setValue(500);
    app.Main().N3Click();
    QTest::qWait(1000);
    const double before = ProcessorSeconds();
    QElapsedTimer window;
    window.start();
    QTest::qWait(10000);
    const double used = ProcessorSeconds() - before;
    std::cout << "animation of 500 particles: " << 100.0 * used / (window.elapsed() / 1000.0)
              << " % of one core over " << window.elapsed() / 1000.0 << " s\n";
    return 0;
}
