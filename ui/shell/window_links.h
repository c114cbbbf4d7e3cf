// What the secondary windows may ask of the main window. The main window
// knows the other windows' classes; they know it only through this link, so
// no window library depends on another in a circle.
#pragma once

#include <cstdint>

class QWidget;

namespace lambrika {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    virtual QWidget* mainWidget() = 0;
    // Writes the wedge-angle input (whole degrees; the input clamps it).
    virtual void setWedgeAngle(std::int32_t degrees) = 0;
    // Lower bound of the V1 input; the value shown is not re-clamped.
    virtual void setSpeedLowerBound(std::int32_t speed) = 0;
    // Apply, exactly as a click on "Применить"; errors propagate.
    virtual void apply() = 0;
    // The menu command "Графически"; errors propagate.
    virtual void showFlightWindow() = 0;
    // Puts a problem into the settings (a in m/s, gamma) and the two inputs
    // (V1's lower bound is lowered to V1 when it is above), runs Apply and
    // brings the main window to the front; errors propagate.
    virtual void showProblem(std::int32_t soundSpeed, double gamma, std::int32_t wedgeDegrees, std::int32_t speed) = 0;
};

}  // namespace lambrika
