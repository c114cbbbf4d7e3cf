// Where the main window opens: at its usual place wherever "Применить"
// shows there, moved onto the screen where it would not.
#include "ui/main/main_window_place.h"

#include <gtest/gtest.h>

namespace lambrika {
namespace {

TEST(MainWindowPlace, MovedOnlyWhereApplyWouldLeaveTheScreen)
{
    const QPoint usual(122, 143);
    const QSize frame(864, 560);   // 862 x 511 with a menu bar and a title bar
    const QPoint apply(787, 510);  // the button's far corner in the frame
    const struct {
        const char* what;
        QRect screen;
        QPoint corner;
    } cases[] = {
        {"1366 x 768: the usual place", {0, 0, 1366, 768}, usual},
        {"1280 x 720 (1920 x 1080 at 150 %): still the usual place", {0, 0, 1280, 720}, usual},
        {"a panel at the top: the usual place", {0, 30, 1280, 690}, usual},
        {"the button's last row on the screen's last row", {0, 0, 1280, 143 + 511}, usual},
        {"one row short: moved up to fit", {0, 0, 1280, 143 + 510}, {122, 93}},
        {"960 x 540 (1920 x 1080 at 200 %): at the top", {0, 0, 960, 540}, {122, 0}},
        {"a panel at the top of 960 x 540: under it", {0, 24, 960, 516}, {122, 24}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MainWindowCorner(c.screen, usual, frame, apply), c.corner) << c.what;
    }
}

}  // namespace
}  // namespace lambrika
