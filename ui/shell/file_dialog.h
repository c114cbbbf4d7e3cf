// The toolkit's file dialog as the program's commands use it: modal, owned
// by the window that asks, keeping its file name from one use to the next,
// and wide enough that Russian column texts (file types, dates) show whole.
#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace lambrika {

// Asks for a file name; nothing when the user cancels.
using AskFileName = std::function<std::optional<QString>(QWidget* parent)>;

// Whether saving over an existing file asks first.
enum class FileReplacement { Silent, Ask };

// A dialog that asks a file name to save to (`AcceptSave`) or to open
// (`AcceptOpen`: a name of a file that does not exist is accepted too).
// `defaultSuffix` is added to a name typed without one; empty for none.
AskFileName StandardFileDialog(QFileDialog::AcceptMode mode, const QString& filter, const QString& defaultSuffix,
                               FileReplacement replacement = FileReplacement::Silent);

// Sizes the dialog's detail columns to their contents, the name column
// taking the rest, and gives the dialog room for them.
void FitFileDialogColumns(QFileDialog& dialog);

}  // namespace lambrika
