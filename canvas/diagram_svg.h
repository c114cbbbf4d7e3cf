// The diagram as a vector file (the "файл svg" command): the last drawing
// of the diagram made once more on a vector canvas.
#pragma once

#include "diagram/diagram_record.h"

#include <QString>

#include <string>

namespace lambrika {

// Writes the picture of the record's last drawing run to `fileName` as a
// 609 x 449 SVG document, replacing a file of that name. The file is written
// aside and renamed into place, so a failed save leaves an earlier file
// intact. Throws UserError "Cannot create file " + fileName when the file
// cannot be written. Needs the application object (fonts).
void SaveDiagramSvg(const DiagramRecord& record, const QString& fileName);
// The same for a name in the file system's bytes (WriteExportFile).
void SaveDiagramSvg(const DiagramRecord& record, const std::string& path);

}  // namespace lambrika
