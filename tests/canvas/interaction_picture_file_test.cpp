// The shock interactions' picture files read back: the PNG is the bitmap
// drawn for the view, the SVG holds the picture's texts, a file that cannot
// be written is a user's error, and the screen's image has the screen's
// resolution.
#include "canvas/interaction_picture_file.h"

#include "canvas/raster_canvas.h"
#include "core/errors.h"
#include "diagram/airfoil_body.h"
#include "diagram/interaction_picture.h"
#include "tests/support/svg_picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace lambrika {
namespace {

InteractionView View(InteractionCase kind, double mach, double first, double second)
{
    return SolveInteractionView(kind, {340, 340 * mach, 1.4}, first, second, ",");
}

TEST(InteractionPictureFileTest, PngIsTheBitmapOfTheView)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const InteractionView& v :
         {View(InteractionCase::WallReflection, 2.8, 16, 0), View(InteractionCase::OppositeFamilies, 3, 20, 15),
          View(InteractionCase::SameFamily, 2, 10, 10)}) {
        const QString name = dir.filePath(QStringLiteral("picture.png"));
        SaveInteractionPng(v, name);
        QImage read(name, "PNG");
        ASSERT_FALSE(read.isNull());
        RasterCanvas canvas(kInteractionPictureWidth, kInteractionPictureHeight);
        DrawInteractionPicture(canvas, v);
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), canvas.image().convertToFormat(QImage::Format_RGB32));
        // Not a blank page: the shocks are there in their colour.
        bool shock = false;
        for (int y = 0; y < read.height() && !shock; ++y)
            for (int x = 0; x < kInteractionFlowBox.Width && !shock; ++x)
                shock = FromQRgb(read.pixel(x, y)) == kShockColour;
        EXPECT_TRUE(shock);
    }
}

TEST(InteractionPictureFileTest, SvgHoldsThePicturesTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("picture.svg"));
    SaveInteractionSvg(View(InteractionCase::WallReflection, 2.8, 16, 0), name);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::string error;
    const std::vector<test_support::SvgElement> elements = test_support::ReadSvgElements(file.readAll(), &error);
    ASSERT_TRUE(error.empty()) << error;
    QStringList texts;
    for (const test_support::SvgElement& e : elements)
        if (e.name == QStringLiteral("text"))
            texts << e.text.trimmed();
    // The vector canvas writes a text in runs of one face each; these are
    // one run apiece.
    for (const char* expected :
         {"3: M = 1,458", "p/p₁ = 6,6075", "линия скольжения", "стенка", "Давление и направление потока"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
}

TEST(InteractionPictureFileTest, AFileThatCannotBeWrittenIsTheUsersError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const InteractionView v = View(InteractionCase::SameFamily, 2, 10, 10);
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/picture"));
    EXPECT_THROW(SaveInteractionPng(v, missing + QStringLiteral(".png")), UserError);
    EXPECT_THROW(SaveInteractionSvg(v, missing + QStringLiteral(".svg")), UserError);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no"))).exists());
}

TEST(InteractionPictureFileTest, ScreenImageHasTheScreensResolution)
{
    const QImage image = RenderInteractionImage(View(InteractionCase::OppositeFamilies, 3, 20, 15), 1.5);
    EXPECT_EQ(image.size(), QSize(1860, 570));
    EXPECT_EQ(image.devicePixelRatio(), 1.5);
}

}  // namespace
}  // namespace lambrika
