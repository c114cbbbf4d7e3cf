// What the pictures of the shock interactions show: the case and the
// problem as given (so a case without an answer is still drawn), the core's
// answer for it, and the states and polars all three pictures share.
//
// Directions in the pictures are counter-clockwise (up) positive, as in the
// hodograph: the reflecting wedge lies below and turns the stream up by
// theta towards the wall above; of the crossing shocks the upper wedge turns
// the stream down by theta u and the lower one up by theta l; the merging
// shocks stand on a wall below that turns the stream up by theta1 and then
// by theta2.
#pragma once

#include "core/free_stream.h"
#include "core/shock_intersection.h"
#include "core/shock_merging.h"
#include "core/shock_reflection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

enum class InteractionCase {
    WallReflection,    // FirstDegrees = theta; SecondDegrees unused
    OppositeFamilies,  // FirstDegrees = theta u (upper wedge), SecondDegrees = theta l (lower wedge)
    SameFamily,        // FirstDegrees = theta1, SecondDegrees = theta2
};

struct InteractionView {
    InteractionCase Case = InteractionCase::WallReflection;
    long double Mach = 0;  // M1; not above 1 when there is no supersonic stream
    long double Gamma = 0;
    long double FirstDegrees = 0;
    long double SecondDegrees = 0;
    // Only the answer of the case is read.
    ReflectionAnswer Reflection;
    IntersectionAnswer Intersection;
    MergingAnswer Merging;
    std::string DecimalSeparator;
};

// The view of a problem with the core's answer for it: M1 = V1 / a, the
// angles in degrees as typed. a and gamma finite.
InteractionView SolveInteractionView(InteractionCase kind, const FreeStream& stream, long double firstDegrees,
                                     long double secondDegrees, std::string_view decimalSeparator);

// One region of the flow: its number as the pictures write it ("1", "2",
// "3", "4ʹ" …), its Mach number, its stream's direction (radians, up
// positive) and p/p1.
struct DrawnState {
    std::string Name;
    long double Mach = 0;
    long double Direction = 0;
    long double PressureRatio = 1;
};

// The states that exist, the free stream first; empty without a supersonic
// stream. Where the answer is missing, the states ahead of the wave that
// fails are still given (region 2 of a wall reflection whose reflected
// shock cannot turn it, say).
std::vector<DrawnState> DrawnStatesOf(const InteractionView& view);

// The state of that name, if drawn.
std::optional<DrawnState> FindState(const std::vector<DrawnState>& states, std::string_view name);

// A shock polar of one stream (a drawn state), the half on which its shocks
// turn the stream by `Side` (+1 up, -1 down); or, for an expansion, the
// epicycloid (hodograph) and Prandtl-Meyer curve (p-theta) the fan follows
// from that state, turning it by `Side`, up to `Turn` (radians, > 0).
struct DrawnPolar {
    DrawnState From;
    int Side = +1;
    bool Expansion = false;
    long double Turn = 0;  // expansions only
};

// The incident shocks' polars from the free stream, then those of the
// states behind them, as far as the states exist.
std::vector<DrawnPolar> DrawnPolarsOf(const InteractionView& view);

// The stream's direction the second polar must reach: the wall's for the
// reflection (0); empty for the other cases.
std::optional<long double> WallDirectionOf(const InteractionView& view);

// The directions a detached shock would have had to turn its stream to
// (radians, up positive): the wedges' or the corners' faces that no polar
// reaches; empty when every shock stands.
std::vector<long double> MissedDirectionsOf(const InteractionView& view);

// The Russian line a picture writes when something is missing or worth
// saying (detachment, no triple point, both reflections possible); empty
// when the answer is whole and plain.
std::string InteractionCaption(const InteractionView& view);

// The three-shock solution's states are named "3ʹ" and "4ʹ" beside a
// regular reflection's "3", and "3" and "4" where they stand alone.
inline constexpr std::string_view kPrime = "ʹ";

}  // namespace lambrika
