#include "tests/monkey/session.h"

#include "app/application.h"
#include "tests/monkey/action_log.h"
#include "tests/monkey/describe.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/scratch_folder.h"
#include "tests/monkey/watchdog.h"
#include "app/capability_windows.h"
#include "ui/dialogs/settings_window.h"
#include "ui/main/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QWindow>

#include <algorithm>
#include <tuple>

namespace lambrika::monkey {

namespace {

using namespace std::chrono_literals;

// How long the watchdog lets the event loop stand still.
constexpr auto kStallLimit = 2000ms;
// The longest pause between two actions, in milliseconds.
constexpr int kMaxPause = 12;
// Steps a plan may wait for a submenu before it gives up.
constexpr int kMaxWaits = 30;
// Longer than the program takes to act on a window's activation.
constexpr auto kActivationSettles = 60ms;
// Steps the first actions wait for the program's other windows.
constexpr int kMaxStartWaits = 400;

}  // namespace

Session::Session(Application& app, const ErrorReporter& errors, Run& run, bool realFileDialogs)
    : m_app(app), m_run(run), m_realFileDialogs(realFileDialogs), m_errors(errors)
{
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);

    // Closing the main window, by "Выход" or by its close box, ends the
    // program; the close event comes before anything is torn down. Window
    // activations are watched for all windows, and the real file dialogs
    // as they show.
    qApp->installEventFilter(this);
    for (const MenuPath& path : MenuCommands()) {
        QAction* command = path.actions.back();
        connect(command, &QAction::triggered, this, [this, text = path.text] { ++m_run.tally.commands[text]; });
    }

    m_heartbeat.setInterval(100);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { m_run.watchdog.Beat(); });
    if (m_realFileDialogs)
        return;
    MainWindow::FileDialogs dialogs;
    dialogs.PictureSave = [this](QWidget*) { return AnswerFileDialog("picture", m_run.scratch.PictureNames()); };
    dialogs.ParameterSave = [this](QWidget*) { return AnswerFileDialog("save", m_run.scratch.SaveNames()); };
    dialogs.ParameterOpen = [this](QWidget*) { return AnswerFileDialog("open", m_run.scratch.OpenNames()); };
    dialogs.PngSave = [this](QWidget*) { return AnswerFileDialog("png", m_run.scratch.PictureNames()); };
    dialogs.SvgSave = [this](QWidget*) { return AnswerFileDialog("svg", m_run.scratch.PictureNames()); };
    m_app.mainWindow().setFileDialogs(std::move(dialogs));
}

bool Session::Prepared()
{
    if (m_invariants)
        return true;
    // Made from the event loop after the first exposure; a user waits that
    // long, and no longer than that, before the program is pushed on.
    if (!m_app.mainWindow().findChild<SettingsWindow*>() && ++m_startWaits < kMaxStartWaits)
        return false;
    if (!m_realFileDialogs) {
        // Every capability window's dialogs, as the table names them.
        const FileDialogSubstitute exports = [this](const std::string& dialog) -> AskFileName {
            return [this, dialog](QWidget*) { return AnswerFileDialog(dialog.c_str(), m_run.scratch.ExportNames()); };
        };
        for (std::size_t i = 0; i < CapabilityWindows().size(); ++i)
            CapabilityWindows()[i].ReplaceFileDialogs(m_app.capabilityWindow(i), exports);
    }
    m_invariants = std::make_unique<Invariants>(m_app, m_errors);
    m_invariants->WatchForLeftovers(m_run.scratch.path());
    return true;
}

// A real dialog goes where the user takes it, but the monkey's user stays
// inside the scratch folder: a folder entered outside it is left at once,
// and a name chosen outside it ends the run before anything is written.
void Session::ConfineToScratch(QFileDialog& dialog)
{
    if (dialog.property("lambrikaMonkeyConfined").toBool())
        return;
    dialog.setProperty("lambrikaMonkeyConfined", true);
    const QString root = m_run.scratch.path();
    const auto inside = [root](const QString& path) {
        const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        return clean == root || clean.startsWith(root + QLatin1Char('/'));
    };
    const QPointer<QFileDialog> target(&dialog);
    // The dialog's file model follows every way the folder changes (the
    // list, the path typed, the side bar, the history buttons).
    const auto leaveOutside = [target, root, inside](const QString& folder) {
        if (target && !inside(folder))
            target->setDirectory(root);
    };
    connect(&dialog, &QFileDialog::directoryEntered, this, leaveOutside);
    if (auto* files = dialog.findChild<QFileSystemModel*>())
        connect(files, &QFileSystemModel::rootPathChanged, this, leaveOutside);
    connect(&dialog, &QFileDialog::filesSelected, this, [this, inside](const QStringList& files) {
        for (const QString& file : files)
            if (!inside(file))
                m_run.fail("a real file dialog chose " + Text(file) + ", outside the scratch folder");
    });
    if (!inside(dialog.directory().absolutePath()))
        dialog.setDirectory(root);
}

Session::~Session() { qApp->removeEventFilter(this); }

void Session::Start()
{
    m_run.watchdog.Expect(kStallLimit, "the event loop");
    m_heartbeat.start();
    ScheduleStep();
}

bool Session::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            ConfineToScratch(*dialog);
    if (event->type() == QEvent::WindowActivate)
        m_lastActivation = std::chrono::steady_clock::now();
    else if (event->type() == QEvent::Close && watched == &m_app.mainWindow())
        m_leaving = true;
    return false;
}

void Session::ScheduleStep()
{
    QTimer::singleShot(m_run.pauses.Int(0, kMaxPause), this, [this] { Step(); });
}

void Session::Step()
{
    if (m_stopped)
        return;
    m_run.watchdog.Beat();
    m_run.windows.Settle();
    // The program acts on a window's activation once it has settled, a
    // moment later; the next action waits for that, so that it meets the
    // same program state whatever the timing of this run.
    const auto settled = m_lastActivation + kActivationSettles;
    if (const auto now = std::chrono::steady_clock::now(); now < settled) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(settled - now);
        QTimer::singleShot(wait, this, [this] { Step(); });
        return;
    }
    // The next step is due even while this one waits in a modal loop that
    // its action opened: the user goes on clicking at an error box.
    ScheduleStep();
    if (m_leaving || m_ending || std::chrono::steady_clock::now() >= m_run.deadline) {
        m_ending = m_ending || !m_leaving;
        EndingStep();
        return;
    }
    const bool ready = Prepared();
    if (!m_plan.empty()) {
        PlanStep step = std::move(m_plan.front());
        m_plan.pop_front();
        switch (step()) {
            case Outcome::Wait:
                if (++m_waits <= kMaxWaits) {
                    m_plan.push_front(std::move(step));
                    return;
                }
                m_plan.clear();
                break;
            case Outcome::Abandon:
                m_plan.clear();
                break;
            default:
                break;
        }
        m_waits = 0;
        CheckInvariants();
        return;
    }

    if (QWidget* modal = QApplication::activeModalWidget()) {
        auto [it, fresh] = m_modalCountdown.try_emplace(modal, 0);
        if (fresh) {
            it->second = m_run.dice.Int(0, 8);
            connect(modal, &QObject::destroyed, this, [this, modal] { m_modalCountdown.erase(modal); });
        }
        if (it->second-- <= 0) {
            it->second = m_run.dice.Int(0, 3);  // if it stays up, again soon
            AnswerModal(modal);
            CheckInvariants();
            return;
        }
    }
    if (!ready)
        return;
    for (int attempt = 0; attempt < 8 && !RandomAction(); ++attempt) {
    }
    CheckInvariants();
}

// The program is ending (the main window closed) or the run's time is up:
// answer what is still open, then end the event loop.
void Session::EndingStep()
{
    if (++m_endingSteps > 3000)
        m_run.fail(m_leaving ? "the program did not end after its main window was closed"
                             : "a modal window or popup would not close at the end of the run");
    if (QWidget* modal = QApplication::activeModalWidget()) {
        AnswerModal(modal);
        return;
    }
    if (m_leaving)
        return;  // the event loop is ending by itself
    if (QWidget* popup = QApplication::activePopupWidget()) {
        const QPointer<QWindow> window(popup->windowHandle());
        Act("Escape to " + WindowName(popup), [&] { m_run.windows.Key(window, Qt::Key_Escape, {}, "\x1b"); });
        return;
    }
    m_stopped = true;
    m_finished = !m_restart;
    QCoreApplication::exit(0);
}

void Session::Act(const std::string& what, const std::function<void()>& perform)
{
    // Time passes between two actions as the seed says, whatever the event
    // loop's own timing: two clicks on one spot make a double click or not.
    m_run.windows.AdvanceClock(m_run.dice.Int(1, 700));
    const std::uint64_t index = m_run.log.Begin(what);
    perform();
    m_run.log.End(index);
}

void Session::CheckInvariants()
{
    if (!m_invariants)
        return;
    if (const std::string fault = m_invariants->Check(m_leaving); !fault.empty())
        m_run.fail(fault);
}

std::vector<QWidget*> Session::VisibleWindows()
{
    std::vector<QWidget*> visible;
    std::vector<QWidget*> fresh;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Tool tips come and go with the hover timer; a user does not aim at them.
        if (!w->isVisible() || !w->windowHandle() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Desktop)
            continue;
        visible.push_back(w);
        if (!m_windowOrder.count(w))
            fresh.push_back(w);
    }
    // Windows seen for the first time are numbered in an order of their own
    // names, not of their addresses.
    const auto key = [](const QWidget* w) {
        return std::make_tuple(std::string(w->metaObject()->className()), Text(w->objectName()),
                               Text(w->windowTitle()));
    };
    std::sort(fresh.begin(), fresh.end(), [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    for (QWidget* w : fresh) {
        m_windowOrder[w] = m_nextWindow++;
        connect(w, &QObject::destroyed, this, [this, w] { m_windowOrder.erase(w); });
    }
    std::sort(visible.begin(), visible.end(),
              [&](const QWidget* a, const QWidget* b) { return m_windowOrder[a] < m_windowOrder[b]; });
    return visible;
}

QWidget* Session::PickWindow(bool popups)
{
    std::vector<QWidget*> windows = VisibleWindows();
    if (!popups)
        std::erase_if(windows, [](const QWidget* w) { return w->windowType() == Qt::Popup; });
    if (windows.empty())
        return nullptr;
    // Like a user, mostly go on in the window at hand: fewer switches, and
    // so fewer waits for an activation to settle.
    QWidget* active = QApplication::activeWindow();
    if (active && std::find(windows.begin(), windows.end(), active) != windows.end() && m_run.dice.Chance(0.6))
        return active;
    return m_run.dice.Pick(windows);
}

std::vector<QWidget*> Session::Controls(QWidget* window)
{
    std::vector<QWidget*> controls;
    for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisible() && c->width() > 0 && c->height() > 0)
            controls.push_back(c);
    return controls;
}

QPoint Session::PointIn(const QWidget* window, int margin)
{
    return QPoint(m_run.dice.Int(-margin, window->width() - 1 + margin),
                  m_run.dice.Int(-margin, window->height() - 1 + margin));
}

QPoint Session::PointOn(const QWidget* control)
{
    const QPoint local(m_run.dice.Int(0, control->width() - 1), m_run.dice.Int(0, control->height() - 1));
    return control->mapTo(control->window(), local);
}

Qt::MouseButton Session::PickButton()
{
    const int r = m_run.dice.Int(0, 99);
    return r < 84 ? Qt::LeftButton : r < 94 ? Qt::RightButton : Qt::MiddleButton;
}

bool Session::WouldActivate(const QWidget* window)
{
    if (QApplication::activePopupWidget() || window->windowType() == Qt::Popup)
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window)
        return false;
    return m_run.dice.Chance(0.9);
}

void Session::Focus(const QPointer<QWidget>& window, bool activate)
{
    if (activate && window && window->isVisible() && QGuiApplication::focusWindow() != window->windowHandle())
        m_run.windows.Activate(window->windowHandle());
}

bool Session::RandomAction()
{
    if (QApplication::activePopupWidget() && m_run.dice.Chance(0.5))
        return ActOnPopup();
    // By Action; a modal window is answered apart from these.
    static const std::vector<int> weights = {12, 12, 8, 4, 5, 3, 8, 8, 6, 10, 3, 8, 4, 3, 4, 2, 6, 3, 1};
    return Perform(static_cast<Action>(m_run.dice.Weighted(weights)));
}

bool Session::Perform(Action action)
{
    switch (action) {
        case Action::Click:
            return Click(false, false);
        case Action::ClickControl:
            return Click(true, false);
        case Action::ClickButton:
            return ClickButton();
        case Action::DoubleClick:
            return Click(m_run.dice.Chance(0.5), true);
        case Action::Drag:
            return Drag();
        case Action::Hover:
            return Hover();
        case Action::PressKey:
            return PressKey();
        case Action::EditField:
            return EditField();
        case Action::StepField:
            return StepField();
        case Action::MenuCommand:
            // "Выход" less often than the rest, so the program lives a while.
            return MenuCommand(
                [this](const QAction& a) { return a.text() != QStringLiteral("Выход") || m_run.dice.Chance(0.03); });
        case Action::ChangeSettings:
            return ChangeSettings();
        case Action::PointInFlight:
            return PointInFlight();
        case Action::FlightControls:
            return FlightControls();
        case Action::CloseWindow:
            return CloseWindow();
        case Action::SwitchWindow:
            return SwitchWindow();
        case Action::Scroll:
            return Scroll();
        case Action::TypeText:
            return TypeText(false);
        case Action::PasteText:
            return TypeText(true);
        case Action::Restart:
            return Restart();
        case Action::AnswerModal:
            if (QWidget* modal = QApplication::activeModalWidget()) {
                AnswerModal(modal);
                return true;
            }
            return false;
    }
    return false;
}

// Now and then the user quits and starts the program anew, with a file on
// its command line (a file manager's double click) or none.
bool Session::Restart()
{
    if (!m_run.dice.Chance(0.25))
        return false;
    const std::vector<QString>& files = m_run.scratch.CommandLineNames();
    m_restartFile = m_run.dice.Chance(0.2) ? QString() : m_run.dice.Pick(files);
    Act(m_restartFile.isEmpty() ? std::string("restart the program")
                                : "restart the program with \"" + Text(m_restartFile) + "\"",
        [] {});
    m_restart = true;
    m_ending = true;
    return true;
}

// Answers the modal window in front as a user would: a button, Return,
// Escape or the close box; a file dialog gets a name from the scratch
// folder or Escape.
void Session::AnswerModal(QWidget* modal)
{
    const QPointer<QWidget> target(modal);
    const QPointer<QWindow> handle(modal->windowHandle());
    const QPointer<QWindow> keys(QGuiApplication::focusWindow());
    const std::string name = WindowName(modal);
    const auto counted = [&] {
        if (!target || !target->isVisible())
            ++m_run.tally.boxesAnswered;
    };
    if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && AnswerFileDialogWindow(*dialog)) {
        counted();
        return;
    }
    const int how = m_run.dice.Int(0, 3);
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (how == 0 && box && !box->buttons().isEmpty()) {
        const QList<QAbstractButton*> list = box->buttons();
        QAbstractButton* button = m_run.dice.Pick(std::vector<QAbstractButton*>(list.begin(), list.end()));
        const QPoint p = CentreIn(button);
        Act("answer " + name + ": click \"" + Text(button->text()) + "\"", [&] {
            Focus(target, true);
            m_run.windows.Click(handle, p, Qt::LeftButton);
        });
    } else if (how <= 1) {
        Act("answer " + name + ": Return", [&] { m_run.windows.Key(keys, Qt::Key_Return, {}, QStringLiteral("\r")); });
    } else if (how == 2) {
        Act("answer " + name + ": Escape",
            [&] { m_run.windows.Key(keys, Qt::Key_Escape, {}, QStringLiteral("\x1b")); });
    } else {
        Act("answer " + name + ": close box", [&] { m_run.windows.Close(handle); });
    }
    counted();
}

// A real file dialog: a name typed into its name field and Return, or one
// of its buttons; false leaves it to the keys and the close box.
bool Session::AnswerFileDialogWindow(QFileDialog& dialog)
{
    const QPointer<QWidget> target(&dialog);
    const std::string name = WindowName(&dialog);
    const int how = m_run.dice.Int(0, 9);
    if (how < 6) {
        // The dialog may add a suffix to the name: only names in the scratch
        // folder, so that nothing is made beside /dev/full.
        const QString& file = m_run.dice.Pick(m_run.scratch.DialogNames());
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const bool clickEdit = edit && edit->isVisible();
        const QPoint p = clickEdit ? CentreIn(edit) : QPoint();
        Act("answer " + name + ": type \"" + Text(file) + "\" and Return", [&] {
            Focus(target, true);
            if (!target)
                return;
            if (clickEdit)
                m_run.windows.Click(target->windowHandle(), p, Qt::LeftButton);
            const QPointer<QWindow> keys(QGuiApplication::focusWindow());
            m_run.windows.Key(keys, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
            m_run.windows.Type(keys, file);
            m_run.windows.Key(keys, Qt::Key_Return, {}, QStringLiteral("\r"));
        });
        return true;
    }
    std::vector<QAbstractButton*> buttons;
    for (auto* box : dialog.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible() && b->isEnabled())
                buttons.push_back(b);
    if (how > 7 || buttons.empty())
        return false;
    QAbstractButton* button = m_run.dice.Pick(buttons);
    const QPoint p = CentreIn(button);
    Act("answer " + name + ": click \"" + Text(button->text()) + "\"", [&] {
        Focus(target, true);
        if (target)
            m_run.windows.Click(target->windowHandle(), p, Qt::LeftButton);
    });
    return true;
}

}  // namespace lambrika::monkey
