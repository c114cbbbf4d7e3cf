// Runs as the main window leaves them for the default problem (a = 340,
// gamma = 1.4, V1 = 680): the captions its labels show and the shock angle
// of the flow solution, for the tests of the theory table and window.
#pragma once

#include "ui/theory/graphical_values.h"

#include <map>

namespace lambrika::test_support {

struct FakeCaptions : ShownCaptions {
    std::map<std::string, std::string> shown;
    std::optional<std::string> Caption(std::string_view label) const override
    {
        const auto it = shown.find(std::string(label));
        return it == shown.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

inline ApplyOutcome DefaultProblemOutcome(int chi, std::optional<std::string> error = std::nullopt)
{
    FlowSolution flow;
    flow.SoundSpeed = 340;
    flow.Gamma = 1.4;
    flow.FreeStreamSpeed = 680;
    flow.WedgeAngle = chi * 3.14159265358979323846 / 180;
    FakeCaptions captions;
    captions.shown = {{"Label6", "2"}, {"Label3", "45,6"}, {"Label12", "340"}, {"Label13", "1,4"}};
    if (chi == 20) {  // attached: the ratio labels are shown
        flow.ShockAngle = 0.9202741519841291;
        flow.PointCx = 460;
        flow.PointCy = 166;
        captions.shown.insert({{"Label8", "0,719"}, {"Label1", "0,478"}, {"Label2", "2,955"}, {"Label11", "1,413"}});
    } else if (chi == 30) {  // the bow shock
        flow.ShockAngle = 0.98075441735209723;
        flow.PointCx = 382;
        flow.PointCy = 160;
        flow.ShockDetached = true;
    } else if (chi == 0) {  // point C found, but no shock angle
        flow.PointCx = 679;
        flow.PointCy = 2;
    }
    return DescribeApply(flow, chi, 680, error, captions, ",");
}

}  // namespace lambrika::test_support
