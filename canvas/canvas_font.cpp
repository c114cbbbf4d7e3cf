#include "canvas/canvas_font.h"

#include <QString>

namespace lambrika {

QFont CanvasFont()
{
    // Stands in for the old 8-point bitmap font: a fixed pixel size keeps
    // the layout independent of the screen's DPI, no smoothing keeps it
    // crisp.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace lambrika
