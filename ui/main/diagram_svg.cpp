/*
 * Replays the recorded drawing on a vector canvas of the bitmap's dimensions, so the same pixel
 * coordinates serve both, and hands the SVG output to WriteWholeFile.
 */
#include "ui/main/diagram_svg.h"

#include "ui/canvas/whole_file.h"
#include "ui/canvas/svg_canvas.h"
#include "ui/main/hodograph.h"

#include <QIODevice>

namespace lambrika {

void SaveDiagramSvg(const DiagramRecord& record, const QString& fileName)
{
    SvgCanvas canvas(kDiagramWidth, kDiagramHeight);
    record.Redraw(canvas);
    WriteWholeFile(fileName, [&canvas](QIODevice& file) {
        canvas.Write(file, QStringLiteral("Ламбрика"), QStringLiteral("Годограф скоростей: ударная поляра и клин"));
        return true;
    });
}

}  // namespace lambrika
