// The fixed pictures the windows show and the program's icon. Each picture
// is pixel art drawn for its exact size, black on white (the icon and the
// sound-speed symbol also use grey, the icon green), and is compiled into
// the program, so no window deals with file names.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace lambrika {

enum class PictureId {
    ProblemSketch,     // 145 x 65: the posed problem, wedge with "χ = ?" and stream "υ₁ = ?"
    DensityRatio,      // 75 x 50: V₂/V₁ = ρ₁/ρ₂ =
    PressureRatio,     // 40 x 50: P₂/P₁ =
    SpeedRatio,        // 40 x 50: υ₂/υ₁ =
    TemperatureRatio,  // 40 x 50: T₂/T₁ =
    SoundSpeed,        // 50 x 50: C₁ = (bold serif C; black, grey and white)
    Gamma,             // 25 x 25: γ =
    MaxWedgeAngle,     // 25 x 25: χmax =
    WedgeAngle,        // 20 x 20: χ =
    FreeStreamSpeed,   // 20 x 20: υ₁ =
    GammaTimesTen,     // 75 x 50: γ × 10 =
    ProgramIcon,       // 32 x 32: grey stream arrows towards a green wedge with χ inside
};

// How the white of a picture is shown: as white, or as clear so that what
// lies under the picture shows through.
enum class Backdrop { White, Clear };

// The picture at its own size; never null. On a screen with finer pixels
// (a device pixel ratio above 1) it is the picture's vector drawing at that
// ratio, the same size in logical pixels.
QPixmap Picture(PictureId id, Backdrop backdrop = Backdrop::White);

// The error box's icon drawn for a screen with finer pixels: 32 x 32
// logical pixels at devicePixelRatio, on a clear background.
QPixmap ErrorIcon(double devicePixelRatio);

// The program's icon for the windows' title bars and the task bar, also in
// sizes for finer screens.
QIcon ProgramIcon();

}  // namespace lambrika
