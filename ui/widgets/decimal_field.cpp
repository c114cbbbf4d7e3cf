#include "ui/widgets/decimal_field.h"

#include "ui/widgets/typed_number.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lambrika {

namespace {

// What may stand in the field while a number is being typed.
bool MayBeTyped(QChar c, const QString& unit)
{
    static const QString kNumberCharacters = QStringLiteral("0123456789+-−.,eE ");
    return kNumberCharacters.contains(c) || unit.contains(c);
}

}  // namespace

DecimalField::DecimalField(QWidget* parent) : QDoubleSpinBox(parent)
{
    const QString point = QLocale().decimalPoint();
    m_separator = point.isEmpty() ? QChar(u'.') : point.front();
    // The spin box rewrites its edit line with the line's signals blocked.
    connect(lineEdit(), &QLineEdit::textChanged, this, &DecimalField::shownTextChanged);
    connect(this, &QDoubleSpinBox::textChanged, this, &DecimalField::shownTextChanged);
}

void DecimalField::setDecimalSeparator(QChar separator)
{
    m_separator = separator;
    lineEdit()->setText(textFromValue(value()));
}

double DecimalField::Held(double value) const
{
    const double scale = std::pow(10.0, decimals());
    return std::clamp(std::round(value * scale) / scale, minimum(), maximum());
}

QValidator::State DecimalField::validate(QString& text, int&) const
{
    if (const std::optional<double> number = ReadTypedNumber(text, m_unit))
        return Held(*number) == *number ? QValidator::Acceptable : QValidator::Intermediate;
    const bool partial = std::all_of(text.cbegin(), text.cend(), [this](QChar c) { return MayBeTyped(c, m_unit); });
    return partial ? QValidator::Intermediate : QValidator::Invalid;
}

void DecimalField::fixup(QString& text) const
{
    if (const std::optional<double> number = ReadTypedNumber(text, m_unit))
        text = textFromValue(Held(*number));
}

double DecimalField::valueFromText(const QString& text) const
{
    return ReadTypedNumber(text, m_unit).value_or(value());
}

QString DecimalField::textFromValue(double value) const
{
    // A typed "-0" is shown as the zero it is.
    QString text = QString::number(value == 0 ? 0.0 : value, 'f', decimals());
    if (m_separator != u'.')
        text.replace(u'.', m_separator);
    // The minus sign, as every number of the windows writes it; typed, both it
    // and the hyphen are read.
    text.replace(u'-', QChar(0x2212));
    return text;
}

}  // namespace lambrika
