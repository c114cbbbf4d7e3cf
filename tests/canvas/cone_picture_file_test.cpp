// The cone's picture files read back: the PNG is the bitmap the raster
// canvas draws, the SVG a well-formed vector picture with its texts, the
// screen image at the screen's resolution, and a file that cannot be
// written a user's error with its name.
#include "canvas/cone_picture_file.h"

#include "canvas/raster_canvas.h"
#include "core/errors.h"
#include "diagram/cone_flow_drawing.h"
#include "diagram/cone_picture.h"
#include "tests/support/svg_picture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace lambrika {
namespace {

ConeView View(double mach, double coneAngle) { return MakeConeView({{340, 340 * mach, 1.4}, coneAngle}, ","); }

// A pixel of the upper generator, 100 picture pixels from the apex.
QPoint OnTheCone(double coneAngle, int pixelRatio)
{
    const PixelPoint apex = ConeFlowFrameOf(kConeFlowBox).Apex;
    const double a = coneAngle * M_PI / 180;
    return QPoint(int(std::lround(pixelRatio * (double(apex.X) + 100 * std::cos(a)))),
                  int(std::lround(pixelRatio * (double(apex.Y) - 100 * std::sin(a)))));
}

TEST(ConePictureFile, PngIsTheBitmap)
{
    for (const double coneAngle : {15.0, 45.0}) {
        const ConeView view = View(2, coneAngle);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("конус.png"));
        SaveConePng(view, name);
        const QImage png(name, "PNG");
        ASSERT_EQ(png.size(), QSize(kConePictureWidth, kConePictureHeight)) << coneAngle;
        RasterCanvas canvas(kConePictureWidth, kConePictureHeight);
        DrawConePicture(canvas, view);
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), canvas.image().convertToFormat(QImage::Format_RGB32))
            << coneAngle;
        // Not a blank page: the black cone where it should be.
        const QPoint cone = OnTheCone(coneAngle, 1);
        EXPECT_EQ(png.pixel(cone) & 0xFFFFFF, 0u) << coneAngle;
    }
}

TEST(ConePictureFile, SvgIsAVectorPictureWithItsTexts)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("конус.svg"));
    SaveConeSvg(View(2, 15), name);
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray document = file.readAll();
    std::string error;
    const std::vector<test_support::SvgElement> elements = test_support::ReadSvgElements(document, &error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(document.contains("Конус в сверхзвуковом потоке: течение и годограф скоростей"));
    // The canvas writes a text in runs of one face each.
    for (const char* text : {"Конус в потоке: ", "поляра клина", "скачок клина"})
        EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const test_support::SvgElement& e) {
            return e.name == "text" && e.text == QString::fromUtf8(text);
        })) << text;
    const QImage rendering = test_support::RenderSvg(document, QSize(kConePictureWidth, kConePictureHeight));
    EXPECT_FALSE(rendering.isNull());
}

TEST(ConePictureFile, ScreenImageAtThePixelRatio)
{
    const QImage image = RenderConeImage(View(2, 15), 2);
    EXPECT_EQ(image.size(), QSize(2 * kConePictureWidth, 2 * kConePictureHeight));
    EXPECT_EQ(image.devicePixelRatio(), 2);
    EXPECT_EQ(qGray(image.pixel(OnTheCone(15, 2))), 0) << "the cone where it should be";
}

TEST(ConePictureFile, UnwritableFileReportsItsName)
{
    QTemporaryDir dir;
    for (const char* leaf : {"нет/конус.png", "нет/конус.svg"}) {
        const QString missing = dir.filePath(QString::fromUtf8(leaf));
        try {
            if (missing.endsWith(QStringLiteral(".png")))
                SaveConePng(View(2, 15), missing);
            else
                SaveConeSvg(View(2, 15), missing);
            ADD_FAILURE() << "no error for " << leaf;
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + missing.toStdString());
        }
    }
}

}  // namespace
}  // namespace lambrika
