// Measures the running program as a user sees it: how long the main window
// takes to appear with the default solution, and how much processor time
// the flight window's animation of 500 particles costs over 10 seconds in
// the program's own event loop, with the number of ticks and repaints.
// Run it under a display, e.g.: xvfb-run -a ./build/bench/app_probe
#include "app/application.h"
#include "ui/dialogs/settings_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <iostream>
#include <sys/resource.h>

namespace {

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// The application, timing the events of the flight window's two timers (the
// ticks themselves, within the run) and the window's update requests (the
// repaints of what changed, with the flush to the display), apart: the
// scene tick's handler shows the changes itself.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    const QObject* timers[2] = {};
    const QObject* window = nullptr;
    double tickSeconds = 0;
    double showSeconds = 0;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool tick = event->type() == QEvent::Timer && (receiver == timers[0] || receiver == timers[1]);
        const bool show = event->type() == QEvent::UpdateRequest && receiver == window;
        if (!tick && !show)
            return QApplication::notify(receiver, event);
        const double start = ThreadSeconds();
        const double shownBefore = showSeconds;
        const bool handled = QApplication::notify(receiver, event);
        const double spent = ThreadSeconds() - start;
        if (show)
            showSeconds += spent;
        else
            tickSeconds += spent - (showSeconds - shownBefore);
        return handled;
    }
};

// Runs the event loop as the program does, for the given time.
void RunFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

struct PaintCounter : QObject {
    int paints = 0;
    double area = 0;  // pixels repainted
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                area += double(r.width()) * r.height();
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    TimingApplication qapp(argc, argv);
    lambrika::ErrorReporter errors;
    lambrika::Application app(",", errors);
    if (!QTest::qWaitForWindowExposed(&app.Main(), 5000)) {
        std::cerr << "the main window was not shown\n";
        return 1;
    }
    std::cout << "main window shown after " << sinceStart.elapsed() << " ms\n";

    app.Opt().SpinEdit1()->setValue(500);
    app.Main().N3Click();
    RunFor(1000);  // the cloud comes into view
    int particleTicks = 0;
    int sceneTicks = 0;
    QObject::connect(&app.Form3().Timer1(), &QTimer::timeout, [&] { ++particleTicks; });
    QObject::connect(&app.Form3().Timer2(), &QTimer::timeout, [&] { ++sceneTicks; });
    PaintCounter counter;
    app.Form3().installEventFilter(&counter);
    qapp.timers[0] = &app.Form3().Timer1();
    qapp.timers[1] = &app.Form3().Timer2();
    qapp.window = &app.Form3();
    const double before = ProcessorSeconds();
    QElapsedTimer window;
    window.start();
    RunFor(10000);
    const double used = ProcessorSeconds() - before;
    const double seconds = window.elapsed() / 1000.0;
    std::cout << "animation of 500 particles: " << 100.0 * used / seconds << " % of one core over " << seconds
              << " s; " << particleTicks / seconds << " particle ticks, " << sceneTicks / seconds
              << " scene ticks and " << counter.paints / seconds << " repaints a second, each of "
              << 100.0 * counter.area / counter.paints / (app.Form3().width() * app.Form3().height())
              << " % of the window on average\n"
              << "the ticks themselves in this run: " << 100.0 * qapp.tickSeconds / seconds
              << " % of one core; repainting what changed: " << 100.0 * qapp.showSeconds / seconds << " %\n";
    return 0;
}
