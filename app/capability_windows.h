// The windows of the program's capabilities beyond the hodograph, one entry
// each: the menu item that shows it, how it is made, whether it follows
// Apply, and how its file dialogs are replaced. The application object makes
// them, the main window gets their menu items, and the monkey answers their
// dialogs from this table alone, so a new capability window is one entry
// here and a folder of its own under ui/.
#pragma once

#include "report/graphical_values.h"
#include "ui/main/main_window.h"
#include "ui/shell/file_dialog.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lambrika {

class ErrorReporter;
struct FlowSolution;

// What a capability window is made with.
struct CapabilityContext {
    FlowSolution& Flow;
    MainWindow& Main;
    ErrorReporter& Errors;
    const std::string& DecimalSeparator;  // the locale's
};

// Gives the replacement of a window's file dialog, by the dialog's name.
using FileDialogSubstitute = std::function<AskFileName(const std::string& dialog)>;

struct CapabilityWindow {
    WindowCommand Command;
    // Made hidden, with the other windows after the main window.
    std::unique_ptr<QWidget> (*Make)(const CapabilityContext& context) = nullptr;
    // Hands the window the run of an Apply that has just ended; empty for a
    // window that does not follow Apply.
    void (*ApplyEnded)(QWidget& window, const ApplyOutcome& outcome) = nullptr;
    // Every file dialog of the window replaced by the substitute's.
    void (*ReplaceFileDialogs)(QWidget& window, const FileDialogSubstitute& substitute) = nullptr;
};

// In the order of their menu items.
const std::vector<CapabilityWindow>& CapabilityWindows();

}  // namespace lambrika
