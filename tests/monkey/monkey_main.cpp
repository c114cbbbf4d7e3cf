// lambrika-monkey SECONDS [SEED]: starts the program in this process exactly
// as main() does, now and then with a file on its command line, and lets a
// seeded random user work its windows for SECONDS; "Выход" or the user's own
// restart starts it anew (a new application object) and the run goes on. Any
// fault stops the run at once with the seed, the action index and the last
// 20 actions: an invariant broken after an action, a sanitizer report, an
// abort, or an event loop that stood still for more than 2 s. The last line
// of a run without a fault is "N events, no fault". With LAMBRIKA_MONKEY_ECHO
// set, every action is written to standard error as it begins.
#include "app/application_start.h"
#include "app/command_line.h"
#include "app/program.h"
#include "tests/monkey/full_folder.h"
#include "tests/monkey/action_log.h"
#include "tests/monkey/describe.h"
#include "tests/monkey/scratch_folder.h"
#include "tests/monkey/session.h"
#include "tests/monkey/watchdog.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#else
#include <execinfo.h>
#endif

namespace {

using namespace lambrika::monkey;
using namespace std::chrono_literals;

ActionLog* g_log = nullptr;
pthread_t g_guiThread;
std::atomic<bool> g_reported{false};

// Once per process: the first fault is the one that counts.
void ReportOnce(const std::string& fault)
{
    if (g_log && !g_reported.exchange(true))
        WriteToStderr(g_log->Report(fault));
}

[[noreturn]] void Fail(const std::string& fault)
{
    ReportOnce(fault);
    std::_Exit(1);
}

void PrintGuiStack(int)
{
    WriteToStderr("the GUI thread is here:\n");
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_print_stack_trace();
#else
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
#endif
}

void OnAbort(int signal)
{
    ReportOnce(std::string("the program stopped with signal ") + Decimal(signal) + " (" + strsignal(signal) + ")");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#if defined(__SANITIZE_ADDRESS__)
void OnSanitizerDeath() { ReportOnce("the sanitizer stopped the run (its report is above)"); }
#endif

void InstallCrashReports()
{
    g_guiThread = pthread_self();
    std::signal(SIGUSR2, PrintGuiStack);
    std::signal(SIGABRT, OnAbort);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(OnSanitizerDeath);
#else
    for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, OnAbort);
#endif
}

// The event loop stood still: say where the GUI thread is, then stop.
void OnStall(const std::string& what, std::chrono::milliseconds silent, std::chrono::milliseconds busy)
{
    ReportOnce(what + " stood still for " + Decimal(silent.count()) + " ms; the GUI thread ran " +
               Decimal(busy.count()) + " ms of it");
    pthread_kill(g_guiThread, SIGUSR2);
    std::this_thread::sleep_for(2s);
    std::_Exit(1);
}

// The offscreen platform's notes on what it cannot do (raise a window, grab
// the keyboard) would bury the run's output; everything else is shown.
QtMessageHandler g_standardMessages = nullptr;

void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message.startsWith(QStringLiteral("This plugin does not support")) ||
                                 message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))))
        return;
    if (g_standardMessages)
        g_standardMessages(type, context, message);
}

bool ParseNumber(const char* text, std::uint64_t& value)
{
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && ptr == end && ptr != text;
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t seconds = 0;
    std::uint64_t seed = 0;
    if (argc < 2 || argc > 3 || !ParseNumber(argv[1], seconds) || seconds == 0 ||
        (argc == 3 && !ParseNumber(argv[2], seed))) {
        std::cerr << "usage: lambrika-monkey SECONDS [SEED]\n";
        return 2;
    }
    if (argc == 2)
        seed = std::random_device()();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::cout << "monkey: " + Decimal(static_cast<std::int64_t>(seconds)) + " s, seed " +
                     Decimal(static_cast<std::int64_t>(seed))
              << std::endl;

    // Before any thread starts: the small full file system is mounted where
    // no one else sees it, and goes with the process however it ends.
    const bool mayMount = PrivateMounts();
    ActionLog log(seed, std::getenv("LAMBRIKA_MONKEY_ECHO") != nullptr);
    g_log = &log;
    InstallCrashReports();
    g_standardMessages = qInstallMessageHandler(FilterMessages);
    ScratchFolder scratch(mayMount);
    if (scratch.fullPath().isEmpty())
        std::cout << "monkey: no small full file system (it needs the superuser); saves into one are left out"
                  << std::endl;
    // A file dialog opens in the working folder: if one ever shows for real,
    // what it makes stays in the scratch folder.
    QDir::setCurrent(scratch.path());
    Watchdog watchdog(OnStall);
    Run run{Dice(seed), Dice(~seed), log,
            scratch,    watchdog,    std::chrono::steady_clock::now() + std::chrono::seconds(seconds),
            Fail,       {},          {}};

    // Started from a file manager now and then: a file on the command line.
    const auto anyFile = [&run, &scratch] {
        return run.dice.Chance(0.3) ? run.dice.Pick(scratch.CommandLineNames()) : QString();
    };
    QString file = anyFile();
    for (;;) {
        // The program's own command line, as main() reads it.
        std::vector<std::string> arguments = {argv[0]};
        if (!file.isEmpty())
            arguments.push_back(QFile::encodeName(file).toStdString());
        std::vector<char*> programArgv;
        programArgv.reserve(arguments.size() + 1);
        for (std::string& a : arguments)
            programArgv.push_back(a.data());
        programArgv.push_back(nullptr);
        int programArgc = static_cast<int>(arguments.size());
        const bool realFileDialogs = run.dice.Chance(0.3);
        log.End(log.Begin("start the program" + (file.isEmpty() ? std::string() : " with \"" + Text(file) + "\"") +
                          (realFileDialogs ? ", its own file dialogs" : "")));

        watchdog.Expect(10s, "the start-up of the program");
        lambrika::ApplicationStart start(programArgc, programArgv.data());
        lambrika::Program program;
        Session session(program.app(), program.errors(), run, realFileDialogs);
        // As main() does: argv as the application object left it.
        lambrika::OpenFromCommandLine(std::vector<std::string>(programArgv.data(), programArgv.data() + programArgc),
                                      program.app().mainWindow(), program.errors(), std::cerr);
        session.Start();
        QApplication::exec();
        watchdog.Expect(10s, "the end of the program");
        if (session.finished())
            break;
        if (!session.leaving() && !session.restarting())
            Fail("the event loop ended, but the main window was not closed");
        if (std::chrono::steady_clock::now() >= run.deadline)
            break;
        ++run.tally.restarts;
        file = session.restarting() ? session.restartFile() : anyFile();
    }

    if (g_reported)
        std::_Exit(1);  // a fault came from another thread meanwhile
    std::string summary = "menu commands:";
    for (const auto& [command, times] : run.tally.commands)
        summary += " " + command + " " + Decimal(times) + ";";
    summary += "\nmessage boxes answered " + Decimal(run.tally.boxesAnswered) + ", file dialogs answered " +
               Decimal(run.tally.dialogsAnswered) + ", restarts " + Decimal(run.tally.restarts) + "\n";
    summary += Decimal(static_cast<std::int64_t>(log.count())) + " events, no fault\n";
    std::cout << summary << std::flush;
    return 0;
}
