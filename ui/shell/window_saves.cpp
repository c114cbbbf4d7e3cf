/*
 * Asks for a file name and, once one is given, produces and writes a table or a picture inside
 * SaveInRussian; a cancelled dialog ends the call with nothing made or written.
 */
#include "ui/shell/window_saves.h"

#include "canvas/export_file.h"
#include "report/csv_text.h"

#include <optional>

namespace lambrika {

void SaveTableAsked(const AskFileName& ask, QWidget* parent, const std::function<std::string()>& csv)
{
    const std::optional<QString> name = ask(parent);
    if (!name)
        return;
    SaveInRussian([&] { WriteExportFile(*name, kCsvByteOrderMark + csv()); });
}

void SavePictureAsked(const AskFileName& ask, QWidget* parent, const std::function<void(const QString&)>& saveSvg,
                      const std::function<void(const QString&)>& savePng)
{
    const std::optional<QString> name = ask(parent);
    if (!name)
        return;
    // The name "flow.SVG" reaches saveSvg, while "flow" and "flow.txt" both reach savePng.
    SaveInRussian([&] {
        if (name->endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
            saveSvg(*name);
        else
            savePng(*name);
    });
}

}  // namespace lambrika
