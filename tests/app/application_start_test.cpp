// The application object made with the fonts prepared on a second thread:
// the windows find the fonts they find without it, and the object can be
// made and destroyed again and again, also before the second thread is done
// (the monkey restarts the program so; the sanitized build runs these too).
#include "app/application_start.h"
#include "app/program.h"
#include "canvas/canvas_font.h"
#include "ui/main/main_window.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace lambrika {
namespace {

int g_argc = 1;
char g_name[] = "application_start_test";
char* g_argv[] = {g_name, nullptr};

// Each start shows the main window with its default solution, in the fonts
// the toolkit resolves for the program's families.
TEST(ApplicationStart, EveryStartShowsTheMainWindowInItsFonts)
{
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        ApplicationStart application(g_argc, g_argv);
        Program program;
        QWidget& main = program.app().mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        const auto* mach = main.findChild<QLabel*>(QStringLiteral("machLabel"));
        ASSERT_NE(mach, nullptr);
        EXPECT_EQ(mach->text(), QStringLiteral("2"));
        EXPECT_EQ(QFontInfo(mach->font()).family(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(QFontInfo(CanvasFont()).family(), QStringLiteral("DejaVu Sans"));
    }
}

// Destroyed at once, the second thread is still at work: the destructor
// waits for it before the application object goes.
TEST(ApplicationStart, TheSecondThreadEndsBeforeTheApplicationObjectGoes)
{
    struct Seen {
        std::atomic<bool> ran{false};
        std::atomic<bool> application{false};
    };
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        // Shared, so that a thread left running could not write into a
        // finished test.
        const auto seen = std::make_shared<Seen>();
        {
            ApplicationStart application(g_argc, g_argv, [seen] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                seen->application = QCoreApplication::instance() != nullptr;
                seen->ran = true;
            });
        }
        EXPECT_EQ(QCoreApplication::instance(), nullptr);
        EXPECT_TRUE(seen->ran);
        EXPECT_TRUE(seen->application);
    }
}

}  // namespace
}  // namespace lambrika
