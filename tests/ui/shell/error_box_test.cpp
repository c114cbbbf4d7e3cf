// The standard error box: its title, text and button, and a width that
// leaves a window manager's title bar room for the title however short the
// message is; what goes to it and what is an internal fault.
#include "ui/shell/error_reporter.h"

#include "core/errors.h"
#include "tests/support/recording_errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

// Only what the user can mend goes to the error box; any other exception
// is a fault of the program and goes to its own box, counted.
TEST(ErrorBox, OnlyUserErrorsAreReportedAsSuch)
{
    struct BothBoxes : ErrorReporter {
        std::vector<std::string> user, internal;
        void Report(const std::string& message) override { user.push_back(message); }
        void ShowInternalFault(const std::string& what) override { internal.push_back(what); }
    };
    const struct {
        const char* why;
        std::function<void()> handler;
        std::vector<std::string> user, internal;
    } cases[] = {
        {"no error", [] {}, {}, {}},
        {"a user error", [] { throw UserError("Disk full"); }, {"Disk full"}, {}},
        {"the floating-point stop",
         [] { throw FloatError(FloatError::Kind::DivideByZero); },
         {"Floating point division by zero"},
         {}},
        {"an I/O error", [] { throw InOutError(2); }, {"File not found"}, {}},
        {"a programming error", [] { (void)std::optional<int>().value(); }, {}, {"bad optional access"}},
        {"a broken precondition",
         [] { throw std::out_of_range("parameter file line 5"); },
         {},
         {"parameter file line 5"}},
        {"no memory", [] { throw std::bad_alloc(); }, {}, {"std::bad_alloc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        BothBoxes reporter;
        EXPECT_EQ(RunGuarded(reporter, c.handler), c.user.empty() && c.internal.empty());
        EXPECT_EQ(reporter.user, c.user);
        EXPECT_EQ(reporter.internal, c.internal);
        EXPECT_EQ(reporter.internalFaults(), static_cast<int>(c.internal.size()));
        EXPECT_EQ(reporter.lastInternalFault(), c.internal.empty() ? std::string() : c.internal.back());
    }
}

// The internal fault's box is the error box's own (title, icon, modality,
// owner) and says that the fault is the program's.
TEST(ErrorBox, InternalFaultSaysSoInTheSameBox)
{
    QWidget owner;
    owner.show();
    QApplication::setActiveWindow(nullptr);
    ErrorReporter reporter;
    reporter.setOwner(&owner);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        parent = box->parentWidget();
        modality = box->windowModality();
        box->accept();
    });
    EXPECT_FALSE(RunGuarded(reporter, [] { (void)std::optional<int>().value(); }));
    EXPECT_EQ(title, QStringLiteral("Вельтраск"));
    EXPECT_EQ(text, QStringLiteral("Внутренняя ошибка программы: bad optional access."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(parent, &owner);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(reporter.internalFaults(), 1);
}

// The widget tests' reporter fails the test an internal fault happens in,
// and takes user errors as the messages they check.
TEST(ErrorBox, WidgetTestsFailOnAnInternalFault)
{
    RecordingErrors errors;
    EXPECT_NONFATAL_FAILURE(RunGuarded(errors, [] { throw std::logic_error("a window asked before it was made"); }),
                            "internal fault: a window asked before it was made");
    RunGuarded(errors, [] { throw UserError("File not found"); });
    EXPECT_EQ(errors.messages, std::vector<std::string>{"File not found"});
    EXPECT_EQ(errors.internalFaults(), 1);
}

}  // namespace
}  // namespace lambrika
