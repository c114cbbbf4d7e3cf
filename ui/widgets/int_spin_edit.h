// The integer spin field of every numeric input: an edit line with small up
// and down arrow buttons stacked at its right.
//
// The text is the state. Typing changes it freely (only the characters of a
// number are let in) and is never clamped; a step, a value set by code and
// leaving the field for another control of the same window bring the value
// into [minValue, maxValue]. Equal bounds mean no bounds at all.
#pragma once

#include <QChar>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QStyleOptionSpinBox;

namespace lambrika {

class IntSpinEdit : public QWidget {
    Q_OBJECT

public:
    // Starts with value 0, bounds 0 and 0 (none), step 1 and the decimal
    // separator of the default locale.
    explicit IntSpinEdit(QWidget* parent = nullptr);

    // The integer the text shows, also a typed one not yet clamped. A text
    // that is no 32-bit integer (optional sign and decimal digits, blanks
    // around allowed) reads as minValue().
    int value() const;
    // Shows v clamped into the bounds.
    void setValue(int v);

    // The bounds; changing one takes effect at the next step, set or leave
    // and does not touch the text shown.
    int minValue() const { return m_min; }
    void setMinValue(int v) { m_min = v; }
    int maxValue() const { return m_max; }
    void setMaxValue(int v) { m_max = v; }

    // What one step adds or subtracts; the text is not touched.
    int increment() const { return m_increment; }
    void setIncrement(int step) { m_increment = step; }

    // The one character besides digits and signs that typing lets in.
    QChar decimalSeparator() const { return m_decimalSeparator; }
    void setDecimalSeparator(QChar c) { m_decimalSeparator = c; }

    // The raw text of the edit line; setText shows it as it stands, the way
    // typing would (no clamping).
    QString text() const;
    void setText(const QString& text);

    // The parts, for tests that type into the edit line or click a button.
    QLineEdit* lineEdit() const { return m_edit; }
    QAbstractButton* upButton() const { return m_up; }
    QAbstractButton* downButton() const { return m_down; }

    // One press of the up or down button: value() plus or minus the step,
    // clamped and shown.
    void stepUp();
    void stepDown();

    // Room for a sign and seven digits in the current font; the windows
    // place their fields at fixed sizes anyway.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A left-button click on the edit line (not on the arrow buttons).
    void clicked();
    // A typed character was refused and the system beep given.
    void keyRejected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int clamped(int v) const;
    void stepBy(int direction);
    bool keyAllowed(const QString& typed) const;
    bool filterKey(QKeyEvent* event);
    void refuseKey();
    void clampOnLeave();
    void initStyleOption(QStyleOptionSpinBox* option) const;
    void layoutParts();

    QLineEdit* m_edit = nullptr;
    QAbstractButton* m_up = nullptr;
    QAbstractButton* m_down = nullptr;
    int m_min = 0;
    int m_max = 0;
    int m_increment = 1;
    QChar m_decimalSeparator;
};

}  // namespace lambrika
