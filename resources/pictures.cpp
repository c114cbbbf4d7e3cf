#include "resources/pictures.h"

#include <QBitmap>
#include <QString>

namespace lambrika {

namespace {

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
    return QStringLiteral(":/lambrika/pictures/%1.xpm").arg(QLatin1String(name));
}

}  // namespace

QPixmap Picture(PictureId id, Backdrop backdrop)
{
    QPixmap pixmap(ResourcePath(id));
    if (backdrop == Backdrop::Clear)
        pixmap.setMask(pixmap.createMaskFromColor(Qt::white, Qt::MaskInColor));
    return pixmap;
}

QIcon ProgramIcon() { return QIcon(Picture(PictureId::ProgramIcon)); }

}  // namespace lambrika
