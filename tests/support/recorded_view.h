// A result view that remembers the last caption and visibility Apply gave
// each control, so tests can read them back by design name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/result_view.h"

namespace lambrika::test_support {

struct RecordedView : ResultView {
    std::map<std::string, std::string> captions;
    std::map<std::string, bool> visible;
    void SetCaption(std::string_view c, const std::string& t) override { captions[std::string(c)] = t; }
    void SetVisible(std::string_view c, bool v) override { visible[std::string(c)] = v; }
};

}  // namespace lambrika::test_support
