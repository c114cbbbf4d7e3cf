// The standard error box: its title, text and button, and a width that
// leaves a window manager's title bar room for the title however short the
// message is.
#include "ui/shell/error_reporter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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

// The box is modal, offers closing only (a minimised box would leave the
// windows it blocks dead to clicks), and with no active window belongs to
// the window the program named as owner, so it stays above that window.
TEST(ErrorBox, ModalCloseOnlyAndOwnedWhenNoWindowIsActive)
{
    QWidget owner;
    owner.show();
    QApplication::setActiveWindow(nullptr);
    ErrorReporter reporter;
    reporter.setOwner(&owner);
    QWidget* parent = nullptr;
    Qt::WindowFlags flags;
    Qt::WindowModality modality = Qt::NonModal;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        flags = box->windowFlags();
        modality = box->windowModality();
        box->accept();
    });
    reporter.Report("Disk full");
    EXPECT_EQ(parent, &owner);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
}

}  // namespace
}  // namespace lambrika
