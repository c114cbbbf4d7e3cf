/*
 * Finds a label by its object name and returns its text.
 */
#include "ui/theory/main_window_captions.h"

#include <QLabel>

namespace lambrika {

std::optional<std::string> MainWindowCaptions::Caption(std::string_view label) const
{
    const auto* widget =
        m_window.findChild<const QLabel*>(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    // isHidden() concerns the label itself, so captions stay readable while the window is off
    // screen.
    if (!widget || widget->isHidden())
        return std::nullopt;
    return widget->text().toStdString();
}

}  // namespace lambrika
