// One life of the program under the monkey, from its start to "Выход" or
// the end of the run. A chain of short timers takes one user action at a
// time: clicks, double clicks and drags anywhere, keys, typing and arrows in
// the spin fields, menu commands, the settings at their extremes, the
// flight window's pointer, slider and check boxes, closing and switching
// windows. Windows, controls and menu items are found anew before every
// action, so windows added to the program are covered as they come. Each
// action goes in through the window system, so Qt drops what a modal box or
// a disabled window would not take from a user. Modal boxes are answered
// after a few further actions; file dialogs answer with names from the
// scratch folder, those of the capability windows found from their table;
// in some lives of the program the real file dialogs stay and are answered
// by typing, kept inside the scratch folder. Text of every kind (long,
// Unicode, set codes, answers, pasted from the clipboard) goes into every
// text field of every window, and now and then the program is started anew
// with a file on its command line. The invariants are checked after every
// action, once the program's windows are all made.
#pragma once

#include "tests/monkey/dice.h"
#include "tests/monkey/window_system.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QFileDialog;
class QLineEdit;
class QMenuBar;
class QPrinter;
class QWindow;
class QWidget;

namespace lambrika {
class Application;
class ErrorReporter;
class IntSpinEdit;
}  // namespace lambrika

namespace lambrika::monkey {

class ActionLog;
class Invariants;
class ScratchFolder;
class Watchdog;

// What a run counts, for its closing summary.
struct Tally {
    std::map<std::string, int> commands;  // menu commands triggered, by caption
    int boxesAnswered = 0;
    int dialogsAnswered = 0;
    int restarts = 0;
};

// What lives across the restarts of the program within one run.
struct Run {
    // The choices of actions, targets and values.
    Dice dice;
    // The pauses between actions, apart from the choices: how often a step
    // has to wait for a menu to open depends on timing, and must not shift
    // the choices that follow.
    Dice pauses;
    ActionLog& log;
    ScratchFolder& scratch;
    Watchdog& watchdog;
    std::chrono::steady_clock::time_point deadline;
    // Reports a fault with the log and ends the process.
    std::function<void(const std::string& fault)> fail;
    WindowSystem windows;
    Tally tally;
};

class Session : public QObject {
public:
    // Each kind of action the monkey takes, in the order of their weights.
    enum class Action {
        Click,
        ClickControl,
        ClickButton,
        DoubleClick,
        Drag,
        Hover,
        PressKey,
        EditField,
        StepField,
        MenuCommand,
        ChangeSettings,
        PointInFlight,
        FlightControls,
        CloseWindow,
        SwitchWindow,
        Scroll,
        TypeText,
        PasteText,
        Restart,
        AnswerModal,
    };

    // With `realFileDialogs`, the program's own file dialogs stay and are
    // answered as a user answers them; otherwise each asks the monkey.
    Session(Application& app, const ErrorReporter& errors, Run& run, bool realFileDialogs = false);
    ~Session() override;

    // The first action comes from the event loop, which the caller runs.
    void Start();
    // One action of that kind now, as a step would take it (for tests);
    // false when it found nothing to act on.
    bool Perform(Action action);
    // The program is to be started anew, with this file on its command line
    // (none when empty), once the event loop has ended.
    bool restarting() const { return m_restart; }
    const QString& restartFile() const { return m_restartFile; }
    // The main window was closed ("Выход" or its close box): the program ends.
    bool leaving() const { return m_leaving; }
    // The run's time is up and the event loop was told to end.
    bool finished() const { return m_finished; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Outcome { Done, Wait, Abandon };
    using PlanStep = std::function<Outcome()>;
    struct MenuPath {
        QPointer<QMenuBar> bar;
        std::vector<QPointer<QAction>> actions;  // from the bar's item to the command
        std::string text;
    };

    void ScheduleStep();
    void Step();
    void EndingStep();
    void Act(const std::string& what, const std::function<void()>& perform);
    void CheckInvariants();
    // The windows after the main one are made by the program from its event
    // loop (or by a command-line file that needs them); the monkey's
    // invariants and dialogs wait for them, so that the start-up goes the
    // program's own way.
    bool Prepared();
    void ConfineToScratch(QFileDialog& dialog);
    // The targets, in an order that depends on the seed alone.
    std::vector<QWidget*> VisibleWindows();
    QWidget* PickWindow(bool popups);
    std::vector<QWidget*> Controls(QWidget* window);
    QPoint PointIn(const QWidget* window, int margin = 0);
    QPoint PointOn(const QWidget* control);
    Qt::MouseButton PickButton();
    // A click-to-focus window manager activates the window clicked into,
    // unless a popup has the pointer or a modal dialog keeps the front.
    bool WouldActivate(const QWidget* window);
    void Focus(const QPointer<QWidget>& window, bool activate);
    // Focuses the window, clicks into it at `at` and selects all with
    // Ctrl+A, as a user does before typing over a field; the window that
    // then takes the keys, none when the window went meanwhile.
    QPointer<QWindow> SelectAllAt(const QPointer<QWidget>& window, bool activate, QPoint at);

    // The actions; each returns false when it found nothing to act on.
    bool RandomAction();
    bool Click(bool onControl, bool twice);
    bool ClickButton();
    bool Drag();
    bool Hover();
    bool PressKey();
    bool EditField();
    bool StepField();
    bool MenuCommand(const std::function<bool(const QAction&)>& wanted);
    bool ChangeSettings();
    bool PointInFlight();
    bool FlightControls();
    bool CloseWindow();
    bool SwitchWindow();
    bool Scroll();
    bool ActOnPopup();
    void AnswerModal(QWidget* modal);
    bool AnswerFileDialogWindow(QFileDialog& dialog);
    bool TypeText(bool paste);
    bool Restart();

    void TypeInto(IntSpinEdit* field, const QString& text, bool tabAfter);
    QString ValueFor(const IntSpinEdit& field);
    std::vector<IntSpinEdit*> VisibleFields();
    // Every edit line of every window, those of the spin fields included.
    std::vector<QLineEdit*> TextFields();
    QString TextFor(bool paste, std::string& described);
    std::vector<MenuPath> MenuCommands();
    void PlanMenu(const MenuPath& path);
    Outcome MenuStep(const MenuPath& path, std::size_t i);
    std::string ChoosePrinter(const QAction& command);
    std::optional<QString> AnswerFileDialog(const char* which, const std::vector<QString>& names);

    Application& m_app;
    Run& m_run;
    std::unique_ptr<Invariants> m_invariants;
    std::unique_ptr<QPrinter> m_printer;
    QTimer m_heartbeat;
    std::deque<PlanStep> m_plan;
    int m_waits = 0;
    std::map<const QObject*, std::uint64_t> m_windowOrder;
    std::uint64_t m_nextWindow = 0;
    std::map<const QObject*, int> m_modalCountdown;
    bool m_leaving = false;
    bool m_ending = false;
    bool m_stopped = false;
    bool m_finished = false;
    bool m_realFileDialogs = false;
    bool m_restart = false;
    QString m_restartFile;
    const ErrorReporter& m_errors;
    int m_startWaits = 0;
    int m_endingSteps = 0;
    std::chrono::steady_clock::time_point m_lastActivation;
};

}  // namespace lambrika::monkey
