/*
 * An event filter on the slider turns unmodified navigation keys into slider actions before the
 * slider's own key handling sees them, and leaves other events to it.
 */
#include "ui/widgets/slider_keys.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QKeyEvent>

namespace lambrika {

namespace {

class SliderKeys : public QObject {
public:
    explicit SliderKeys(QAbstractSlider& slider) : QObject(&slider), m_slider(slider) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad arrows carry KeypadModifier, so it is ignored; Ctrl+Home is left to the slider.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const QAbstractSlider::SliderAction action = ActionOf(key->key());
        if (action == QAbstractSlider::SliderNoAction)
            return false;
        // The action uses the slider's own steps and stops at its range: at 95 of 100 with a page
        // step of 10, Page Up gives 100.
        m_slider.triggerAction(action);
        // Consumed even at an end, or the slider would handle the same key again.
        return true;
    }

private:
    static QAbstractSlider::SliderAction ActionOf(int key)
    {
        switch (key) {
            case Qt::Key_Right:
            case Qt::Key_Up:
                return QAbstractSlider::SliderSingleStepAdd;
            case Qt::Key_Left:
            case Qt::Key_Down:
                return QAbstractSlider::SliderSingleStepSub;
            case Qt::Key_PageUp:
                return QAbstractSlider::SliderPageStepAdd;
            case Qt::Key_PageDown:
                return QAbstractSlider::SliderPageStepSub;
            case Qt::Key_Home:
                return QAbstractSlider::SliderToMinimum;
            case Qt::Key_End:
                return QAbstractSlider::SliderToMaximum;
            default:
                return QAbstractSlider::SliderNoAction;
        }
    }

    QAbstractSlider& m_slider;
};

}  // namespace

void MoveWithKeys(QAbstractSlider& slider)
{
    // Without focus no key press would reach the filter.
    slider.setFocusPolicy(Qt::StrongFocus);
    slider.installEventFilter(new SliderKeys(slider));
}

}  // namespace lambrika
