/*
 * Supplies the windows' pictures and icons as pixmaps. Picture starts from the compiled-in pixel
 * art, whose size is the logical size, and on a screen with finer pixels replaces it with an SVG
 * rendered by Drawn. ErrorIcon and the larger sizes of ProgramIcon go straight to Drawn. PixelArt
 * and ResourcePath each map a PictureId through a switch of their own, so a new picture needs an
 * entry in both.
 */
#include "resources/pictures.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>

namespace lambrika {

namespace {

// The pixel art, compiled in as well: read from the resources, each picture
// would go through the image reader, which asks every image format plugin
// of the system about the file first, before the main window is shown.
namespace art {
#include "resources/pictures/density_ratio.xpm"
#include "resources/pictures/free_stream_speed.xpm"
#include "resources/pictures/gamma.xpm"
#include "resources/pictures/gamma_times_ten.xpm"
#include "resources/pictures/max_wedge_angle.xpm"
#include "resources/pictures/pressure_ratio.xpm"
#include "resources/pictures/problem_sketch.xpm"
#include "resources/pictures/program_icon.xpm"
#include "resources/pictures/sound_speed.xpm"
#include "resources/pictures/speed_ratio.xpm"
#include "resources/pictures/temperature_ratio.xpm"
#include "resources/pictures/wedge_angle.xpm"
}  // namespace art

// The arrays are static data, so the caller frees nothing. The switch has no default, which lets a
// compiler warn about an enumerator left out; nullptr is reached only by a value outside the
// enumeration.
const char* const* PixelArt(PictureId id)
{
    switch (id) {
        case PictureId::ProblemSketch:
            return art::problem_sketch;
        case PictureId::DensityRatio:
            return art::density_ratio;
        case PictureId::PressureRatio:
            return art::pressure_ratio;
        case PictureId::SpeedRatio:
            return art::speed_ratio;
        case PictureId::TemperatureRatio:
            return art::temperature_ratio;
        case PictureId::SoundSpeed:
            return art::sound_speed;
        case PictureId::Gamma:
            return art::gamma;
        case PictureId::MaxWedgeAngle:
            return art::max_wedge_angle;
        case PictureId::WedgeAngle:
            return art::wedge_angle;
        case PictureId::FreeStreamSpeed:
            return art::free_stream_speed;
        case PictureId::GammaTimesTen:
            return art::gamma_times_ten;
        case PictureId::ProgramIcon:
            return art::program_icon;
    }
    return nullptr;
}

// The path comes without an extension; Picture appends ".svg". For the program icon Picture uses
// another drawing and ignores this path.
QString ResourcePath(PictureId id)
{
    const char* name = "";
    switch (id) {
        case PictureId::ProblemSketch:
            name = "problem_sketch";
            break;
        case PictureId::DensityRatio:
            name = "density_ratio";
            break;
        case PictureId::PressureRatio:
            name = "pressure_ratio";
            break;
        case PictureId::SpeedRatio:
            name = "speed_ratio";
            break;
        case PictureId::TemperatureRatio:
            name = "temperature_ratio";
            break;
        case PictureId::SoundSpeed:
            name = "sound_speed";
            break;
        case PictureId::Gamma:
            name = "gamma";
            break;
        case PictureId::MaxWedgeAngle:
            name = "max_wedge_angle";
            break;
        case PictureId::WedgeAngle:
            name = "wedge_angle";
            break;
        case PictureId::FreeStreamSpeed:
            name = "free_stream_speed";
            break;
        case PictureId::GammaTimesTen:
            name = "gamma_times_ten";
            break;
        case PictureId::ProgramIcon:
            name = "program_icon";
            break;
    }
    return QStringLiteral(":/lambrika/pictures/%1").arg(QLatin1String(name));
}

// The picture drawn as lines and type at `ratio` device pixels per pixel,
// on the grid of its pixel art.
QPixmap Drawn(const QString& svgPath, QSize size, double ratio, bool clear = false)
{
    // Rounded up so that a fractional size loses no edge: 25 pixels at ratio 1.25 are 31.25, so
    // the image gets 32. The alpha format is needed only for a clear background.
    QImage image(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)),
                 clear ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A new QImage holds uninitialized pixels, and the drawing need not cover them all.
    image.fill(clear ? Qt::transparent : Qt::white);
    // Set before the painter opens, so that painting uses logical pixels: the target rectangle
    // below is `size`, not the enlarged image.
    image.setDevicePixelRatio(ratio);
    QSvgRenderer renderer(svgPath);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Painting must be finished before the image is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap Picture(PictureId id, Backdrop backdrop)
{
    const QString path = ResourcePath(id);
    // Loaded at every ratio, because its size also fixes the logical size of the vector drawing.
    QPixmap pixmap(PixelArt(id));
    // The pixel art is exact at 100 %; a finer screen gets the drawing.
    const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio > 1.0)
        pixmap = Drawn(
            id == PictureId::ProgramIcon ? QStringLiteral(":/lambrika/lambrika.svg") : path + QStringLiteral(".svg"),
            pixmap.size(), ratio);
    // Pixels that are exactly white become clear, including white inside the figure. Blended
    // near-white pixels at the edges of a vector drawing stay opaque.
    if (backdrop == Backdrop::Clear)
        pixmap.setMask(pixmap.createMaskFromColor(Qt::white, Qt::MaskInColor));
    return pixmap;
}

QPixmap ErrorIcon(double devicePixelRatio)
{
    // Drawn straight onto a transparent image, so smooth edges keep partial alpha, which a mask
    // made from white could not give.
    return Drawn(QStringLiteral(":/lambrika/pictures/error_icon.svg"), QSize(32, 32), devicePixelRatio, true);
}

QIcon ProgramIcon()
{
    // The pixel art for 32 x 32, the scalable drawing for larger sizes.
    QIcon icon(Picture(PictureId::ProgramIcon));
    // Here size counts real pixels, hence the ratio of 1. QIcon picks among its pixmaps by the
    // size asked for and does not enlarge them, so without these a larger icon would stay small.
    for (const int size : {64, 128})
        icon.addPixmap(Drawn(QStringLiteral(":/lambrika/lambrika.svg"), QSize(size, size), 1.0));
    return icon;
}

}  // namespace lambrika
