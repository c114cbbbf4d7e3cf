#include "tests/monkey/invariants.h"

#include "tests/monkey/action_log.h"

#include "app/application.h"
#include "core/records.h"
#include "ui/dialogs/settings_window.h"
#include "ui/dialogs/spare_window.h"
#include "ui/flight/flight_window.h"
#include "ui/main/main_window.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_frames.h"
#include "ui/widgets/int_spin_edit.h"

#include <QAbstractButton>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <sys/stat.h>

#include <utility>

namespace lambrika::monkey {

namespace {

// The values a set or a step can leave in a field with these bounds: equal
// bounds are no bounds; crossed bounds leave one of the two.
bool Settable(int v, int min, int max)
{
    if (min == max)
        return true;
    if (min > max)
        return v == min || v == max;
    return v >= min && v <= max;
}

std::string Name(const QObject& o) { return o.objectName().toStdString(); }

std::string Where(const QWidget& w) { return Name(*w.window()) + "." + Name(w); }

// The file type bits of a name's mode, 0 when nothing has that name.
unsigned FileKind(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & S_IFMT) : 0;
}

}  // namespace

bool ShowsNonFinite(const QString& caption)
{
    // "M → ∞" is the theory window's words for a limit, not a value.
    static const QRegularExpression kNonFinite(
        QStringLiteral(R"((?<!\p{L})(nan|inf|infinity|#ind|#inf)(?!\p{L})|(?<!→ )∞)"),
        QRegularExpression::CaseInsensitiveOption);
    return kNonFinite.match(caption).hasMatch();
}

Invariants::Invariants(Application& app, const ErrorReporter& errors, std::string device)
    : m_app(app), m_errors(errors), m_device(std::move(device)), m_deviceKind(FileKind(m_device))
{
    // The windows after the main one are made from the event loop; every
    // field is watched from its start.
    m_app.settingsWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (IntSpinEdit* field : window->findChildren<IntSpinEdit*>()) {
            m_fields[field].boundsAtSet = {field->minValue(), field->maxValue()};
            connect(field->lineEdit(), &QLineEdit::textEdited, this, [this, field] { m_editing = field; });
            connect(field->lineEdit(), &QLineEdit::textChanged, this, [this, field] {
                FieldText& text = m_fields[field];
                text.byUser = m_editing == field;
                if (!text.byUser)
                    text.boundsAtSet = {field->minValue(), field->maxValue()};
                m_editing = nullptr;
            });
        }
    }
}

std::string Invariants::CheckSpinField(const IntSpinEdit& field) const
{
    const auto at = m_fields.find(&field);
    // A typed text stands unclamped until the field is left; an undo that
    // brings back an earlier text clears the modified flag, but the text is
    // still the user's.
    if (field.lineEdit()->isModified() || (at != m_fields.end() && at->second.byUser))
        return {};
    const int v = field.value();
    const bool settableThen =
        at != m_fields.end() && Settable(v, at->second.boundsAtSet.min, at->second.boundsAtSet.max);
    // A set that left the text as it was does not report a change; the
    // value then also fits the bounds of now.
    if (settableThen || Settable(v, field.minValue(), field.maxValue()))
        return {};
    return Where(field) + " holds " + Decimal(v) + " outside its bounds " + Decimal(field.minValue()) + "…" +
           Decimal(field.maxValue());
}

// A save writes "name.XXXXXX" beside its target and renames it over the
// target; a failure midway (a full disk) must remove it again.
std::string Invariants::CheckLeftovers() const
{
    if (m_leftoverFolder.isEmpty())
        return {};
    static const QRegularExpression kTemporary(QStringLiteral(R"(\.(lmb|bmp|png|svg|pdf|csv)\.[A-Za-z0-9]{6}$)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QDirIterator files(m_leftoverFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (kTemporary.match(file).hasMatch())
            return "a save left its temporary file " + file.toStdString() + " behind";
    }
    return {};
}

std::string Invariants::Check(bool leaving)
{
    // Clicked away unread like any box, it would pass for a user's error.
    if (m_errors.internalFaults() > 0)
        return "an internal fault reached its box: " + m_errors.lastInternalFault();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto check = [&](const QString& caption, const QObject& owner) -> std::string {
            if (ShowsNonFinite(caption))
                return "caption \"" + caption.toStdString() + "\" of " + Name(*window) + "." + Name(owner) +
                       " shows a non-finite number";
            return {};
        };
        if (std::string f = check(window->windowTitle(), *window); !f.empty())
            return f;
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (std::string f = check(label->text(), *label); !f.empty())
                return f;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (std::string f = check(button->text(), *button); !f.empty())
                return f;
    }
    if (m_deviceKind != 0 && FileKind(m_device) != m_deviceKind)
        return m_device + " is no longer the device or pipe it was: a save put a file in its place";
    if (std::string f = CheckLeftovers(); !f.empty())
        return f;
    if (leaving)
        return {};

    MainWindow& main = m_app.mainWindow();
    if (!main.isVisible())
        return "the main window is hidden, and \"Выход\" was not chosen";
    // The settings window blocks the main window as a modal dialog does; the
    // main window keeps its look, so it is never disabled.
    if (!main.isEnabled())
        return "the main window is disabled";
    if (m_app.settingsWindow().isVisible() && !BlockedByModal(main))
        return "the main window takes input while the settings window is open";
    if (m_app.spareWindow().isVisible())
        return "the spare window is shown";

    FlightWindow& flight = m_app.flightWindow();
    const bool open = flight.isVisible();
    m_flightOpened = m_flightOpened || open;
    if (flight.particleTimer().isActive() != open || flight.sceneTimer().isActive() != open)
        return std::string("the flight window is ") + (open ? "open" : "closed") + " but its timers " +
               (flight.particleTimer().isActive() ? "run" : "stand") + " and " +
               (flight.sceneTimer().isActive() ? "run" : "stand");
    const int count = m_app.flight().ParticleCount;
    if (m_flightOpened ? (count < 10 || count > kMaxParticles) : count != 0)
        return "ParticleCount is " + Decimal(count);

    for (const auto& entry : m_fields)
        if (std::string f = CheckSpinField(*entry.first); !f.empty())
            return f;

    return {};
}

}  // namespace lambrika::monkey
