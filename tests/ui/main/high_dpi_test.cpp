// The windows on a screen at 200 %: the diagram, the picture window's
// figure and the flight window's scene are drawn at the screen's
// resolution, not blown up pixel by pixel, and still show the bitmap's
// picture. The scale is the environment's,
// set before the application object exists.
#include "ui/main/main_window.h"

#include "flight/flight_random.h"
#include "resources/pictures.h"
#include "ui/dialogs/picture_window.h"
#include "ui/flight/flight_window.h"
#include "canvas/polar_figure_image.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"
#include "ui/widgets/int_spin_edit.h"
#include "tests/support/svg_picture.h"
#include "tests/support/recording_errors.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdlib>

namespace lambrika {
namespace {

// Of the 2 x 2 blocks of device pixels that show anything, the share whose
// four pixels differ: none in a picture blown up from logical pixels, many
// where edges and glyphs are drawn at the finer resolution.
double DetailedBlockShare(const QImage& image)
{
    int inked = 0;
    int detailed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p[] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                              image.pixel(x + 1, y + 1)};
            if (std::all_of(std::begin(p), std::end(p), [](QRgb q) { return (q & 0xFFFFFF) == 0xFFFFFF; }))
                continue;
            ++inked;
            detailed += std::any_of(std::begin(p), std::end(p), [&p](QRgb q) { return q != p[0]; });
        }
    }
    return inked == 0 ? 0.0 : static_cast<double>(detailed) / inked;
}

QImage Logical(const QPixmap& pixmap, QSize size)
{
    return pixmap.toImage()
        .convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(HighDpi, DiagramIsDrawnAtTheScreensResolutionAndFollowsApply)
{
    FlowSolution flow;
    FlightState flight;
    RecordingErrors errors;
    WindowActivation activation;
    MainWindow main(flow, flight, errors, activation, ",");
    auto* view = main.findChild<QWidget*>(QStringLiteral("diagramView"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->devicePixelRatioF(), 2.0);

    for (const int chi : {20, 30, 0}) {
        SCOPED_TRACE(chi);
        main.wedgeAngleField()->setValue(chi);
        main.apply();
        const QPixmap grab = view->grab();
        EXPECT_EQ(grab.devicePixelRatio(), 2.0);
        ASSERT_EQ(grab.size(), QSize(2 * 609, 2 * 449));
        const QImage device = grab.toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(DetailedBlockShare(device), 0.3) << "not the bitmap blown up";
        const QImage doubled = main.diagram().scaled(grab.size());
        EXPECT_NE(device, doubled);
        EXPECT_EQ(test_support::PictureDistance(main.diagram(), Logical(grab, main.diagram().size())), 0)
            << "the picture of this Apply";
    }
    EXPECT_TRUE(errors.messages.empty());
}

TEST(HighDpi, PictureWindowsFigureIsDrawnAtTheScreensResolution)
{
    PictureWindow window;
    window.show();
    const auto* figure = window.findChild<QLabel*>(QStringLiteral("polarFigure"));
    ASSERT_NE(figure, nullptr);
    const QPixmap pixmap = figure->pixmap();
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(2 * 402, 2 * 320));
    EXPECT_EQ(figure->size(), QSize(402, 320)) << "laid out in logical pixels";
    const QImage device = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(DetailedBlockShare(device), 0.3);
    const QImage base = PolarFigureImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(test_support::PictureDistance(base, Logical(pixmap, base.size())), 0);
}

// The wedge, the shock and the streamlines at the screen's resolution over
// the dots, showing what the window's bitmap shows.
TEST(HighDpi, FlightWindowsSceneIsDrawnAtTheScreensResolution)
{
    FlowSolution flow;
    FlightState flight;
    FlightRandom random;
    RecordingErrors errors;
    WindowActivation activation;
    MainWindow main(flow, flight, errors, activation, ",");
    FlightWindow window(flow, flight, random, main, errors, activation);
    window.show();
    window.activated();
    window.shockCheckBox()->setChecked(true);
    window.streamlinesCheckBox()->setChecked(true);
    for (int tick = 0; tick < 20; ++tick) {
        window.particleTick();
        window.sceneTick();
    }
    window.closed();
    // The scene's part of the window, clear of the controls.
    const QRect scene(150, 70, 440, 380);
    const QPixmap grab = window.grab(scene);
    ASSERT_EQ(grab.devicePixelRatio(), 2.0);
    EXPECT_GT(DetailedBlockShare(grab.toImage().convertToFormat(QImage::Format_RGB32)), 0.3);
    const QImage bitmap = window.image().copy(scene);
    EXPECT_EQ(test_support::PictureDistance(bitmap, Logical(grab, bitmap.size())), 0);
    EXPECT_TRUE(errors.messages.empty());
}

// The box around a picture's dark pixels, in the picture's logical pixels.
QRectF InkBox(const QImage& image, double scale)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return QRectF(box.x() / scale, box.y() / scale, box.width() / scale, box.height() / scale);
}

// Each formula picture and the sketch is drawn at the screen's resolution,
// the same size on the screen and its ink where the pixel art has it.
TEST(HighDpi, PicturesAreDrawnAtTheScreensResolution)
{
    const struct {
        PictureId id;
        const char* file;
    } pictures[] = {
        {PictureId::ProblemSketch, "problem_sketch"},
        {PictureId::DensityRatio, "density_ratio"},
        {PictureId::PressureRatio, "pressure_ratio"},
        {PictureId::SpeedRatio, "speed_ratio"},
        {PictureId::TemperatureRatio, "temperature_ratio"},
        {PictureId::SoundSpeed, "sound_speed"},
        {PictureId::Gamma, "gamma"},
        {PictureId::MaxWedgeAngle, "max_wedge_angle"},
        {PictureId::WedgeAngle, "wedge_angle"},
        {PictureId::FreeStreamSpeed, "free_stream_speed"},
        {PictureId::GammaTimesTen, "gamma_times_ten"},
    };
    for (const auto& [id, file] : pictures) {
        SCOPED_TRACE(file);
        const QImage art(QStringLiteral(":/lambrika/pictures/%1.xpm").arg(QLatin1String(file)));
        ASSERT_FALSE(art.isNull());
        const QPixmap sharp = Picture(id);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        EXPECT_EQ(sharp.deviceIndependentSize().toSize(), art.size());
        const QImage device = sharp.toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(DetailedBlockShare(device), 0.3);
        const QRectF drawn = InkBox(device, 2.0);
        const QRectF pixelArt = InkBox(art.convertToFormat(QImage::Format_RGB32), 1.0);
        EXPECT_NEAR(drawn.left(), pixelArt.left(), 3.0);
        EXPECT_NEAR(drawn.right(), pixelArt.right(), 3.0);
        EXPECT_NEAR(drawn.top(), pixelArt.top(), 3.0);
        EXPECT_NEAR(drawn.bottom(), pixelArt.bottom(), 3.0);
    }
    const QIcon icon = ProgramIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(64, 64)));
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

TEST(HighDpi, ErrorBoxIconIsTakenAtTheScreensResolution)
{
    QMessageBox box;
    PrepareErrorBox(box, "Floating point division by zero");
    EXPECT_EQ(box.icon(), QMessageBox::Critical);
    const auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    ASSERT_NE(icon, nullptr);
    const QPixmap pixmap = icon->pixmap();
    EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(32, 32)) << "the toolkit's icon size";
    // A solid disc: its edge, not its area, shows the finer pixels.
    const QImage device = pixmap.toImage();
    int finer = 0;
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            finer += device.pixel(x, y) != device.pixel(x & ~1, y & ~1);
    EXPECT_GT(finer, 100) << "not the 32 x 32 icon blown up";
}

}  // namespace
}  // namespace lambrika

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_SCALE_FACTOR", "2", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
