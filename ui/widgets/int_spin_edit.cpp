#include "ui/widgets/int_spin_edit.h"

#include "io/number_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace lambrika {

namespace {

// The arrow buttons take the presses (with auto-repeat while held) but
// paint nothing: the field paints itself and its buttons as one spin box of
// the current style, so it looks like any other spin field.
class SpinArrowButton : public QAbstractButton {
public:
    explicit SpinArrowButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// An optional sign and decimal digits that fit in 32 bits; blanks around
// are allowed. Anything else has no value.
std::optional<int> ParseInteger(const QString& text) { return ParseWholeNumber(text.trimmed().toStdString()); }

int Saturated(std::int64_t v)
{
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// Leaving for another control of the same window; losing the focus because
// the window itself is deactivated, or to a menu or popup, is not leaving.
bool LeavesForAnotherControl(Qt::FocusReason reason)
{
    switch (reason) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            return true;
        default:
            return false;
    }
}

}  // namespace

IntSpinEdit::IntSpinEdit(QWidget* parent) : QWidget(parent)
{
    const QString point = QLocale().decimalPoint();
    m_decimalSeparator = point.isEmpty() ? QChar(u'.') : point.front();

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setFrame(false);
    // The line edit keeps 2 pixels of its own on either side of the text;
    // the digits need them in a narrow field.
    m_edit->setTextMargins(-2, 0, -2, 0);
    m_edit->setText(QStringLiteral("0"));
    m_edit->installEventFilter(this);

    m_up = new SpinArrowButton(this);
    m_up->setObjectName(QStringLiteral("upButton"));
    m_down = new SpinArrowButton(this);
    m_down->setObjectName(QStringLiteral("downButton"));
    for (QAbstractButton* button : {m_up, m_down}) {
        // A click on a button gives the focus to the field (the buttons take
        // none, so it passes to the field and on to its edit line).
        connect(button, &QAbstractButton::pressed, this, [this, button] {
            stepBy(button == m_up ? 1 : -1);
            update();
        });
        connect(button, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
    }

    setFocusPolicy(m_edit->focusPolicy());
    setFocusProxy(m_edit);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layoutParts();
}

int IntSpinEdit::value() const { return ParseInteger(m_edit->text()).value_or(m_min); }

void IntSpinEdit::setValue(int v) { m_edit->setText(QString::number(clamped(v))); }

QString IntSpinEdit::text() const { return m_edit->text(); }

void IntSpinEdit::setText(const QString& text) { m_edit->setText(text); }

void IntSpinEdit::stepUp() { stepBy(1); }

void IntSpinEdit::stepDown() { stepBy(-1); }

int IntSpinEdit::clamped(int v) const
{
    if (m_min == m_max)
        return v;
    if (v < m_min)
        return m_min;
    if (v > m_max)
        return m_max;
    return v;
}

void IntSpinEdit::stepBy(int direction)
{
    // Without bounds a step past the 32-bit range stops at its end.
    setValue(Saturated(std::int64_t{value()} + std::int64_t{direction} * m_increment));
}

bool IntSpinEdit::keyAllowed(const QString& typed) const
{
    for (const QChar c : typed) {
        const bool number = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == m_decimalSeparator;
        // Enter is a control character too, but the field refuses it.
        const bool control = c.category() == QChar::Other_Control && c != u'\r' && c != u'\n';
        if (!number && !control)
            return false;
    }
    return true;
}

void IntSpinEdit::refuseKey()
{
    QApplication::beep();
    emit keyRejected();
}

// True when the key is consumed here and must not reach the edit line.
bool IntSpinEdit::filterKey(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Up:
            stepBy(1);
            return true;
        case Qt::Key_Down:
            stepBy(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            refuseKey();
            return true;
        default:
            break;
    }
    // Shortcuts such as Ctrl+C or Ctrl+V type nothing; they work as usual.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (keyAllowed(event->text()))
        return false;
    refuseKey();
    return true;
}

void IntSpinEdit::clampOnLeave()
{
    const int v = value();
    if (clamped(v) != v)
        setValue(v);
}

bool IntSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            return filterKey(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (!keyAllowed(im->commitString())) {
                refuseKey();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton && m_edit->rect().contains(me->position().toPoint()))
                emit clicked();
            break;
        }
        case QEvent::FocusIn:
            update();
            break;
        case QEvent::FocusOut:
            if (LeavesForAnotherControl(static_cast<QFocusEvent*>(event)->reason()))
                clampOnLeave();
            update();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void IntSpinEdit::initStyleOption(QStyleOptionSpinBox* option) const
{
    option->initFrom(this);
    option->frame = true;
    option->buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option->subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    // Both buttons always work: a step at a bound simply stays there.
    option->stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    if (m_edit->hasFocus())
        option->state |= QStyle::State_HasFocus;
    if (m_up->isDown()) {
        option->activeSubControls = QStyle::SC_SpinBoxUp;
        option->state |= QStyle::State_Sunken;
    } else if (m_down->isDown()) {
        option->activeSubControls = QStyle::SC_SpinBoxDown;
        option->state |= QStyle::State_Sunken;
    } else {
        option->activeSubControls = QStyle::SC_None;
    }
}

void IntSpinEdit::layoutParts()
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    QStyle* s = style();
    const QRect up = s->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    // The text may use the whole inside of the frame, up to the buttons:
    // seven digits fit into a field 65 pixels wide.
    QRect edit = s->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    edit.setLeft(std::min(edit.left(), 1));
    edit.setRight(std::max(edit.right(), up.left() - 1));
    m_edit->setGeometry(edit);
    m_up->setGeometry(up);
    m_down->setGeometry(s->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, this));
}

void IntSpinEdit::paintEvent(QPaintEvent*)
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_SpinBox, &option, &painter, this);
}

void IntSpinEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void IntSpinEdit::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        layoutParts();
}

QSize IntSpinEdit::sizeHint() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize editHint = m_edit->sizeHint();
    const QSize content(fontMetrics().horizontalAdvance(QStringLiteral("-0000000")) + 4, editHint.height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QSize IntSpinEdit::minimumSizeHint() const { return QSize(32, 16); }

}  // namespace lambrika
