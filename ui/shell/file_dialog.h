// The toolkit's file dialog as the program's commands use it: modal, owned
// by the window that asks, keeping its file name from one use to the next,
// all in Russian whatever the system's locale, and wide enough that the
// Russian column texts (file types, dates) show whole.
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

// The dialog's size, type and date columns in Russian, whatever the
// system's locale (the toolkit's translation leaves some of them English).
void ShowDetailsInRussian(QFileDialog& dialog);

// A file size as the dialog shows it: "19 байт", "2 байта", "1,5 КБ".
QString FileSizeText(qint64 bytes);

// The extension of a dialog filter's first pattern ("Рисунок SVG (*.svg)" →
// "svg"); `fallback` when it has none ("Все файлы (*)").
QString SuffixOfFilter(const QString& filter, const QString& fallback);

// The name with ".extension" added when its file name has no extension of
// its own ("рис" → "рис.png"; "рис.png" and "рис.jpg" stay as they are).
QString WithExtension(const QString& name, const QString& extension);

// Sizes the dialog's detail columns to their contents, the name column
// taking the rest, and gives the dialog room for them.
void FitFileDialogColumns(QFileDialog& dialog);

}  // namespace lambrika
