// Where the theory window opens: beside the main window where the screen
// has room, else over the main window's diagram at the screen's left edge,
// always wholly on the screen.
#include "ui/shell/beside_placement.h"

#include <gtest/gtest.h>

namespace lambrika {
namespace {

TEST(TheoryPlacement, BesideTheMainWindowWhereThereIsRoom)
{
    const QRect main(122, 143, 870, 560);  // the main window's frame at its fixed place
    const struct {
        const char* what;
        QRect screen, mainFrame;
        QSize wanted;
        QRect placed;
    } cases[] = {
        {"1920 × 1200: right of it", {0, 0, 1920, 1200}, main, {740, 810}, {996, 143, 740, 810}},
        {"1366 × 768: no room, at the left edge and moved up to fit",
         {0, 0, 1366, 768},
         main,
         {740, 810},
         {0, 0, 740, 768}},
        {"1280 × 720 (1920 × 1080 at 150 %)", {0, 0, 1280, 720}, main, {740, 700}, {0, 20, 740, 700}},
        {"main window on the right: left of it",
         {0, 0, 1920, 1080},
         {1000, 100, 870, 560},
         {740, 700},
         {256, 100, 740, 700}},
        {"a screen that does not start at 0",
         {1920, 0, 1366, 768},
         main.translated(1920, 0),
         {740, 700},
         {1920, 68, 740, 700}},
    };
    for (const auto& c : cases) {
        const QRect placed = FrameBeside(c.screen, c.mainFrame, c.wanted);
        EXPECT_EQ(placed, c.placed) << c.what;
        EXPECT_TRUE(c.screen.contains(placed)) << c.what;
    }
}

}  // namespace
}  // namespace lambrika
