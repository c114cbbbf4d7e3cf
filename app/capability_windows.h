// The windows of the program's capabilities beyond the hodograph, one entry
// each: the menu item that shows it, how it is made, whether it follows
// Apply, and how its file dialogs are replaced. The application object makes
// them, the main window gets their menu items, and the monkey answers their
// dialogs from this table alone, so a new capability window is one entry
// here and a folder of its own under ui/.
#pragma once

#include "core/typed_set.h"
#include "report/graphical_values.h"
#include "ui/main/main_window.h"
#include "ui/shell/file_dialog.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lambrika {

class ErrorReporter;
struct FlowSolution;

// Shows a variant of a set of another problem kind in the window of that
// problem: its given values in their units and the set's gamma.
using ShowVariantOf = std::function<void(ProblemType, const std::vector<long double>& given, double gamma)>;

// What a capability window is made with.
struct CapabilityContext {
    FlowSolution& Flow;
    MainWindow& Main;
    ErrorReporter& Errors;
    const std::string& DecimalSeparator;  // the locale's
    const ShowVariantOf& ShowVariant;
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
    // The problem of the sets of variants whose solution the window shows,
    // and how it is put into the window and the main window; none for a
    // window that shows no variant.
    std::optional<ProblemType> Shows = std::nullopt;
    void (*ShowVariant)(QWidget& window, MainWindow& main, const std::vector<long double>& given,
                        double gamma) = nullptr;
};

// Where the table has a window for the problem: its index.
std::optional<std::size_t> WindowShowing(ProblemType type);

// In the order of their menu items.
const std::vector<CapabilityWindow>& CapabilityWindows();

}  // namespace lambrika
