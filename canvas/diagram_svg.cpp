/*
 * Replays the recorded drawing onto a vector canvas of the diagram's size and passes the encoded
 * SVG to the shared file writer.
 */
#include "canvas/diagram_svg.h"

#include "canvas/export_file.h"
#include "canvas/svg_canvas.h"
#include "diagram/apply_run.h"

#include <QFile>
#include <QIODevice>

namespace lambrika {

void SaveDiagramSvg(const DiagramRecord& record, const QString& fileName)
{
    // The name is converted to file system bytes here, so both overloads share one drawing path.
    SaveDiagramSvg(record, QFile::encodeName(fileName).toStdString());
}

void SaveDiagramSvg(const DiagramRecord& record, const std::string& path)
{
    SvgCanvas canvas(kDiagramWidth, kDiagramHeight);
    record.Redraw(canvas);
    SaveEncodedFile(path, [&canvas](QIODevice& file) {
        canvas.Write(file, QStringLiteral("Ламбрика"), QStringLiteral("Годограф скоростей: ударная поляра и клин"));
        return true;
    });
}

}  // namespace lambrika
