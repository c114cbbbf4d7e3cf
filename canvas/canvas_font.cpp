#include "canvas/canvas_font.h"

namespace lambrika {

QFont PixelFont(const QString& family, int pixelSize, std::optional<bool> bold, std::optional<bool> italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    if (bold)
        font.setBold(*bold);
    if (italic)
        font.setItalic(*italic);
    return font;
}

QFont CanvasFont()
{
    // Stands in for the old 8-point bitmap font: a fixed pixel size keeps
    // the layout independent of the screen's DPI, no smoothing keeps it
    // crisp.
    QFont font = PixelFont(QStringLiteral("DejaVu Sans"), 11);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont FigureSerifFont(int pixelSize, bool italic)
{
    QFont font = PixelFont(QStringLiteral("Liberation Serif"), pixelSize, std::nullopt, italic);
    font.setStyleHint(QFont::Serif);
    return font;
}

}  // namespace lambrika
