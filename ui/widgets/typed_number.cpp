/*
 * Rewrites the typed text step by step into a plain number and leaves the final verdict to
 * ParseFiniteNumber.
 */
#include "ui/widgets/typed_number.h"

#include "io/number_text.h"

#include <string>

namespace lambrika {

std::optional<double> ReadTypedNumber(const QString& text, QStringView unit)
{
    QString number = text.trimmed();
    if (!unit.isEmpty() && number.endsWith(unit)) {
        number.chop(unit.size());
        number = number.trimmed();
    }
    if (number.startsWith(u'+')) {
        number.remove(0, 1);
        // Otherwise "+-5" would lose its plus and go on as "-5".
        if (number.startsWith(u'+') || number.startsWith(u'-'))
            return std::nullopt;
    } else if (number.startsWith(u'−')) {
        number.front() = u'-';
    }
    // Both marks count together, so "1,234.5" is refused like "1.2.3".
    if (number.count(u',') + number.count(u'.') > 1)
        return std::nullopt;
    number.replace(u',', u'.');
    return ParseFiniteNumber(number.toStdString());
}

}  // namespace lambrika
