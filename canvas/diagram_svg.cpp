#include "canvas/diagram_svg.h"

#include "canvas/export_file.h"
#include "canvas/svg_canvas.h"
#include "diagram/apply_run.h"

#include <QIODevice>

#include <functional>
#include <memory>

namespace lambrika {

namespace {

std::function<bool(QIODevice&)> Encoder(const DiagramRecord& record)
{
    auto canvas = std::make_shared<SvgCanvas>(kDiagramWidth, kDiagramHeight);
    record.Redraw(*canvas);
    return [canvas](QIODevice& file) {
        canvas->Write(file, QStringLiteral("Ламбрика"), QStringLiteral("Годограф скоростей: ударная поляра и клин"));
        return true;
    };
}

}  // namespace

void SaveDiagramSvg(const DiagramRecord& record, const QString& fileName)
{
    SaveEncodedFile(fileName, Encoder(record));
}

QByteArray DiagramSvgBytes(const DiagramRecord& record)
{
    return EncodeInMemory(Encoder(record)).value_or(QByteArray());
}

}  // namespace lambrika
