// The monkey's plain input: clicks, drags, hovering, keys and the spin
// fields, closing and switching windows, the wheel.
#include "tests/monkey/session.h"

#include "app/application.h"
#include "tests/monkey/action_log.h"
#include "tests/monkey/describe.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWindow>

namespace lambrika::monkey {

namespace {

// One key press as the window system would report it: code, modifiers and text go out together.
// Keys that type nothing have an empty text.
struct KeyChoice {
    // An int rather than Qt::Key, because the entry for "ж" gives a bare Unicode code point. It is
    // that of the capital letter, just as Qt::Key_E has the code of "E" while the text is "e".
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // UTF-8, what the key types
    const char* name;
};

const std::vector<KeyChoice>& Keys()
{
    // Static, so the reference PressKey takes to an entry stays valid. The Ctrl entries carry the
    // control character as text, numbered by the letter's place in the alphabet: A is the first,
    // \x01, and V the 22nd, \x16.
    static const std::vector<KeyChoice> keys = {
        {Qt::Key_0, {}, "0", "0"},
        {Qt::Key_1, {}, "1", "1"},
        {Qt::Key_5, {}, "5", "5"},
        {Qt::Key_9, {}, "9", "9"},
        {Qt::Key_Minus, {}, "-", "-"},
        {Qt::Key_Plus, {}, "+", "+"},
        {Qt::Key_Comma, {}, ",", ","},
        {Qt::Key_Period, {}, ".", "."},
        {Qt::Key_E, {}, "e", "e"},
        {0x0416, {}, "ж", "ж"},
        {Qt::Key_Space, {}, " ", "Space"},
        {Qt::Key_Return, {}, "\r", "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter"},
        {Qt::Key_Escape, {}, "\x1b", "Escape"},
        {Qt::Key_Tab, {}, "\t", "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
        {Qt::Key_Up, {}, "", "Up"},
        {Qt::Key_Down, {}, "", "Down"},
        {Qt::Key_Left, {}, "", "Left"},
        {Qt::Key_Right, {}, "", "Right"},
        {Qt::Key_Home, {}, "", "Home"},
        {Qt::Key_End, {}, "", "End"},
        {Qt::Key_PageUp, {}, "", "PageUp"},
        {Qt::Key_PageDown, {}, "", "PageDown"},
        {Qt::Key_Backspace, {}, "\b", "Backspace"},
        {Qt::Key_Delete, {}, "\x7f", "Delete"},
        {Qt::Key_F1, {}, "", "F1"},
        {Qt::Key_F10, {}, "", "F10"},
        {Qt::Key_Alt, Qt::AltModifier, "", "Alt"},
        {Qt::Key_Menu, {}, "", "Menu"},
        {Qt::Key_A, Qt::ControlModifier, "\x01", "Ctrl+A"},
        {Qt::Key_C, Qt::ControlModifier, "\x03", "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "\x16", "Ctrl+V"},
        {Qt::Key_X, Qt::ControlModifier, "\x18", "Ctrl+X"},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", "Ctrl+Shift+Z"},
    };
    return keys;
}

}  // namespace

// The window, point and button are drawn before Act is called, so the log line can say what is
// about to happen, and the lambda merely carries it out.
bool Session::Click(bool onControl, bool twice)
{
    QWidget* window = PickWindow(true);
    if (!window)
        return false;
    QPoint p;
    if (onControl) {
        const std::vector<QWidget*> controls = Controls(window);
        // A window without controls gets a point anywhere in it, so that Pick has something to
        // choose from and the action is not lost.
        p = controls.empty() ? PointIn(window) : PointOn(m_run.dice.Pick(controls));
    } else {
        p = PointIn(window);
    }
    const Qt::MouseButton button = PickButton();
    const bool activate = WouldActivate(window);
    const QPointer<QWidget> target(window);
    Act(std::string(twice ? "double-click " : "click ") + ButtonName(button) + " in " + WindowName(window) + " at " +
            At(p) + " on " + Under(window, p),
        [&] {
            Focus(target, activate);
            if (!target)
                return;
            // Reached after the null test that follows Focus; the handle is read from the window
            // at this moment rather than before the activation.
            if (twice)
                m_run.windows.DoubleClick(target->windowHandle(), p, button);
            else
                m_run.windows.Click(target->windowHandle(), p, button);
        });
    return true;
}

// Buttons are gathered over the visible windows and one is picked from the whole list, so a window
// with many buttons is hit more often than under Click, which picks the window first. Disabled
// buttons stay in the list.
bool Session::ClickButton()
{
    std::vector<QAbstractButton*> buttons;
    for (QWidget* window : VisibleWindows())
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->width() > 0 && b->height() > 0)
                buttons.push_back(b);
    if (buttons.empty())
        return false;
    QAbstractButton* button = m_run.dice.Pick(buttons);
    // The list does not record where a button was found, so its window is asked for again; point,
    // activation and click all refer to that window.
    QWidget* window = button->window();
    const QPoint p = PointOn(button);
    const bool activate = WouldActivate(window);
    const QPointer<QWidget> target(window);
    Act("click " + WindowName(window) + "." + NameOf(button) + " \"" + Text(button->text()) + "\" at " + At(p), [&] {
        Focus(target, activate);
        if (target)
            m_run.windows.Click(target->windowHandle(), p, Qt::LeftButton);
    });
    return true;
}

bool Session::Drag()
{
    QWidget* window = PickWindow(true);
    if (!window)
        return false;
    const std::vector<QWidget*> controls = Controls(window);
    // Half of the drags begin on a control, to catch handles and text, and the others anywhere.
    // Without controls the chance is not drawn.
    const QPoint from =
        controls.empty() || m_run.dice.Chance(0.5) ? PointIn(window) : PointOn(m_run.dice.Pick(controls));
    // At least one move, because the release and the log line both use path.back().
    std::vector<QPoint> path(static_cast<std::size_t>(m_run.dice.Int(1, 6)));
    for (QPoint& p : path)
        p = PointIn(window, 40);
    const Qt::MouseButton button = PickButton();
    const bool activate = WouldActivate(window);
    const QPointer<QWidget> target(window);
    Act("drag " + ButtonName(button) + " in " + WindowName(window) + " from " + At(from) + " on " +
            Under(window, from) + " to " + At(path.back()) + " in " + Decimal(static_cast<std::int64_t>(path.size())) +
            " moves",
        [&] {
            Focus(target, activate);
            if (!target)
                return;
            // Read once after Focus and used for the whole gesture. As a QPointer it turns null if
            // the window is destroyed between press and release, instead of dangling.
            const QPointer<QWindow> handle(target->windowHandle());
            m_run.windows.Press(handle, from, button);
            for (const QPoint& p : path)
                m_run.windows.Move(handle, p);
            m_run.windows.Release(handle, path.back(), button);
        });
    return true;
}

// Moving the pointer does not activate a window under click-to-focus, so this action goes without
// WouldActivate and Focus.
bool Session::Hover()
{
    QWidget* window = PickWindow(true);
    if (!window)
        return false;
    std::vector<QPoint> path(static_cast<std::size_t>(m_run.dice.Int(1, 8)));
    for (QPoint& p : path)
        p = PointIn(window);
    const QPointer<QWindow> handle(window->windowHandle());
    Act("move the pointer over " + WindowName(window) + " to " + At(path.back()), [&] {
        for (const QPoint& p : path)
            m_run.windows.Move(handle, p);
    });
    return true;
}

bool Session::PressKey()
{
    // Keys go where the window system sends them: to the focus window.
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus)
        return false;
    const KeyChoice& k = m_run.dice.Pick(Keys());
    const QPointer<QWindow> handle(focus);
    Act(std::string("key ") + k.name + " to " + Text(focus->objectName()),
        [&] { m_run.windows.Key(handle, k.key, k.modifiers, QString::fromUtf8(k.text)); });
    return true;
}

// Searches below the visible windows at whatever depth, and tests the field itself as well, since
// a visible window can hold hidden fields.
std::vector<IntSpinEdit*> Session::VisibleFields()
{
    std::vector<IntSpinEdit*> fields;
    for (QWidget* window : VisibleWindows())
        for (IntSpinEdit* f : window->findChildren<IntSpinEdit*>())
            if (f->isVisible())
                fields.push_back(f);
    return fields;
}

// Values over the whole range a user may try, the edges more often: a from
// -1000 to 10 000, gamma * 10 from 0 to 200, 0 to 2000 particles, and the
// main window's inputs beyond their bounds; now and then no number at all.
QString Session::ValueFor(const IntSpinEdit& field)
{
    // Texts that are not plain numbers, along with numbers at the limits of a 32-bit int and one
    // beyond them, 9999999999.
    static const std::vector<QString> garbage = {QString(),
                                                 QStringLiteral("-"),
                                                 QStringLiteral("+"),
                                                 QStringLiteral("1,5"),
                                                 QStringLiteral("9999999999"),
                                                 QStringLiteral("--5"),
                                                 QStringLiteral("0x1F"),
                                                 QStringLiteral(" 12 "),
                                                 QStringLiteral("абв"),
                                                 QStringLiteral("1e3"),
                                                 QStringLiteral("-2147483648"),
                                                 QStringLiteral("2147483647")};
    if (m_run.dice.Chance(0.12))
        return m_run.dice.Pick(garbage);
    // The two names are matched against objectName, lo and hi bound the random draw, and edges
    // lists the values drawn more often.
    struct Range {
        const char* window;
        const char* field;
        int lo;
        int hi;
        std::vector<int> edges;
    };
    // Renaming one of these windows or fields raises no error here: the field simply stops
    // matching and gets the general range below. Keep the names in step with the objectName set in
    // the program.
    static const std::vector<Range> ranges = {
        {"settingsWindow", "soundSpeedField", -1000, 10000, {-1000, -1, 0, 1, 14, 15, 340, 10000}},
        {"settingsWindow", "gammaField", 0, 200, {0, 1, 10, 11, 14, 100, 101, 200}},
        {"settingsWindow", "particleCountField", 0, 2000, {0, 9, 10, 11, 499, 500, 501, 2000}},
        {"mainWindow", "wedgeAngleField", -10, 200, {-1, 0, 1, 45, 89, 90, 91, 179, 180, 181}},
        {"mainWindow", "speedField", 0, 1200000, {0, 340, 354, 355, 365, 366, 680, 1000000, 1000001}},
    };
    const std::string window = Text(field.window()->objectName());
    const std::string name = Text(field.objectName());
    // A matching field takes one of its edges in 4 of 10 draws and a number from lo to hi in the
    // rest. The random part can hit an edge as well, so edges come up slightly more often than
    // that.
    for (const Range& r : ranges)
        if (window == r.window && name == r.field)
            return QString::number(m_run.dice.Chance(0.4) ? m_run.dice.Pick(r.edges) : m_run.dice.Int(r.lo, r.hi));
    // Equal bounds are read as no bounds, and the draw runs from -100000 to 100000. Otherwise it
    // goes 50 past both ends: a field from 0 to 100 gets -50 to 150, so values it must refuse or
    // correct come up too.
    const int lo = field.minValue() == field.maxValue() ? -100000 : field.minValue() - 50;
    const int hi = field.minValue() == field.maxValue() ? 100000 : field.maxValue() + 50;
    return QString::number(m_run.dice.Int(lo, hi));
}

// Click into the field's edit line, select all and type; Tab leaves it.
void Session::TypeInto(IntSpinEdit* field, const QString& text, bool tabAfter)
{
    // Positions and names are read from the field before Act. The lambda does not touch the field
    // itself, just the guarded window and the point, so it does not depend on the field outliving
    // the activation.
    QWidget* window = field->window();
    const QPoint p = CentreIn(field->lineEdit());
    const bool activate = WouldActivate(window);
    const QPointer<QWidget> target(window);
    Act("type \"" + Text(text) + "\"" + (tabAfter ? " and Tab" : "") + " into " + WindowName(window) + "." +
            NameOf(field),
        [&] {
            Focus(target, activate);
            if (!target)
                return;
            m_run.windows.Click(target->windowHandle(), p, Qt::LeftButton);
            // Asked after the click, because the click can move the focus. Keys go to the window
            // that has it then, which need not be the one clicked when a modal box is in front.
            const QPointer<QWindow> keys(QGuiApplication::focusWindow());
            // Selecting everything first makes the typed text replace the old value; without it
            // the new digits would be inserted into the number already there.
            m_run.windows.Key(keys, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
            m_run.windows.Type(keys, text);
            if (tabAfter)
                m_run.windows.Key(keys, Qt::Key_Tab, {}, QStringLiteral("\t"));
        });
}

bool Session::EditField()
{
    const std::vector<IntSpinEdit*> fields = VisibleFields();
    if (fields.empty())
        return false;
    IntSpinEdit* field = m_run.dice.Pick(fields);
    // Drawn in a statement of its own. As an argument of TypeInto next to the Chance call, the two
    // draws would run in an order C++ leaves open, and the same seed could give different actions
    // with another compiler.
    const QString text = ValueFor(*field);
    TypeInto(field, text, m_run.dice.Chance(0.4));
    return true;
}

bool Session::StepField()
{
    const std::vector<IntSpinEdit*> fields = VisibleFields();
    if (fields.empty())
        return false;
    IntSpinEdit* field = m_run.dice.Pick(fields);
    QWidget* window = field->window();
    const bool byKeys = m_run.dice.Chance(0.5);
    // One entry a step, true for up. The directions are drawn ahead so the log can show them: up,
    // down, up is written "+-+" and then sent in that order.
    std::vector<bool> up(static_cast<std::size_t>(m_run.dice.Int(1, 10)));
    std::string ups;
    for (std::size_t i = 0; i < up.size(); ++i) {
        up[i] = m_run.dice.Chance(0.5);
        ups += up[i] ? "+" : "-";
    }
    // All three points are taken before Act, in the coordinates of the window, so the field is not
    // needed again inside the lambda.
    const QPoint edit = CentreIn(field->lineEdit());
    const QPoint upButton = CentreIn(field->upButton());
    const QPoint downButton = CentreIn(field->downButton());
    const bool activate = WouldActivate(window);
    const QPointer<QWidget> target(window);
    Act(std::string(byKeys ? "arrow keys " : "arrow buttons ") + ups + " in " + WindowName(window) + "." +
            NameOf(field),
        [&] {
            Focus(target, activate);
            if (!target)
                return;
            const QPointer<QWindow> handle(target->windowHandle());
            // Arrow keys need the focus in the edit line first. The arrow buttons are clicked
            // directly, so in that case the edit line is left alone.
            if (byKeys)
                m_run.windows.Click(handle, edit, Qt::LeftButton);
            // Read after the click for the same reason as in TypeInto; the keys follow the focus,
            // while clicks on the arrow buttons go to the field's own window.
            const QPointer<QWindow> keys(QGuiApplication::focusWindow());
            for (const bool u : up) {
                if (byKeys)
                    m_run.windows.Key(keys, u ? Qt::Key_Up : Qt::Key_Down, {}, QString());
                else
                    m_run.windows.Click(handle, u ? upButton : downButton, Qt::LeftButton);
            }
        });
    return true;
}

bool Session::CloseWindow()
{
    std::vector<QWidget*> windows = VisibleWindows();
    // Popups such as open menus have no close box to click, so they are taken out before the draw.
    std::erase_if(windows, [](const QWidget* w) { return w->windowType() == Qt::Popup; });
    if (windows.empty())
        return false;
    // If the main window is picked, the call goes on in 1 case of 20. In the other 19 it returns
    // false without trying another window, which leaves the choice of a different action to the
    // caller.
    QWidget* window = m_run.dice.Pick(windows);
    // Closing the main window ends the program: rarer than the others.
    if (window == &m_app.mainWindow() && !m_run.dice.Chance(0.05))
        return false;
    const QPointer<QWindow> handle(window->windowHandle());
    Act("close box of " + WindowName(window), [&] { m_run.windows.Close(handle); });
    return true;
}

bool Session::SwitchWindow()
{
    // Popups are left out, since a user switches between ordinary windows, not to an open menu.
    QWidget* window = PickWindow(false);
    if (!window)
        return false;
    const QPointer<QWindow> handle(window->windowHandle());
    Act("switch to " + WindowName(window), [&] { m_run.windows.Activate(handle); });
    return true;
}

bool Session::Scroll()
{
    QWidget* window = PickWindow(true);
    if (!window)
        return false;
    // The wheel acts on what lies under the pointer and does not activate the window, so a point
    // is needed but no Focus, as with the slider's wheel in FlightControls.
    const QPoint p = PointIn(window);
    const QPoint angle(0, m_run.dice.Chance(0.5) ? 120 : -120);
    const QPointer<QWindow> handle(window->windowHandle());
    Act("wheel " + At(angle) + " in " + WindowName(window) + " at " + At(p) + " on " + Under(window, p),
        [&] { m_run.windows.Wheel(handle, p, angle); });
    return true;
}

}  // namespace lambrika::monkey
