// The monkey's plain input: clicks, drags, hovering, keys, the spin fields
// and text of every kind in every edit line, closing and switching windows,
// the wheel.
#include "tests/monkey/session.h"

#include "app/application.h"
#include "core/set_code.h"
#include "tests/monkey/action_log.h"
#include "tests/monkey/describe.h"
#include "ui/main/main_window.h"
#include "ui/widgets/int_spin_edit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

namespace lambrika::monkey {

namespace {

// One key press as the window system would deliver it. The key is an int, since not each one has a
// Qt::Key name: the row for ж uses 0x0416, the code of the capital letter, just as Key_E stands
// for a typed e.
struct KeyChoice {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // UTF-8, what the key types
    const char* name;
};

const std::vector<KeyChoice>& Keys()
{
    // Keys that type nothing have an empty text. The Ctrl rows carry the control character, which
    // is the letter's place in the alphabet: C is the third letter, so 3. Ctrl+Shift+Z types the
    // same character as Ctrl+Z and differs in the modifiers alone.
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

// Texts beyond the digits of a number: what other programs, other
// keyboards and other scripts hand a field.
const std::vector<QString>& OddTexts()
{
    // Some entries sit at the limits of number parsing: 1e400 and 1e-400 lie beyond what a double
    // can hold, and the full-width and Arabic-Indic digits are digits to QChar::isDigit but not
    // ASCII. Characters beyond 16 bits take two QChars each, so lengths and cursor positions count
    // them twice.
    static const std::vector<QString> texts = {
        QStringLiteral("45"),
        QStringLiteral("45,6"),
        QStringLiteral("45.6"),
        QStringLiteral("-3,25"),
        QStringLiteral("+5"),
        QStringLiteral("1e3"),
        QStringLiteral("1e-400"),
        QStringLiteral("1e400"),
        QStringLiteral("0,0001"),
        QStringLiteral("\u2212"
                       "12,5"),  // a typographic minus
        QStringLiteral("γ = \u2212"
                       "1,4"),
        QStringLiteral("да"),
        QStringLiteral("нет"),
        QStringLiteral("Ламбрика"),
        QStringLiteral("\uFF11\uFF12\uFF13"),    // full-width digits
        QStringLiteral("\u0663\u0664\u0660"),    // Arabic-Indic digits
        QStringLiteral("\U0001D7CF\U0001D7D0"),  // mathematical digits, beyond 16 bits
        QStringLiteral("\U0001F642"),            // an emoji
        QStringLiteral("e\u0301\u0301\u0301"),   // combining accents
        QStringLiteral("\u200B"
                       "12\u200B"),  // zero-width spaces
        QStringLiteral("\u202E"
                       "123"),                             // right-to-left override
        QStringLiteral("\u0645\u0631\u062D\u0628\u0627"),  // right-to-left letters
        QStringLiteral("12\t34"),
        QStringLiteral("  7  "),
        QStringLiteral("nan"),
        QStringLiteral("inf"),
        QStringLiteral("0x1F"),
        QStringLiteral("%s%n"),
        QStringLiteral("\\\"';<b>x</b>"),
    };
    return texts;
}

// A set code as a student might copy it: whole, in lower case, without its
// hyphens, with one character changed or two swapped, cut short.
QString Mangled(QString code, Dice& dice, std::string& how)
{
    // An empty text returns before the switch, where there would be no character to draw, and
    // leaves the description untouched.
    if (code.isEmpty())
        return code;
    switch (dice.Int(0, 6)) {
        case 0:
            how = "lower case";
            return code.toLower();
        case 1:
            how = "without hyphens";
            return code.remove(QLatin1Char('-'));
        case 2: {
            how = "one character changed";
            const auto i = static_cast<qsizetype>(dice.Index(static_cast<std::size_t>(code.size())));
            // Moves on to the next character code: A becomes B, but 9 becomes a colon and a hyphen
            // a full stop, which are neither digits nor letters. Z goes round to 0 instead of
            // running on to a bracket.
            code[i] = code[i] == QLatin1Char('Z') ? QLatin1Char('0') : QChar(code[i].unicode() + 1);
            return code;
        }
        case 3: {
            how = "two characters swapped";
            if (code.size() < 2)
                return code;
            // The draw stops one short of the end so that i + 1 exists: for 8 characters, i is 0
            // to 6. Two equal neighbours leave the code as it was.
            const auto i = static_cast<qsizetype>(dice.Index(static_cast<std::size_t>(code.size() - 1)));
            std::swap(code[i], code[i + 1]);
            return code;
        }
        case 4:
            how = "cut short";
            return code.left(code.size() / 2);
        case 5:
            how = "with O, I and L for 0 and 1";
            return code.replace(QLatin1Char('0'), QLatin1Char('O')).replace(QLatin1Char('1'), QLatin1Char('l'));
        default:
            how = "whole";
            return code;
    }
}

}  // namespace

// One click or double-click at a random point, on a control if asked. The window, point and button
// are drawn before Act, so that its text can name them; the action itself draws nothing.
bool Session::Click(bool onControl, bool twice)
{
    QWidget* window = PickWindow(true);
    if (!window)
        return false;
    QPoint p;
    if (onControl) {
        const std::vector<QWidget*> controls = Controls(window);
        // A window without controls still gets its click, anywhere in it. Both calls give a point
        // in the window's coordinates, which the click below uses as it is.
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
            if (twice)
                m_run.windows.DoubleClick(target->windowHandle(), p, button);
            else
                m_run.windows.Click(target->windowHandle(), p, button);
        });
    return true;
}

// Draws among the buttons of the visible windows together, so a window with many buttons is hit
// more often. Disabled buttons stay in the draw; hidden ones and those without any area are left
// out, as they offer no point to click.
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
    // Asked of the button, not taken from the loop: findChildren also goes down into dialogs owned
    // by a window, so the button's own window can be another one than the one searched.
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
    // With no controls the first test decides, and neither Chance nor Pick is called; Pick would
    // get an empty list. Otherwise about half of the drags start on a control.
    const QPoint from =
        controls.empty() || m_run.dice.Chance(0.5) ? PointIn(window) : PointOn(m_run.dice.Pick(controls));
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
            const QPointer<QWindow> handle(target->windowHandle());
            // The release uses the button of the press and the point of the last move, so there
            // has to be at least one move. The handle is weak, as a handler may destroy the window
            // in the middle of the drag.
            m_run.windows.Press(handle, from, button);
            for (const QPoint& p : path)
                m_run.windows.Move(handle, p);
            m_run.windows.Release(handle, path.back(), button);
        });
    return true;
}

bool Session::Hover()
{
    QWidget* window = PickWindow(true);
    if (!window)
        return false;
    std::vector<QPoint> path(static_cast<std::size_t>(m_run.dice.Int(1, 8)));
    for (QPoint& p : path)
        p = PointIn(window);
    // No Focus and no button: the pointer just passes over the window, which may well be in the
    // background.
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
    // Null while none of the program's windows has the focus, for instance when another program is
    // in front.
    if (!focus)
        return false;
    const KeyChoice& k = m_run.dice.Pick(Keys());
    const QPointer<QWindow> handle(focus);
    Act(std::string("key ") + k.name + " to " + Text(focus->objectName()),
        [&] { m_run.windows.Key(handle, k.key, k.modifiers, QString::fromUtf8(k.text)); });
    return true;
}

// Collects the spin fields that can be seen; disabled ones are among them. A dialog owned by
// another visible window may have its fields found from both, which makes them more likely to be
// drawn.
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
    // Drawn in about 12 of 100 cases. The last two are the limits of a 32-bit int, and 9999999999
    // lies beyond them.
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
    struct Range {
        const char* window;
        const char* field;
        int lo;
        int hi;
        std::vector<int> edges;
    };
    // The names have to match the object names of the widgets; after a rename, a field drops
    // silently to the limits at the end of this method. Both ends of a range can be drawn, and the
    // edges get 40 of 100 draws, so a value such as 0 comes up far more often than in an even
    // draw.
    static const std::vector<Range> ranges = {
        {"settingsWindow", "soundSpeedField", -1000, 10000, {-1000, -1, 0, 1, 14, 15, 340, 10000}},
        {"settingsWindow", "gammaField", 0, 200, {0, 1, 10, 11, 14, 100, 101, 200}},
        {"settingsWindow", "particleCountField", 0, 2000, {0, 9, 10, 11, 499, 500, 501, 2000}},
        {"mainWindow", "wedgeAngleField", -10, 200, {-1, 0, 1, 45, 89, 90, 91, 179, 180, 181}},
        {"mainWindow", "speedField", 0, 1200000, {0, 340, 354, 355, 365, 366, 680, 1000000, 1000001}},
    };
    const std::string window = Text(field.window()->objectName());
    const std::string name = Text(field.objectName());
    for (const Range& r : ranges)
        if (window == r.window && name == r.field)
            return QString::number(m_run.dice.Chance(0.4) ? m_run.dice.Pick(r.edges) : m_run.dice.Int(r.lo, r.hi));
    // For a field without an entry: 50 beyond its limits on both sides, so 1 to 30 gives -49 to
    // 80. Equal limits are read as no limits at all, and the draw is then from -100000 to 100000.
    const int lo = field.minValue() == field.maxValue() ? -100000 : field.minValue() - 50;
    const int hi = field.minValue() == field.maxValue() ? 100000 : field.maxValue() + 50;
    return QString::number(m_run.dice.Int(lo, hi));
}

// Clicks at the point, selects what the field there holds and gives back the window that the next
// keys should go to. That is the focus window after the click, which need not be the window
// clicked. Null means that the window was gone after Focus, or that nothing has the focus.
QPointer<QWindow> Session::SelectAllAt(const QPointer<QWidget>& window, bool activate, QPoint at)
{
    Focus(window, activate);
    if (!window)
        return nullptr;
    m_run.windows.Click(window->windowHandle(), at, Qt::LeftButton);
    QPointer<QWindow> keys(QGuiApplication::focusWindow());
    m_run.windows.Key(keys, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    return keys;
}

// Click into the field's edit line, select all and type; Tab leaves it.
void Session::TypeInto(IntSpinEdit* field, const QString& text, bool tabAfter)
{
    QWidget* window = field->window();
    const QPoint p = CentreIn(field->lineEdit());
    const bool activate = WouldActivate(window);
    const QPointer<QWidget> target(window);
    Act("type \"" + Text(text) + "\"" + (tabAfter ? " and Tab" : "") + " into " + WindowName(window) + "." +
            NameOf(field),
        [&] {
            const QPointer<QWindow> keys = SelectAllAt(target, activate, p);
            if (!target)
                return;
            m_run.windows.Type(keys, text);
            if (tabAfter)
                m_run.windows.Key(keys, Qt::Key_Tab, {}, QStringLiteral("\t"));
        });
}

// Unlike VisibleFields, this takes any QLineEdit with an area, so the edit lines inside spin
// fields are among them. TypeText can therefore reach the same fields as EditField, but with the
// texts of TextFor.
std::vector<QLineEdit*> Session::TextFields()
{
    std::vector<QLineEdit*> fields;
    for (QWidget* window : VisibleWindows())
        for (QLineEdit* f : window->findChildren<QLineEdit*>())
            if (f->isVisible() && f->width() > 0 && f->height() > 0)
                fields.push_back(f);
    return fields;
}

// A text for any field: a number as a student types an answer, a set code
// (one on the screen or another set's, whole or mangled), a long run of
// digits, odd characters; `described` says what it is, for the log.
QString Session::TextFor(bool paste, std::string& described)
{
    // 0 to 2 is a number, 3 and 4 a code, 5 a long run, 6 lines of a table if pasted. The rest,
    // and a typed 6, take an odd text.
    const int kind = m_run.dice.Int(0, 9);
    if (kind <= 2) {
        // A number in the forms an answer takes.
        const int whole = m_run.dice.Int(-2000, 200000);
        const int tenths = m_run.dice.Int(0, 99);
        const QString separator = m_run.dice.Chance(0.7) ? QStringLiteral(",") : QStringLiteral(".");
        QString text = QString::number(whole);
        // Up to two digits follow the separator, without a leading zero: 45 and 7 give 45,7 and
        // not 45,07. About 40 of 100 stay whole numbers.
        if (m_run.dice.Chance(0.6))
            text += separator + QString::number(tenths);
        described = Text(text);
        return text;
    }
    if (kind <= 4) {
        // A code shown by a window (a user may select and copy it), or the
        // code of another set.
        std::vector<QString> shown;
        // Labels whose text can be selected with the mouse count as codes on the screen. They may
        // show other text as well, so the log calls it copied text.
        for (QWidget* window : VisibleWindows())
            for (const QLabel* label : window->findChildren<QLabel*>())
                if ((label->textInteractionFlags() & Qt::TextSelectableByMouse) && !label->text().isEmpty())
                    shown.push_back(label->text());
        QString code;
        std::string whose = "set code";
        if (!shown.empty() && m_run.dice.Chance(0.5)) {
            code = m_run.dice.Pick(shown);
            whose = "copied text";
        } else {
            // Count and Seed are drawn within the bounds the constants set, so the code is a
            // regular one before Mangled touches it.
            SetDefinition definition;
            definition.Count = m_run.dice.Int(kMinVariantCount, kMaxVariantCount);
            definition.Seed = m_run.dice.Int(0, kMaxVariantSeed);
            code = QString::fromStdString(EncodeSetCode(definition));
        }
        std::string how;
        QString text = Mangled(code, m_run.dice, how);
        described = whose + " \"" + Clipped(text) + "\" (" + how + ")";
        return text;
    }
    if (kind == 5) {
        // Longer than any field expects; a paste brings far more than typing.
        static const std::vector<int> typed = {40, 300, 2000};
        static const std::vector<int> pasted = {300, 40000, 1000000};
        // Typed text goes in as key presses, and its longest run is 2000 characters; a paste
        // arrives in one go and may have a million.
        const int length = m_run.dice.Pick(paste ? pasted : typed);
        // Copied into a value: the vector it is drawn from is gone at the end of this statement.
        const QChar c = m_run.dice.Pick(std::vector<QChar>{QLatin1Char('9'), QLatin1Char('0'), QChar(0x0416)});
        described = Decimal(length) + " times \"" + Text(QString(c)) + "\"";
        return QString(length, c);
    }
    if (kind == 6 && paste) {
        // Lines, as copied from a table.
        QString text = QStringLiteral("12,5\n13,7\r\n") + QString(QChar(0)) + QStringLiteral("14");
        described = "lines with a NUL";
        return text;
    }
    const QString& text = m_run.dice.Pick(OddTexts());
    described = Text(text);
    return text;
}

// Into any edit line of any window (a spin field's, a file dialog's name
// field): click, select all, then type the text or paste it from the
// clipboard; now and then Tab or Return after it.
bool Session::TypeText(bool paste)
{
    const std::vector<QLineEdit*> fields = TextFields();
    if (fields.empty())
        return false;
    QLineEdit* edit = m_run.dice.Pick(fields);
    QWidget* window = edit->window();
    // A spin field's edit line is named by its field.
    QWidget* owner = edit->parentWidget();
    const bool inSpin = qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<IntSpinEdit*>(owner);
    const std::string field = WindowName(window) + "." + NameOf(inSpin ? owner : edit);
    std::string described;
    const QString text = TextFor(paste, described);
    // With a paste, what the clipboard holds may be the user's own copy.
    const bool keepClipboard = paste && m_run.dice.Chance(0.2);
    // 0 is a Tab, 1 a Return, 2 to 5 nothing, so each of the two keys follows about one text in
    // six.
    const int after = m_run.dice.Int(0, 5);
    const QPoint p = CentreIn(edit);
    const bool activate = WouldActivate(window);
    const QPointer<QWidget> target(window);
    const std::string then = after == 0 ? " and Tab" : after == 1 ? " and Return" : "";
    Act((paste ? (keepClipboard ? std::string("paste what the clipboard holds") : "paste " + described)
               : "type " + described) +
            then + " into " + field,
        [&] {
            const QPointer<QWindow> keys = SelectAllAt(target, activate, p);
            if (!target)
                return;
            if (paste) {
                // The clipboard has to be filled before Ctrl+V reads it. The text stays there
                // afterwards, so a later paste that keeps the clipboard, or a Ctrl+V from
                // PressKey, can bring it again.
                if (!keepClipboard)
                    QGuiApplication::clipboard()->setText(text);
                m_run.windows.Key(keys, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            } else {
                m_run.windows.Type(keys, text);
            }
            if (after == 0)
                m_run.windows.Key(keys, Qt::Key_Tab, {}, QStringLiteral("\t"));
            else if (after == 1)
                m_run.windows.Key(keys, Qt::Key_Return, {}, QStringLiteral("\r"));
        });
    return true;
}

// A random field gets a value from ValueFor, through the same TypeInto that ChangeSettings uses.
// Tab follows in about 40 of 100 cases; otherwise the field is left without it, the text just
// typed.
bool Session::EditField()
{
    const std::vector<IntSpinEdit*> fields = VisibleFields();
    if (fields.empty())
        return false;
    IntSpinEdit* field = m_run.dice.Pick(fields);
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
    // One entry for each step, drawn ahead so that the log shows the whole run: +-+ is up, down,
    // up.
    std::vector<bool> up(static_cast<std::size_t>(m_run.dice.Int(1, 10)));
    std::string ups;
    for (std::size_t i = 0; i < up.size(); ++i) {
        up[i] = m_run.dice.Chance(0.5);
        ups += up[i] ? "+" : "-";
    }
    // The points are taken from the field now. The action doesn't touch the field again, so it can
    // go on if a step deletes it.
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
            // Arrow keys go to the widget with the focus, so the edit line is clicked first. The
            // arrow buttons are hit directly and need no such click.
            if (byKeys)
                m_run.windows.Click(handle, edit, Qt::LeftButton);
            // Read after the click, which can change the focus window.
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
    // Popups, such as menus, have no close box; ActOnPopup deals with open menus.
    std::erase_if(windows, [](const QWidget* w) { return w->windowType() == Qt::Popup; });
    if (windows.empty())
        return false;
    // If the main window is drawn, it is closed in about 5 of 100 cases; otherwise this call
    // reports that it did nothing, rather than drawing another window.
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
    const QPoint p = PointIn(window);
    // One notch in either direction. As in FlightControls the wheel is sent without Focus, so the
    // window gets it whether or not it is active.
    const QPoint angle(0, m_run.dice.Chance(0.5) ? 120 : -120);
    const QPointer<QWindow> handle(window->windowHandle());
    Act("wheel " + At(angle) + " in " + WindowName(window) + " at " + At(p) + " on " + Under(window, p),
        [&] { m_run.windows.Wheel(handle, p, angle); });
    return true;
}

}  // namespace lambrika::monkey
