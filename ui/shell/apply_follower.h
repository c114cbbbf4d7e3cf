// What a window that follows the main window's Apply keeps of it: the last
// run, handed over at the end of every Apply (also one an error stopped),
// and whether the window still has to show it. The window shows a run at
// once while it is open, and otherwise when it is opened next, so a hidden
// window costs Apply nothing but a copy of the run.
#pragma once

#include "report/graphical_values.h"

#include <functional>
#include <optional>

class QWidget;

namespace lambrika {

class ApplyFollower {
public:
    // `show` fills the window from a run; it may throw, and the error then
    // leaves the call that asked for the showing.
    ApplyFollower(const QWidget& window, std::function<void(const ApplyOutcome&)> show);

    // The run that has just ended.
    void applyEnded(ApplyOutcome outcome);
    // Something else the window shows from the run changed (an input of the
    // window's own): shown as a new run would be.
    void inputChanged();
    // From the window's showEvent: a run or an input that came while it was
    // hidden is shown now.
    void windowShown();

    // The last run; nothing before the first.
    const std::optional<ApplyOutcome>& outcome() const { return m_outcome; }

private:
    void ShowNowOrWhenOpened();
    void Show();

    const QWidget& m_window;
    std::function<void(const ApplyOutcome&)> m_show;
    std::optional<ApplyOutcome> m_outcome;
    bool m_stale = false;  // something changed while the window was hidden
};

}  // namespace lambrika
