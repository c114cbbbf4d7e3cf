// The monkey's commands: menu commands clicked through the menus, with the
// printer and file names they meet; the settings at extreme values; the
// flight window's pointer, slider and check boxes.
#include "tests/monkey/session.h"

#include "app/application.h"
#include "tests/monkey/action_log.h"
#include "tests/monkey/describe.h"
#include "tests/monkey/scratch_folder.h"
#include "ui/dialogs/settings_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lambrika::monkey {

// Every command of every menu bar now on screen, with the path of items
// that leads to it.
std::vector<Session::MenuPath> Session::MenuCommands()
{
    std::vector<MenuPath> paths;
    // A std::function, because the lambda calls itself for submenus. Each call extends a copy of
    // its prefix, so neighbouring items don't see each other's names: a menu File with Print and a
    // submenu Export holding PNG gives "File › Print" and "File › Export › PNG".
    std::function<void(const MenuPath&, const QList<QAction*>&)> walk = [&](const MenuPath& prefix,
                                                                            const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            MenuPath path = prefix;
            path.actions.emplace_back(a);
            path.text += (path.text.empty() ? "" : " › ") + Text(a->text());
            // An item with a submenu leads to commands but is none itself, and an empty submenu
            // gives no path at all. So a finished path has at least one action, and its last one
            // is the command.
            if (a->menu())
                walk(path, a->menu()->actions());
            else
                paths.push_back(path);
        }
    };
    std::vector<QWidget*> windows = VisibleWindows();
    for (QWidget* window : windows)
        for (QMenuBar* bar : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
            MenuPath root;
            root.bar = bar;
            walk(root, bar->actions());
        }
    return paths;
}

// Keeps the commands whose last action passes the test, draws one and starts it. True means that a
// command was found, not that its first click succeeded: PlanMenu drops the plan itself when that
// click is abandoned.
bool Session::MenuCommand(const std::function<bool(const QAction&)>& wanted)
{
    std::vector<MenuPath> paths = MenuCommands();
    std::erase_if(paths, [&](const MenuPath& p) { return !wanted(*p.actions.back()); });
    if (paths.empty())
        return false;
    PlanMenu(m_run.dice.Pick(paths));
    return true;
}

// Queues one step for each item of the path and runs the first at once. That step is taken from
// the front of m_plan, so the plan has to be empty on entry; otherwise an older step would run in
// its place. Each step holds its own copy of the path, as it may run after this method has
// returned.
void Session::PlanMenu(const MenuPath& path)
{
    for (std::size_t i = 0; i < path.actions.size(); ++i)
        m_plan.push_back([this, path, i] { return MenuStep(path, i); });
    // The first click is this step's action.
    PlanStep first = std::move(m_plan.front());
    m_plan.pop_front();
    if (first() != Outcome::Done)
        m_plan.clear();
}

// One click of a menu command's path: the menu bar's item, then an item of
// each menu that opens. A menu bar opens its menu on the press; a submenu
// opens after the menu's short delay, which the plan waits out.
Session::Outcome Session::MenuStep(const MenuPath& path, std::size_t i)
{
    QAction* action = path.actions[i];
    if (!action)
        return Outcome::Abandon;
    // For a path of three items, i = 0 opens a menu, i = 1 a submenu, and i = 2 is the command.
    // With a single item, the click on the menu bar is itself the command.
    const bool command = i + 1 == path.actions.size();
    if (i == 0) {
        QMenuBar* bar = path.bar;
        if (!bar || !bar->isVisible())
            return Outcome::Abandon;
        QWidget* window = bar->window();
        const QRect r = bar->actionGeometry(action);
        if (r.isEmpty())
            return Outcome::Abandon;
        const QPoint p = bar->mapTo(window, r.center());
        const std::string printer = command ? ChoosePrinter(*action) : std::string();
        const bool activate = WouldActivate(window);
        // Focus and the click can set off handlers that delete the window; the QPointer then reads
        // null and the click is skipped. The action takes locals by reference, so it must run
        // before Act returns.
        const QPointer<QWidget> target(window);
        Act("menu bar of " + WindowName(window) + ": click \"" + Text(action->text()) + "\"" +
                (command ? " (" + path.text + ")" : "") + printer,
            [&] {
                Focus(target, activate);
                if (target)
                    m_run.windows.Click(target->windowHandle(), p, Qt::LeftButton);
            });
        return Outcome::Done;
    }
    QMenu* menu = path.actions[i - 1] ? path.actions[i - 1]->menu() : nullptr;
    if (!menu || !menu->isVisible()) {
        // The menu bar's own menu opens at once; if it did not, the click
        // was refused (a disabled window, a modal box) or went elsewhere.
        return i == 1 ? Outcome::Abandon : Outcome::Wait;
    }
    const QRect r = menu->actionGeometry(action);
    if (r.isEmpty())
        return Outcome::Abandon;
    // A menu is a window of its own, so its item's rectangle is in window coordinates already and
    // needs no mapping, unlike the menu bar's.
    const QPoint p = r.center();
    const std::string printer = command ? ChoosePrinter(*action) : std::string();
    const QPointer<QWindow> handle(menu->windowHandle());
    Act("menu \"" + Text(menu->title()) + "\": click \"" + Text(action->text()) + "\"" +
            (command ? " (" + path.text + ")" : "") + printer,
        [&] { m_run.windows.Click(handle, p, Qt::LeftButton); });
    return Outcome::Done;
}

// "Печать" prints on a PDF printer into the scratch folder, or finds no
// printer and reports it. Drawn anew before each command; the choice is
// named with the print command.
std::string Session::ChoosePrinter(const QAction& command)
{
    // The printer is set for whatever command follows, but its description is returned for
    // printAction alone; other commands get an empty string.
    std::string choice;
    if (m_run.dice.Chance(0.25)) {
        m_app.mainWindow().setPrinter(nullptr);
        choice = "no printer";
    } else {
        const QString& file = m_run.dice.Pick(m_run.scratch.PrintNames());
        m_printer->setOutputFileName(file);
        m_app.mainWindow().setPrinter(m_printer.get());
        choice = "PDF printer into " + Text(file);
    }
    return command.objectName() == QStringLiteral("printAction") ? " [" + choice + "]" : std::string();
}

// Gives the answer to a file dialog: no value for cancel, in about 15 of 100 cases, otherwise one
// of the names. The actions handed to Act are empty, because the answer takes effect through the
// return value; Act is called for its text.
std::optional<QString> Session::AnswerFileDialog(const char* which, const std::vector<QString>& names)
{
    ++m_run.tally.dialogsAnswered;
    if (m_run.dice.Chance(0.15)) {
        Act(std::string(which) + " dialog: cancel", [] {});
        return std::nullopt;
    }
    const QString& name = m_run.dice.Pick(names);
    Act(std::string(which) + " dialog: \"" + Text(name) + "\"", [] {});
    return name;
}

// Plans a visit to the settings window: the menu clicks that open it if it is hidden, each field
// once in random order, then a way to leave it. Returns false, with nothing planned, if it is
// hidden and no menu shows its command.
bool Session::ChangeSettings()
{
    SettingsWindow& settingsWindow = m_app.settingsWindow();
    const QPointer<SettingsWindow> settings(&settingsWindow);
    if (!settingsWindow.isVisible()) {
        std::vector<MenuPath> paths = MenuCommands();
        std::erase_if(paths, [](const MenuPath& p) {
            return p.actions.back()->objectName() != QStringLiteral("settingsAction");
        });
        if (paths.empty())
            return false;
        PlanMenu(paths.front());
    }
    std::vector<IntSpinEdit*> fields = {settingsWindow.soundSpeedField(), settingsWindow.gammaField(),
                                        settingsWindow.particleCountField()};
    // A shuffle from the end: with three fields, the last swaps with any of the three, itself
    // included, then the second with one of the first two.
    for (std::size_t i = fields.size(); i > 1; --i)
        std::swap(fields[i - 1], fields[m_run.dice.Index(i)]);
    for (IntSpinEdit* field : fields) {
        const QPointer<IntSpinEdit> f(field);
        // The step may run much later, so it takes weak pointers by value and looks again whether
        // the window and the field are there. The value is drawn then too.
        m_plan.push_back([this, settings, f] {
            if (!settings || !settings->isVisible() || !f)
                return Outcome::Abandon;
            const QString text = ValueFor(*f);
            TypeInto(f, text, m_run.dice.Chance(0.3));
            return Outcome::Done;
        });
    }
    m_plan.push_back([this, settings] {
        if (!settings || !settings->isVisible())
            return Outcome::Abandon;
        // 0 to 5 click the button, 6 to 8 use the close box, 9 leaves the window open.
        const int how = m_run.dice.Int(0, 9);
        if (how == 9)
            return Outcome::Done;  // left open for the other actions
        const QPointer<QWidget> target(settings.data());
        if (how >= 6) {
            Act("close box of the settings window", [&] { m_run.windows.Close(target->windowHandle()); });
            return Outcome::Done;
        }
        // The first push button the search meets is taken; a second one in this window could
        // change which is clicked.
        QPushButton* ok = settings->findChild<QPushButton*>();
        if (!ok)
            return Outcome::Abandon;
        const QPoint p = CentreIn(ok);
        const bool activate = WouldActivate(settings);
        Act("click settingsWindow." + NameOf(ok) + " \"" + Text(ok->text()) + "\"", [&] {
            Focus(target, activate);
            if (target)
                m_run.windows.Click(target->windowHandle(), p, Qt::LeftButton);
        });
        return Outcome::Done;
    });
    // With the window open from the start there were no menu clicks, so the first field step runs
    // now as this call's action. With it still hidden, the first menu click was that action, and
    // the fields wait in the plan.
    if (settingsWindow.isVisible()) {
        PlanStep first = std::move(m_plan.front());
        m_plan.pop_front();
        if (first() != Outcome::Done)
            m_plan.clear();
    }
    return true;
}

// With a menu open: pick one of its items, or leave it by a key.
bool Session::ActOnPopup()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    const QPointer<QWindow> handle(menu->windowHandle());
    std::vector<QAction*> items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && !menu->actionGeometry(a).isEmpty())
            items.push_back(a);
    if (items.empty() || m_run.dice.Chance(0.3)) {
        static const std::vector<std::pair<int, const char*>> keys = {
            {Qt::Key_Escape, "Escape"}, {Qt::Key_Down, "Down"},   {Qt::Key_Up, "Up"},
            {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"}, {Qt::Key_Return, "Return"}};
        // Not a structured binding: clang before 16 cannot capture one.
        const auto& key = m_run.dice.Pick(keys);
        Act(std::string("key ") + key.second + " in menu \"" + Text(menu->title()) + "\"",
            [&] { m_run.windows.Key(handle, key.first, {}, QString()); });
        return true;
    }
    QAction* item = m_run.dice.Pick(items);
    const QPoint p = menu->actionGeometry(item).center();
    const std::string printer = ChoosePrinter(*item);
    Act("menu \"" + Text(menu->title()) + "\": click \"" + Text(item->text()) + "\"" + printer,
        [&] { m_run.windows.Click(handle, p, Qt::LeftButton); });
    return true;
}

bool Session::PointInFlight()
{
    FlightWindow& flight = m_app.flightWindow();
    if (!flight.isVisible())
        return MenuCommand([](const QAction& a) { return a.objectName() == QStringLiteral("flightAction"); });
    std::vector<QPoint> path(static_cast<std::size_t>(m_run.dice.Int(0, 3)));
    for (QPoint& p : path)
        p = PointIn(&flight);
    // The wedge's apex is at (200, 250); the release comes at a random
    // angle and distance, now and then left of the apex.
    QPoint release;
    std::string where;
    if (m_run.dice.Chance(0.15)) {
        release = QPoint(m_run.dice.Int(0, 200), m_run.dice.Int(0, flight.height() - 1));
        where = "left of the apex";
    } else {
        // Five degrees past the vertical on both sides, so a release can also fall just behind the
        // apex: 95 degrees at radius 420 gives x = 200 - 37 = 163.
        const int degrees = m_run.dice.Int(-95, 95);
        const double radius = m_run.dice.Int(1, 420);
        const double a = degrees * std::numbers::pi / 180.0;
        // Window y grows downwards, hence the minus: 30 degrees at radius 100 gives x = 200 + 87 =
        // 287 and y = 250 - 50 = 200. The clamp keeps far releases inside the window.
        release = QPoint(std::clamp(200 + static_cast<int>(std::lround(radius * std::cos(a))), 0, flight.width() - 1),
                         std::clamp(250 - static_cast<int>(std::lround(radius * std::sin(a))), 0, flight.height() - 1));
        where = "at " + Decimal(degrees) + "°";
    }
    const Qt::MouseButton button = PickButton();
    const bool activate = WouldActivate(&flight);
    const QPointer<QWidget> target(&flight);
    Act("flight window: pointer to " + At(release) + " " + where + " on " + Under(&flight, release) + ", release " +
            ButtonName(button),
        [&] {
            Focus(target, activate);
            if (!target)
                return;
            const QPointer<QWindow> handle(target->windowHandle());
            // The path may be empty. The pointer reaches the release point before the press, so
            // press and release happen at one spot and nothing is dragged.
            for (const QPoint& p : path)
                m_run.windows.Move(handle, p);
            m_run.windows.Move(handle, release);
            m_run.windows.Press(handle, release, button);
            m_run.windows.Release(handle, release, button);
        });
    return true;
}

bool Session::FlightControls()
{
    FlightWindow& flight = m_app.flightWindow();
    if (!flight.isVisible())
        return false;
    const QPointer<QWidget> target(&flight);
    const bool activate = WouldActivate(&flight);
    const QList<QCheckBox*> boxList = flight.findChildren<QCheckBox*>();
    const QList<QAbstractSlider*> sliderList = flight.findChildren<QAbstractSlider*>();
    const std::vector<QCheckBox*> boxes(boxList.begin(), boxList.end());
    const std::vector<QAbstractSlider*> sliders(sliderList.begin(), sliderList.end());
    // 0 clicks a check box, 1 turns the wheel, 2 clicks a slider, 3 drags it. A 0 without check
    // boxes falls through to the drag, as clicks is then 0.
    const int how = m_run.dice.Int(0, 3);
    if (how == 0 && !boxes.empty()) {
        QCheckBox* box = m_run.dice.Pick(boxes);
        const QPoint p = PointOn(box);
        Act("flight window: click " + NameOf(box) + " \"" + Text(box->text()) + "\"", [&] {
            Focus(target, activate);
            if (target)
                m_run.windows.Click(target->windowHandle(), p, Qt::LeftButton);
        });
        return true;
    }
    if (sliders.empty())
        return false;
    QAbstractSlider* slider = m_run.dice.Pick(sliders);
    const QPoint from = PointOn(slider);
    if (how == 1) {
        // Qt counts wheel angles in eighths of a degree: 120 is the usual notch of 15 degrees,
        // here in either direction. The wheel is sent without Focus, so it can turn over an
        // inactive window.
        const QPoint angle(0, m_run.dice.Chance(0.5) ? 120 : -120);
        Act("flight window: wheel " + At(angle) + " over " + NameOf(slider), [&] {
            if (target)
                m_run.windows.Wheel(target->windowHandle(), from, angle);
        });
        return true;
    }
    // Drag along the slider, or click it a few times (arrows, track, handle).
    const QPoint to(from.x() + m_run.dice.Int(-250, 250), from.y() + m_run.dice.Int(-10, 10));
    const int clicks = how == 2 ? m_run.dice.Int(1, 6) : 0;
    Act("flight window: " + (clicks ? "click " + Decimal(clicks) + " times" : "drag to " + At(to)) + " on " +
            NameOf(slider) + " from " + At(from),
        [&] {
            Focus(target, activate);
            if (!target)
                return;
            const QPointer<QWindow> handle(target->windowHandle());
            if (clicks) {
                for (int i = 0; i < clicks; ++i)
                    m_run.windows.Click(handle, from, Qt::LeftButton);
                return;
            }
            m_run.windows.Press(handle, from, Qt::LeftButton);
            m_run.windows.Move(handle, (from + to) / 2);
            m_run.windows.Move(handle, to);
            m_run.windows.Release(handle, to, Qt::LeftButton);
        });
    return true;
}

}  // namespace lambrika::monkey
