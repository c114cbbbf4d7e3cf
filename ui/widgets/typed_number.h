// A number as a person types it into a field of the program's own windows:
// the decimal point may be written "," or "." whatever the locale, and
// neither is ever taken for a group separator.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace lambrika {

// The whole text as one finite number, read by ParseFiniteNumber once the
// forms people write are brought to its own: blanks around, a leading "+"
// or a minus written "−", one "," or "." as the decimal point, and the
// field's unit sign after the number with or without a blank before it
// ("42°", "42 °") when `unit` is given. Empty for anything else, also for
// two separators ("1.234,5"), which a group separator would need.
std::optional<double> ReadTypedNumber(const QString& text, QStringView unit = {});

}  // namespace lambrika
