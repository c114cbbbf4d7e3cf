// The file dialog's details in Russian whatever the system's locale: the
// size with the word for bytes agreeing with its number, folders and MIME
// types named in Russian, Russian dates; and the names the picture
// commands write.
#include "ui/shell/file_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QLocale>
#include <QMimeDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

TEST(FileDialog, SizesInRussianWithTheWordForBytesAgreeing)
{
    const struct {
        qint64 bytes;
        const char* shown;
    } cases[] = {
        {0, "0 байт"},     {1, "1 байт"},        {2, "2 байта"},
        {4, "4 байта"},    {5, "5 байт"},        {11, "11 байт"},
        {12, "12 байт"},   {14, "14 байт"},      {19, "19 байт"},
        {21, "21 байт"},   {22, "22 байта"},     {111, "111 байт"},
        {112, "112 байт"}, {1023, "1023 байта"}, {1024, "1,0 КБ"},
        {1536, "1,5 КБ"},  {5 << 20, "5,0 МБ"},  {qint64{3} << 30, "3,0 ГБ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileSizeText(c.bytes).toStdString(), c.shown) << c.bytes;
}

TEST(FileDialog, ExtensionAddedOnlyToANameWithoutOne)
{
    const struct {
        const char *typed, *written;
    } cases[] = {
        {"/tmp/рис", "/tmp/рис.png"},     {"/tmp/рис.png", "/tmp/рис.png"},     {"/tmp/рис.PNG", "/tmp/рис.PNG"},
        {"/tmp/рис.jpg", "/tmp/рис.jpg"}, {"/tmp/a.b/рис", "/tmp/a.b/рис.png"}, {"рис", "рис.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithExtension(QString::fromUtf8(c.typed), "png"), QString::fromUtf8(c.written)) << c.typed;
}

// A name typed without an extension gets the chosen file type's.
TEST(FileDialog, ChosenTypeGivesTheExtension)
{
    const struct {
        const char *filter, *suffix;
    } cases[] = {
        {"Рисунок PNG (*.png)", "png"},
        {"Рисунок SVG (*.svg)", "svg"},
        {"Таблица CSV (*.csv *.txt)", "csv"},
        {"Все файлы (*)", "png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuffixOfFilter(QString::fromUtf8(c.filter), "png"), QString::fromUtf8(c.suffix)) << c.filter;
}

// The columns as the dialog's view reads them, with the system's locale
// (and the default one) English.
TEST(FileDialog, DetailsInRussianWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    QFile file(dir.filePath("nineteen.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(19, 'x'));
    file.close();

    QFileDialog dialog(nullptr, QString(), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ShowDetailsInRussian(dialog);
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    dialog.show();
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(5000));
    QAbstractItemModel* shown = dialog.proxyModel();
    ASSERT_NE(shown, nullptr);
    const auto cell = [&](const QString& name, int column) {
        const QModelIndex source = files->index(dir.filePath(name), column);
        return shown->data(dialog.proxyModel()->mapFromSource(source)).toString().toStdString();
    };
    EXPECT_EQ(cell("nineteen.png", 1), "19 байт");
    EXPECT_EQ(cell("folder", 2), "Папка");
    EXPECT_EQ(cell("folder", 1), "");
    const QDateTime modified = QFileInfo(dir.filePath("nineteen.png")).lastModified();
    EXPECT_EQ(cell("nineteen.png", 3),
              QLocale(QLocale::Russian, QLocale::Russia).toString(modified, QLocale::ShortFormat).toStdString());
    QLocale::setDefault(saved);
}

// While a dialog of the program is open, the default locale is Russian (the
// MIME comments follow it); afterwards it is what it was.
TEST(FileDialog, RussianLocaleOnlyWhileTheDialogIsOpen)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir;
    const AskFileName ask = StandardFileDialog(QFileDialog::AcceptSave, "Рисунки PNG (*.png)", QString());
    QLocale::Language whileOpen = QLocale::AnyLanguage;
    QString mimeComment;
    QTimer::singleShot(0, [&] {
        whileOpen = QLocale().language();
        mimeComment = QMimeDatabase().mimeTypeForName("image/png").comment();
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    EXPECT_EQ(ask(nullptr), std::nullopt);
    EXPECT_EQ(whileOpen, QLocale::Russian);
    EXPECT_EQ(mimeComment.toStdString(), "Изображение PNG");
    EXPECT_EQ(QLocale().language(), QLocale::English);
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace lambrika
