// What no sequence of user actions may break, checked by the monkey after
// every action: no internal fault reached its box; the main window is there; the settings window and the main
// window take turns; the spare window stays hidden; the flight window
// animates exactly while it is open with 10 to 500 particles; every spin
// field (χ in 0…180, V1 in its bounds, the settings) holds a value its
// bounds allow unless the user is typing in it; no caption shows a
// non-finite number; no save leaves its temporary file behind.
//
// The bounds hold for the fields, not for the Apply that reads them: a
// typed value stands unclamped until the field is left for another control
// of its window, and an Apply started meanwhile from another window (the
// settings window's OK, a release in the flight window) reads it as typed,
// as the program means to.
#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <string>

namespace lambrika {
class Application;
class ErrorReporter;
class IntSpinEdit;
}  // namespace lambrika

namespace lambrika::monkey {

class Invariants : public QObject {
public:
    // Watches the spin fields of the windows that exist now, the internal
    // faults `errors` has had, and the kind of file at `device`, a name the
    // file dialogs are given: saving to a device must write into it, never
    // put a file in its place.
    Invariants(Application& app, const ErrorReporter& errors, std::string device = "/dev/full");

    // Also checks that no save left its temporary file (the target's name
    // and six more characters) anywhere under `folder`.
    void WatchForLeftovers(const QString& folder) { m_leftoverFolder = folder; }

    // The first rule broken, or an empty string. `leaving` is true once the
    // user chose "Выход" or closed the main window: the program is ending
    // and only the captions are checked.
    std::string Check(bool leaving);

private:
    struct Bounds {
        int min = 0;
        int max = 0;
    };
    std::string CheckSpinField(const IntSpinEdit& field) const;
    std::string CheckLeftovers() const;

    Application& m_app;
    const ErrorReporter& m_errors;
    struct FieldText {
        // The bounds in force when the program last set the text: a set or a
        // step clamps into the bounds of that moment, and a bound changed
        // later does not re-clamp.
        Bounds boundsAtSet;
        // The text stands as the user made it (typed, or brought back by an
        // undo), unclamped until the field is left.
        bool byUser = false;
    };
    std::map<const IntSpinEdit*, FieldText> m_fields;
    // The field whose edit by the user is being reported: Qt tells of the
    // edit just before the change.
    const IntSpinEdit* m_editing = nullptr;
    bool m_flightOpened = false;
    std::string m_device;
    unsigned m_deviceKind;  // the file type bits of its mode at the start; 0 when missing
    QString m_leftoverFolder;
};

// A caption that shows a non-finite number ("nan", "inf", "∞", ...).
bool ShowsNonFinite(const QString& caption);

}  // namespace lambrika::monkey
