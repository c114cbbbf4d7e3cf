#include "ui/shell/file_dialog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <memory>

namespace lambrika {

namespace {
// Room for a name column and the size, type and date columns in Russian.
constexpr int kDialogWidth = 780;

const QLocale& Russian()
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    return russian;
}

// The default locale for as long as a dialog is open: the MIME type
// comments the file model shows follow it, not the system's locale. The
// program's own number fields read it only when they are made, which is
// never while a dialog is open.
class DefaultLocaleWhileOpen {
public:
    explicit DefaultLocaleWhileOpen(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocaleWhileOpen() { QLocale::setDefault(m_saved); }
    DefaultLocaleWhileOpen(const DefaultLocaleWhileOpen&) = delete;
    DefaultLocaleWhileOpen& operator=(const DefaultLocaleWhileOpen&) = delete;

private:
    QLocale m_saved;
};

// The file model's columns as the dialog shows them: size, type and date in
// Russian. The toolkit makes them from the system's locale, and its Russian
// word for bytes does not agree with the number; folders it calls "Folder".
class RussianDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = files->fileInfo(source);
        switch (index.column()) {
            case kSizeColumn:
                return info.isDir() ? QString() : FileSizeText(info.size());
            case kTypeColumn:
                if (info.isRoot())
                    return QStringLiteral("Диск");
                if (info.isDir())
                    return QStringLiteral("Папка");
                break;
            case kDateColumn:
                return Russian().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kSizeColumn = 1;
    static constexpr int kTypeColumn = 2;
    static constexpr int kDateColumn = 3;
};

}  // namespace

QString FileSizeText(qint64 bytes)
{
    if (bytes < 1024) {
        // One "байт", two to four "байта", otherwise "байт"; the teens
        // take "байт" whatever their last digit.
        const qint64 lastTwo = bytes % 100;
        const qint64 last = bytes % 10;
        const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
        return QString::number(bytes) + (few ? QStringLiteral(" байта") : QStringLiteral(" байт"));
    }
    static const std::array<QString, 6> units = {QStringLiteral("КБ"), QStringLiteral("МБ"), QStringLiteral("ГБ"),
                                                 QStringLiteral("ТБ"), QStringLiteral("ПБ"), QStringLiteral("ЭБ")};
    double size = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (size >= 1024.0 && unit + 1 < units.size()) {
        size /= 1024.0;
        ++unit;
    }
    return Russian().toString(size, 'f', 1) + QLatin1Char(' ') + units[unit];
}

void ShowDetailsInRussian(QFileDialog& dialog) { dialog.setProxyModel(new RussianDetails(&dialog)); }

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
        const DefaultLocaleWhileOpen russian(Russian());
        QFileDialog dialog(parent, QString(), QString(), filter);
        // The toolkit's own dialog, whose texts the program gives in
        // Russian; a desktop's native one would follow the system's locale.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, replacement == FileReplacement::Silent);
        dialog.setDefaultSuffix(defaultSuffix);
        // A name typed without an extension takes the chosen type's: with
        // "Рисунок SVG" chosen, "крыло" is saved as "крыло.svg".
        if (!defaultSuffix.isEmpty())
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&dialog, defaultSuffix](const QString& f) {
                                 dialog.setDefaultSuffix(SuffixOfFilter(f, defaultSuffix));
                             });
        ShowDetailsInRussian(dialog);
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

QString SuffixOfFilter(const QString& filter, const QString& fallback)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.([A-Za-z0-9]+)\b)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : fallback;
}

QString WithExtension(const QString& name, const QString& extension)
{
    if (!QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + extension;
}

}  // namespace lambrika
