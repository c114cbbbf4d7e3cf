// The shock interactions' picture as an image for the screen and as PNG
// and SVG files, all drawn by DrawInteractionPicture.
#pragma once

#include "diagram/interaction_view.h"

#include <QImage>
#include <QString>

namespace lambrika {

// The vector picture painted smoothly at `pixelRatio` image pixels per
// picture pixel (the screen's device pixel ratio), for a window to blit.
QImage RenderInteractionImage(const InteractionView& view, qreal pixelRatio);

// The bitmap (RasterCanvas) as PNG, and the vector picture as SVG. Throw
// UserError "Cannot create file <name>" when the file cannot be written.
void SaveInteractionPng(const InteractionView& view, const QString& fileName);
void SaveInteractionSvg(const InteractionView& view, const QString& fileName);

}  // namespace lambrika
