// "Сохранить таблицу" and "Сохранить рисунок" as the capability windows
// have them: the name asked first, then the file written, a failure said in
// Russian as a UserError.
#pragma once

#include "ui/shell/file_dialog.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace lambrika {

// The table's CSV text, made once a name is given, written with the
// byte-order mark every table a window saves starts with.
void SaveTableAsked(const AskFileName& ask, QWidget* parent, const std::function<std::string()>& csv);

// The picture as SVG for a name ending in ".svg" (any case), else as PNG.
void SavePictureAsked(const AskFileName& ask, QWidget* parent, const std::function<void(const QString&)>& saveSvg,
                      const std::function<void(const QString&)>& savePng);

}  // namespace lambrika
