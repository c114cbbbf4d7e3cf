// The table of capability windows as the program uses it: each entry is a
// menu item between "Настройки" and "Выход" that opens its window, and every
// file dialog of its window is replaced through the entry, which is how the
// monkey reaches them.
#include "app/application.h"
#include "app/capability_windows.h"

#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace lambrika {
namespace {

struct RecordingErrors : ErrorReporter {
    std::vector<std::string> messages;
    void Report(const std::string& message) override { messages.push_back(message); }
};

class CapabilityWindowsTest : public ::testing::Test {
protected:
    RecordingErrors errors;
    Application app{",", errors};
};

TEST_F(CapabilityWindowsTest, EachEntryIsAMenuItemBeforeExitThatOpensItsWindow)
{
    const QList<QAction*> bar = app.mainWindow().menuBar()->actions();
    const qsizetype settings = bar.indexOf(app.mainWindow().findChild<QAction*>("settingsAction"));
    ASSERT_GE(settings, 0);
    ASSERT_EQ(bar.size(), settings + 1 + static_cast<qsizetype>(CapabilityWindows().size()) + 1);
    EXPECT_EQ(bar.back()->objectName(), "exitAction");
    for (std::size_t i = 0; i < CapabilityWindows().size(); ++i) {
        const WindowCommand& command = CapabilityWindows()[i].Command;
        SCOPED_TRACE(command.ObjectName.toStdString());
        QAction* item = bar[settings + 1 + static_cast<qsizetype>(i)];
        EXPECT_EQ(item->objectName(), command.ObjectName);
        EXPECT_EQ(item->text(), command.Text);
        EXPECT_EQ(item->shortcut(), command.Shortcut);
        QWidget& window = app.capabilityWindow(i);
        EXPECT_TRUE(window.isHidden()) << "made hidden";
        item->trigger();
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.isModal());
        EXPECT_EQ(app.activation().active(), &window) << "the program's active window";
    }
    EXPECT_TRUE(errors.messages.empty());
}

// A dialog left out of an entry would open the toolkit's own dialog under
// the monkey, which then types into it blind, or fail on an empty function.
TEST_F(CapabilityWindowsTest, EveryFileDialogOfAWindowIsReplacedThroughItsEntry)
{
    std::vector<std::string> realDialogs;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            realDialogs.push_back(dialog->windowTitle().toStdString());
            dialog->reject();
        }
    });
    watch.start(20);
    for (std::size_t i = 0; i < CapabilityWindows().size(); ++i) {
        const CapabilityWindow& entry = CapabilityWindows()[i];
        SCOPED_TRACE(entry.Command.ObjectName.toStdString());
        std::map<std::string, int> asked;  // by dialog name: how often the window asked
        entry.ReplaceFileDialogs(app.capabilityWindow(i), [&asked](const std::string& dialog) -> AskFileName {
            EXPECT_FALSE(asked.count(dialog)) << dialog << " named twice";
            asked[dialog] = 0;
            return [&asked, dialog](QWidget*) -> std::optional<QString> {
                ++asked[dialog];
                return std::nullopt;
            };
        });
        ASSERT_FALSE(asked.empty()) << "no dialog handed over";
        QWidget& window = app.capabilityWindow(i);
        window.show();
        for (QPushButton* button : window.findChildren<QPushButton*>())
            button->click();
        for (const auto& [dialog, times] : asked)
            EXPECT_GT(times, 0) << dialog << " replaced but never asked by a button";
        EXPECT_TRUE(realDialogs.empty()) << realDialogs.front();
        EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
        realDialogs.clear();
        errors.messages.clear();
    }
}

}  // namespace
}  // namespace lambrika
