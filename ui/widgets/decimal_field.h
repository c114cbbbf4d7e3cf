// The decimal spin field of the program's own windows (the airfoil's
// incidence, the variants' γ and tolerances): a spin box that reads what is
// typed as ReadTypedNumber does, so "1.5" and "1,5" are one and a half in
// every locale.
//
// A number typed beyond the bounds, or with more decimals than the field
// keeps, stays on screen as typed until the field is left or Enter is
// pressed; then the field shows the nearest value it can hold, so a number
// is never cut to another one unseen. A text that is no number goes back to
// the last value.
#pragma once

#include <QChar>
#include <QDoubleSpinBox>
#include <QString>

namespace lambrika {

class DecimalField : public QDoubleSpinBox {
    Q_OBJECT

public:
    // Writes its value with the decimal separator of the default locale.
    explicit DecimalField(QWidget* parent = nullptr);

    // The separator the field writes its value with; both are read.
    QChar decimalSeparator() const { return m_separator; }
    void setDecimalSeparator(QChar separator);

    // The unit sign typing may put after the number ("5°", "0,5 %"); the
    // field itself does not show it.
    void setUnit(const QString& unit) { m_unit = unit; }

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;

signals:
    // Each change of the text shown, typed or set, also to a text the field
    // does not hold yet (valueChanged and textChanged come only with a new
    // value); a keystroke that gives a new value may bring it twice.
    void shownTextChanged(const QString& text);

private:
    // The value rounded to the decimals shown and brought into the bounds.
    double Held(double value) const;

    QChar m_separator;
    QString m_unit;
};

}  // namespace lambrika
