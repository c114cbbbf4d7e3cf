// Where Apply puts its result texts and visibility decisions: the main
// window's labels and pictures, or a recorder in the command-line solver.
#pragma once

#include <string>
#include <string_view>

namespace lambrika {

class ResultView {
public:
    virtual ~ResultView() = default;
    // Sets the caption of the label with this design name (Label6, ...).
    virtual void SetCaption(std::string_view control, const std::string& text) = 0;
    // Shows or hides the label or picture with this design name.
    virtual void SetVisible(std::string_view control, bool visible) = 0;
};

// A view that drops the results, for runs made only for their drawing or
// their time.
class DiscardingView final : public ResultView {
public:
    void SetCaption(std::string_view, const std::string&) override {}
    void SetVisible(std::string_view, bool) override {}
};

}  // namespace lambrika
