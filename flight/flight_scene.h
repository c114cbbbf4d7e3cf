// The fixed scene of the flight window, drawn over the moving dots on every
// tick of the scene timer: the pointer ray, the wedge with its arc, caption
// and hatching, six streamlines and the attached or detached shock.
#pragma once

#include "core/records.h"
#include "diagram/canvas.h"

namespace lambrika {

// The two check boxes of the flight window as the scene tick sees them.
struct FlightCheckBoxes {
    bool ShockChecked = false;        // the box "Ударная волна"; read only
    bool StreamlinesChecked = false;  // the box "Линии тока"; cleared for a detached shock
    bool StreamlinesEnabled = true;   // that box; set on every tick from the kind of shock
};

// One tick of the scene timer on the flight window's client area (pixels;
// apex and arc centre at (200, 250), scene right edge at column 600).
// Erases the previous pointer ray (PrevPointerAngle, white dotted) and draws
// the current one (PointerAngle; medium grey dotted while PointerInField,
// else white), then, when FlightWedgeAngle != 0, the wedge; then the
// streamlines (blue when boxes.StreamlinesChecked, else white) and the shock
// (red when boxes.ShockChecked, else white). An attached shock gets its
// angle arc and its "fi= N град" caption and enables the box "Линии тока"; a detached
// one is drawn as the bow with two straight branches after that box has
// been cleared and disabled. Writes PrevPointerAngle and ArcAngle.
// Never throws: an element with a coordinate that is not finite or does not
// fit 64 bits (a shock angle of 0 for the streamlines, a NaN angle) is
// skipped.
void TickFlightScene(FlightState& flight, FlightCheckBoxes& boxes, Canvas& canvas);

}  // namespace lambrika
