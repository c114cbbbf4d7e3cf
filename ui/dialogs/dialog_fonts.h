// The default font of the small windows: an 8-point sans serif at 96 dots
// per inch, fixed in pixels.
#pragma once

#include <QFont>

namespace lambrika {

inline QFont DialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

}  // namespace lambrika
