#include "canvas/bitmap_file.h"

#include "core/errors.h"
#include "canvas/raster_canvas.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>

namespace lambrika {
namespace {

std::uint32_t Le32(const QByteArray& b, int at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
    }
    return v;
}

std::uint16_t Le16(const QByteArray& b, int at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

QByteArray ReadAll(const QString& name)
{
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The diagram's picture with a few colours in known places.
QImage Diagram()
{
    RasterCanvas canvas(609, 449);
    canvas.SetPixel(0, 0, colours::Red);
    canvas.SetPixel(608, 448, colours::Blue);
    canvas.SetPenColor(colours::Green);
    canvas.MoveTo(10, 200);
    canvas.LineTo(400, 300);
    canvas.TextOut(100, 100, "M = 2 град");
    return canvas.image().copy();
}

std::string CannotCreate(const QString& name) { return "Cannot create file " + name.toStdString(); }

TEST(BitmapFile, WritesA24BitWindowsBitmapThatReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("рисунок.bmp"));
    WriteBytes(name, "an older, longer file that the save replaces entirely .................");
    const QImage picture = Diagram();
    SaveBitmapFile(picture, name);

    const QByteArray bytes = ReadAll(name);
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(Le32(bytes, 2), static_cast<std::uint32_t>(bytes.size()));  // file size
    EXPECT_EQ(Le32(bytes, 14), 40u);                                      // BITMAPINFOHEADER
    EXPECT_EQ(Le32(bytes, 18), 609u);
    EXPECT_EQ(Le32(bytes, 22), 449u);  // positive: rows stored bottom-up
    EXPECT_EQ(Le16(bytes, 26), 1u);    // planes
    EXPECT_EQ(Le16(bytes, 28), 24u);   // bits per pixel
    EXPECT_EQ(Le32(bytes, 30), 0u);    // uncompressed
    const std::uint32_t rowBytes = (609 * 3 + 3) / 4 * 4;
    EXPECT_EQ(static_cast<std::uint32_t>(bytes.size()), Le32(bytes, 10) + rowBytes * 449);

    // Bottom row first, pixels as blue, green, red: the last pixel of the
    // first stored row is the blue one at (608, 448).
    const int offset = static_cast<int>(Le32(bytes, 10));
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[offset + 608 * 3]), 0xFF);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[offset + 608 * 3 + 2]), 0x00);

    QImage back;
    ASSERT_TRUE(back.load(name));
    back = back.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_EQ(back, picture);
    EXPECT_EQ(FromQRgb(back.pixel(0, 0)), colours::Red);
}

TEST(BitmapFile, MissingFolderThrowsWithTheFileName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("нет/рисунок.bmp"));
    try {
        SaveBitmapFile(Diagram(), name);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), CannotCreate(name));
    }
}

TEST(BitmapFile, ReadOnlyFolderKeepsTheEarlierFile)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not bind the superuser; "
                        "FailedWriteKeepsTheEarlierFile covers the same path";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("old.bmp"));
    const QByteArray earlier("the earlier picture");
    WriteBytes(name, earlier);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_THROW(SaveBitmapFile(Diagram(), name), UserError);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadAll(name), earlier);
}

// What a save reports when the file size limit (which binds every user)
// stops its write at `bytes`; empty when it reports nothing.
std::string ErrorUnderFileSizeLimit(rlim_t bytes, const std::function<void()>& save)
{
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) {
        ADD_FAILURE() << "getrlimit";
        return {};
    }
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = bytes;
    std::string message;
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
        ADD_FAILURE() << "setrlimit";
    } else {
        try {
            save();
        } catch (const UserError& e) {
            message = e.what();
        }
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    std::signal(SIGXFSZ, oldHandler);
    return message;
}

// A write that fails half-way (here: the file size limit, which binds every
// user) must leave the earlier file as it was and no temporary file behind.
TEST(BitmapFile, FailedWriteKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("old.bmp"));
    const QByteArray earlier("the earlier picture");
    WriteBytes(name, earlier);

    EXPECT_EQ(ErrorUnderFileSizeLimit(4096, [&] { SaveBitmapFile(Diagram(), name); }), CannotCreate(name));
    EXPECT_EQ(ReadAll(name), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.bmp")});
}

// The PNG of the diagram is small enough to sit in the file's write buffer
// until the file is closed; a failure then must still keep the earlier
// file, and name the file when the folder is missing.
TEST(BitmapFile, PngKeepsEveryPixelAndAFailedSaveKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("рисунок.png"));
    const QImage picture = Diagram();
    SavePngFile(picture, name);
    EXPECT_EQ(ReadAll(name).left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_LT(ReadAll(name).size(), 16384);
    EXPECT_EQ(QImage(name, "PNG").convertToFormat(QImage::Format_RGB32), picture);

    const QByteArray earlier("the earlier picture");
    WriteBytes(name, earlier);
    EXPECT_EQ(ErrorUnderFileSizeLimit(1024, [&] { SavePngFile(picture, name); }), CannotCreate(name));
    EXPECT_EQ(ReadAll(name), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("рисунок.png")});

    const QString missing = dir.filePath(QStringLiteral("нет/рисунок.png"));
    try {
        SavePngFile(picture, missing);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), CannotCreate(missing));
    }
}

// A pipe (or a device) named as the picture file is written as it stands,
// never replaced by a plain file: for the superuser, a file renamed over
// /dev/full would replace the device. Without a reader the save fails at
// once instead of waiting for one.
TEST(BitmapFile, APipeIsWrittenInPlaceNeverReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("pipe.png"));
    const QByteArray path = QFile::encodeName(name);
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    const auto isPipe = [&] {
        struct stat st {};
        return ::stat(path.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    };

    const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    SavePngFile(Diagram(), name);
    QByteArray received(65536, '\0');
    const ssize_t n = ::read(reader, received.data(), received.size());
    ::close(reader);
    ASSERT_GT(n, 8);
    received.truncate(n);
    EXPECT_EQ(QImage::fromData(received, "PNG").convertToFormat(QImage::Format_RGB32), Diagram());
    EXPECT_TRUE(isPipe());

    std::string message;
    try {
        SavePngFile(Diagram(), name);
    } catch (const UserError& e) {
        message = e.what();
    }
    EXPECT_EQ(message, CannotCreate(name)) << "no reader";
    EXPECT_TRUE(isPipe());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("pipe.png")});
}

}  // namespace
}  // namespace lambrika
