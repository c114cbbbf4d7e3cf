// A window following Apply: a run shown at once while the window is open,
// otherwise once when it opens, the last run only; an input of the window's
// own shown the same way; nothing before the first run.
#include "ui/shell/apply_follower.h"

#include <QShowEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace lambrika {
namespace {

// Shows a run by noting its wedge angle.
class FollowingWindow : public QWidget {
public:
    std::vector<int> shown;
    bool fail = false;
    ApplyFollower follower{*this, [this](const ApplyOutcome& outcome) {
                               if (fail)
                                   throw std::runtime_error("cannot show");
                               shown.push_back(outcome.WedgeDegrees);
                           }};

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        follower.windowShown();
    }
};

ApplyOutcome RunOf(int wedge)
{
    ApplyOutcome outcome;
    outcome.WedgeDegrees = wedge;
    return outcome;
}

// A positive step is a run with that wedge angle.
enum Step { Open = -1, Close = -2, Input = -3 };

TEST(ApplyFollower, ShowsRunsWhileOpenAndCatchesUpWhenOpened)
{
    const struct {
        const char* name;
        std::vector<int> steps;
        std::vector<int> shown;
    } cases[] = {
        {"hidden: only the last run, once opened", {10, 20, Open}, {20}},
        {"open: each run at once", {Open, 10, 20}, {10, 20}},
        {"reopened with nothing new: nothing again", {10, Open, Close, Open}, {10}},
        {"a run while closed, shown on reopening", {10, Open, Close, 20, Open}, {10, 20}},
        {"an input while open: at once", {10, Open, Input}, {10, 10}},
        {"inputs while closed: once on opening", {10, Open, Close, Input, Input, Open}, {10, 10}},
        {"nothing before the first run", {Open, Input, Close, Input, Open}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FollowingWindow window;
        for (int step : c.steps) {
            if (step == Open)
                window.show();
            else if (step == Close)
                window.hide();
            else if (step == Input)
                window.follower.inputChanged();
            else
                window.follower.applyEnded(RunOf(step));
        }
        EXPECT_EQ(window.shown, c.shown);
    }
}

// The error of a showing reaches whoever handed the run over (Apply's
// handler, which shows it); the run is kept, and is shown with the next
// change, not on a mere reopening.
TEST(ApplyFollower, FailingShowingLeavesTheHandOverWithItsError)
{
    FollowingWindow window;
    window.show();
    window.fail = true;
    EXPECT_THROW(window.follower.applyEnded(RunOf(30)), std::runtime_error);
    window.fail = false;
    ASSERT_TRUE(window.follower.outcome());
    EXPECT_EQ(window.follower.outcome()->WedgeDegrees, 30);
    window.hide();
    window.show();
    EXPECT_TRUE(window.shown.empty());
    window.follower.inputChanged();
    EXPECT_EQ(window.shown, std::vector<int>{30});
}

}  // namespace
}  // namespace lambrika
