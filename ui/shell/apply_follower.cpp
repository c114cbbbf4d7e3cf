#include "ui/shell/apply_follower.h"

#include <QWidget>

namespace lambrika {

ApplyFollower::ApplyFollower(const QWidget& window, std::function<void(const ApplyOutcome&)> show)
    : m_window(window), m_show(std::move(show))
{
}

void ApplyFollower::applyEnded(ApplyOutcome outcome)
{
    m_outcome = std::move(outcome);
    ShowNowOrWhenOpened();
}

void ApplyFollower::inputChanged() { ShowNowOrWhenOpened(); }

void ApplyFollower::windowShown()
{
    if (m_stale)
        Show();
}

void ApplyFollower::ShowNowOrWhenOpened()
{
    if (m_window.isVisible())
        Show();
    else
        m_stale = true;
}

// Cleared before the showing, so a showing that fails is not tried again on
// the next opening: the window keeps what it showed until the next change.
void ApplyFollower::Show()
{
    m_stale = false;
    if (m_outcome)
        m_show(*m_outcome);
}

}  // namespace lambrika
