#include "ui/shell/file_dialog.h"

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>
#include <memory>

namespace lambrika {

namespace {
// Room for a name column and the size, type and date columns in Russian.
constexpr int kDialogWidth = 780;
}  // namespace

void FitFileDialogColumns(QFileDialog& dialog)
{
    for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    dialog.resize(std::max(dialog.width(), kDialogWidth), dialog.height());
}

AskFileName StandardFileDialog(QFileDialog::AcceptMode mode, const QString& filter, const QString& defaultSuffix,
                               FileReplacement replacement)
{
    auto lastName = std::make_shared<QString>();
    return [=](QWidget* parent) -> std::optional<QString> {
        QFileDialog dialog(parent, QString(), QString(), filter);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, replacement == FileReplacement::Silent);
        dialog.setDefaultSuffix(defaultSuffix);
        if (!lastName->isEmpty())
            dialog.selectFile(*lastName);
        FitFileDialogColumns(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        *lastName = dialog.selectedFiles().constFirst();
        if (lastName->isEmpty())
            return std::nullopt;
        return *lastName;
    };
}

}  // namespace lambrika
