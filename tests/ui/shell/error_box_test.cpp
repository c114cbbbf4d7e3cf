// The standard error box: its title, text and button, and a width that
// leaves a window manager's title bar room for the title however short the
// message is.
#include "ui/shell/error_reporter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

int ShownWidth(const std::string& message)
{
    QMessageBox box;
    PrepareErrorBox(box, message);
    box.show();
    QTest::qWait(0);
    return box.width();
}

TEST(ErrorBox, TitleTextAndButton)
{
    QMessageBox box;
    PrepareErrorBox(box, "File not found");
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Вельтраск"));
    EXPECT_EQ(box.text(), QStringLiteral("File not found."));
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
}

// A message as long as "Floating point division by zero." gives a box
// whose title openbox shows whole; a short one must not give a narrower box.
TEST(ErrorBox, ShortMessagesGetTheWidthTheTitleNeeds)
{
    const int roomy = ShownWidth("Floating point division by zero");
    for (const char* message : {"Disk full", "File not found", "I/O error 7"})
        EXPECT_GE(ShownWidth(message), roomy) << message;
}

}  // namespace
}  // namespace lambrika
