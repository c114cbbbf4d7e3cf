/*
 * Checks every picture listed in kPictures in three ways: its size and rough content, its equality
 * with its own XPM resource, and its form on a clear backdrop. The content checks rest on Count,
 * which tallies exact colours among the visible pixels. The program icon has a separate test,
 * since it is delivered as a QIcon.
 */
#include "resources/pictures.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>

namespace lambrika {
namespace {

struct PictureCase {
    const char* name;
    PictureId id;
    int width;
    int height;
    const char* file;  // the pixel art among the resources
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

// The sizes the windows lay their pictures out for.
const PictureCase kPictures[] = {
    {"ProblemSketch", PictureId::ProblemSketch, 145, 65, "problem_sketch"},
    {"DensityRatio", PictureId::DensityRatio, 75, 50, "density_ratio"},
    {"PressureRatio", PictureId::PressureRatio, 40, 50, "pressure_ratio"},
    {"SpeedRatio", PictureId::SpeedRatio, 40, 50, "speed_ratio"},
    {"TemperatureRatio", PictureId::TemperatureRatio, 40, 50, "temperature_ratio"},
    {"SoundSpeed", PictureId::SoundSpeed, 50, 50, "sound_speed"},
    {"Gamma", PictureId::Gamma, 25, 25, "gamma"},
    {"MaxWedgeAngle", PictureId::MaxWedgeAngle, 25, 25, "max_wedge_angle"},
    {"WedgeAngle", PictureId::WedgeAngle, 20, 20, "wedge_angle"},
    {"FreeStreamSpeed", PictureId::FreeStreamSpeed, 20, 20, "free_stream_speed"},
    {"GammaTimesTen", PictureId::GammaTimesTen, 75, 50, "gamma_times_ten"},
    {"ProgramIcon", PictureId::ProgramIcon, 32, 32, "program_icon"},
};

// Pixels of other colours are not counted, so the three numbers need not add up to the area.
struct Census {
    int white = 0;
    int black = 0;
    int green = 0;
};

Census Count(const QImage& image)
{
    Census c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A fully transparent pixel can still carry a colour in its other bits. Without this
            // skip, hidden white would be counted as visible.
            if (qAlpha(p) == 0)
                continue;
            // Drops the alpha byte, so that only red, green and blue are compared.
            const QRgb rgb = p & 0xFFFFFF;
            c.white += rgb == 0xFFFFFF;
            c.black += rgb == 0x000000;
            c.green += rgb == 0x008000;
        }
    }
    return c;
}

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, LoadAtTheirSizeWithDrawingOnWhite)
{
    const PictureCase& c = GetParam();
    const QImage image = Picture(c.id).toImage();

    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    // For the problem sketch the area is 145 * 65 = 9425, so at least 4713 pixels have to be
    // white.
    const Census n = Count(image);
    // White is the background, so most of the picture; black is the drawing.
    EXPECT_GT(n.white, image.width() * image.height() / 2);
    EXPECT_GT(n.black, 20);
}

// The pictures are compiled in apart from the resource files they are
// edited in; each must still be its own file, pixel for pixel.
TEST_P(Pictures, AreTheirPixelArtFile)
{
    const PictureCase& c = GetParam();
    // The file column fills the path, so "gamma" gives :/lambrika/pictures/gamma.xpm.
    const QImage art(QStringLiteral(":/lambrika/pictures/%1.xpm").arg(QLatin1String(c.file)));
    ASSERT_FALSE(art.isNull());
    const QImage shown = Picture(c.id).toImage();
    // Both images are brought to one format first, so that the comparison is about pixels and not
    // about how they are stored.
    EXPECT_EQ(shown, art.convertToFormat(shown.format()));
}

TEST_P(Pictures, ClearBackdropHidesOnlyTheWhite)
{
    const PictureCase& c = GetParam();
    const Census opaque = Count(Picture(c.id).toImage());
    // ARGB32 gives each pixel its own alpha, which Count needs to leave out the hidden ones.
    const Census clear = Count(Picture(c.id, Backdrop::Clear).toImage().convertToFormat(QImage::Format_ARGB32));

    EXPECT_EQ(clear.white, 0);
    // An equal count of black shows that the drawing was not made transparent along with the
    // background.
    EXPECT_EQ(clear.black, opaque.black);
}

INSTANTIATE_TEST_SUITE_P(All, Pictures, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ProgramIcon, IsTheGreenWedgeAtItsSize)
{
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    // An icon may hand out a smaller pixmap than it was asked for, so the size check below shows
    // that it really holds 32 by 32.
    const QImage image = icon.pixmap(32, 32).toImage();
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_GT(Count(image).green, 40);
}

}  // namespace
}  // namespace lambrika
