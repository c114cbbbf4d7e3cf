// The captions the main window shows, read by the labels' design names: a
// hidden label shows nothing.
#pragma once

#include "ui/theory/graphical_values.h"

class QWidget;

namespace lambrika {

class MainWindowCaptions : public ShownCaptions {
public:
    explicit MainWindowCaptions(const QWidget& window) : m_window(window) {}
    std::optional<std::string> Caption(std::string_view label) const override;

private:
    const QWidget& m_window;
};

}  // namespace lambrika
