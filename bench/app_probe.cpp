// Measures the running program as a user sees it: how long the main window
// takes to appear with the default solution, against an empty main window
// of the same size started the same way in the same run (each in a fresh
// process of this program, in turn, timed from the start of the process
// to the window's first showing), and how much processor time
// the flight window's animation of 500 particles costs over 10 seconds in
// the program's own event loop, with the number of ticks and repaints.
// Then, in the same run, what the same ticks cost on an image of their own
// with nothing else around them: back to back, as the benchmarks run them,
// and each pair after a pause of one timer interval, as the window runs
// them but without the event loop and the repaints.
// Run it under a display, e.g.: xvfb-run -a ./build/bench/app_probe
#include "app/application.h"
#include "app/application_start.h"
#include "bench/flight_on_window_image.h"
#include "ui/dialogs/settings_window.h"
#include "flight/flight_scene.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"

#include "app/program.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <ctime>
#include <algorithm>
#include <iostream>
#include <optional>
#include <vector>
#include <thread>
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

// Processor time, in % of one core at 200 a second, of `step` run `times`
// times, each after a pause of `pause` (none: back to back). The time
// spent asleep is not processor time; going to sleep and waking up is.
template <typename Step>
double StepLoad(int times, std::chrono::microseconds pause, Step&& step)
{
    const double start = ThreadSeconds();
    for (int i = 0; i < times; ++i) {
        if (pause.count() > 0)
            std::this_thread::sleep_for(pause);
        step();
    }
    return 100.0 * (ThreadSeconds() - start) / times * 200;
}

// A particle tick (slider at `slider`) and a scene tick (check boxes as the
// window starts) on the window's image, on a cloud already in view.
class TickPair {
public:
    TickPair(const lambrika::FlowSolution& flow, int particles, int slider)
        : m_window(flow, particles), m_slider(slider)
    {
        for (int i = 0; i < 200; ++i)
            (*this)();
    }
    void operator()()
    {
        lambrika::TickParticles(m_window.flight, m_window.random, m_slider, m_window.canvas);
        lambrika::FlightCheckBoxes boxes;
        lambrika::TickFlightScene(m_window.flight, boxes, m_window.canvas);
    }

private:
    lambrika::FlightOnWindowImage m_window;
    int m_slider;
};

// The client area of the main window, which the empty window copies.
constexpr QSize kMainClientSize(862, 511);

// A child run: the program as main() starts it, or an empty main window of
// the same size; says "shown" once its window is exposed, then ends.
int ShowOneWindow(int argc, char** argv, bool program)
{
    // The program's application object is made as main() makes it, with the
    // fonts prepared beside it; the empty window has the bare one.
    std::optional<lambrika::ApplicationStart> start;
    std::optional<QApplication> bare;
    if (program)
        start.emplace(argc, argv);
    else
        bare.emplace(argc, argv);
    std::unique_ptr<lambrika::Program> lambrika;
    QMainWindow empty;
    QWidget* window = &empty;
    if (program) {
        lambrika = std::make_unique<lambrika::Program>();
        window = &lambrika->app().mainWindow();
    } else {
        auto* client = new QWidget(&empty);
        client->setFixedSize(kMainClientSize);
        empty.setCentralWidget(client);
        empty.show();
    }
    // Said at the exposure itself: what the program does after it, the user
    // no longer waits for.
    struct SayShown : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                std::cout << "shown" << std::endl;
                QCoreApplication::exit(0);
            }
            return false;
        }
    } sayShown;
    window->windowHandle()->installEventFilter(&sayShown);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}

// Milliseconds from starting a child run to its window's first showing.
double TimeToShown(const QString& self, const QString& mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(self, {mode});
    while (child.waitForReadyRead(10000))
        if (child.readAll().contains("shown"))
            break;
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    return ms;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Start-ups of the program and of the empty window, in turn, so both see
// the machine in the same state; medians of each.
void CompareStartUps(const QString& self, int pairs)
{
    std::vector<double> program, empty;
    for (int i = 0; i < pairs; ++i) {
        empty.push_back(TimeToShown(self, QStringLiteral("--empty-window")));
        program.push_back(TimeToShown(self, QStringLiteral("--program-window")));
    }
    const double p = Median(program), e = Median(empty);
    std::cout << "start-up to the first shown main window (medians of " << pairs << "): program " << p
              << " ms, empty main window of the same size " << e << " ms, ratio " << p / e << "\n";
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string mode = argv[i];
        if (mode == "--empty-window" || mode == "--program-window")
            return ShowOneWindow(argc, argv, mode == "--program-window");
        if (mode == "--start-up-only") {
            CompareStartUps(QString::fromLocal8Bit(argv[0]), 15);
            return 0;
        }
    }
    CompareStartUps(QString::fromLocal8Bit(argv[0]), 15);

    QElapsedTimer sinceStart;
    sinceStart.start();
    TimingApplication qapp(argc, argv);
    lambrika::ErrorReporter errors;
    lambrika::Application app(",", errors);
    if (!QTest::qWaitForWindowExposed(&app.mainWindow(), 5000)) {
        std::cerr << "the main window was not shown\n";
        return 1;
    }
    std::cout << "main window shown after " << sinceStart.elapsed() << " ms\n";

    app.settingsWindow().particleCountField()->setValue(500);
    app.mainWindow().showFlightWindow();
    RunFor(1000);  // the cloud comes into view
    int particleTicks = 0;
    int sceneTicks = 0;
    QObject::connect(&app.flightWindow().particleTimer(), &QTimer::timeout, [&] { ++particleTicks; });
    QObject::connect(&app.flightWindow().sceneTimer(), &QTimer::timeout, [&] { ++sceneTicks; });
    PaintCounter counter;
    app.flightWindow().installEventFilter(&counter);
    qapp.timers[0] = &app.flightWindow().particleTimer();
    qapp.timers[1] = &app.flightWindow().sceneTimer();
    qapp.window = &app.flightWindow();
    const double before = ProcessorSeconds();
    QElapsedTimer window;
    window.start();
    RunFor(10000);
    const double used = ProcessorSeconds() - before;
    const double seconds = window.elapsed() / 1000.0;
    std::cout << "animation of 500 particles: " << 100.0 * used / seconds << " % of one core over " << seconds << " s; "
              << particleTicks / seconds << " particle ticks, " << sceneTicks / seconds << " scene ticks and "
              << counter.paints / seconds << " repaints a second, each of "
              << 100.0 * counter.area / counter.paints / (app.flightWindow().width() * app.flightWindow().height())
              << " % of the window on average\n"
              << "the ticks themselves in this run: " << 100.0 * qapp.tickSeconds / seconds
              << " % of one core; repainting what changed: " << 100.0 * qapp.showSeconds / seconds << " %\n";

    app.flightWindow().close();
    const int slider = app.flightWindow().speedSlider()->value();
    using std::chrono::microseconds;
    TickPair ticks(app.flow(), 500, slider);
    const double backToBack = StepLoad(2000, microseconds(0), ticks);
    const double afterPauses = StepLoad(400, microseconds(5000), ticks);
    const double pausesAlone = StepLoad(400, microseconds(5000), [] {});
    std::cout << "the same ticks alone, 200 of each a second: back to back " << backToBack
              << " % of one core; each pair after a 5 ms pause " << afterPauses << " %, of it the pauses "
              << pausesAlone << " %\nload / back to back: " << 100.0 * used / seconds / backToBack << "\n";
    return 0;
}
