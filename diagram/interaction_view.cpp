/*
 * Solves one shock interaction and derives from it what the pictures draw. SolveInteractionView
 * stores the inputs beside the solver's answer; the other functions only read that view and work
 * out states, polars, missed directions and a caption on demand. Polars find their starting states
 * by name, so the name strings tie the pieces together. When two shocks have no joint solution,
 * those that still stand are worked out again from the given angles.
 */
#include "diagram/interaction_view.h"

#include "core/constants.h"
#include "core/exact_shock.h"

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

bool Supersonic(const InteractionView& v)
{
    return v.Gamma > 1.0L && std::isfinite(v.Gamma) && v.Mach > 1.0L && std::isfinite(v.Mach);
}

// Zero passes, 90 does not, and NaN fails. The argument is in degrees, before any conversion to
// radians.
bool TurnInRange(long double degrees) { return degrees >= 0.0L && degrees < 90.0L; }

// The state behind the weak shock that turns `ahead` by `turn` (>= 0,
// radians) in the sense `side`, named `name`; empty when it detaches.
std::optional<DrawnState> BehindWeakShock(const DrawnState& ahead, long double turn, int side, long double gamma,
                                          std::string name)
{
    const std::optional<long double> beta = ShockAngleFor(ahead.Mach, turn, gamma, ShockBranch::Weak);
    if (!beta)
        return std::nullopt;
    const ShockJump jump = JumpAcross(ahead.Mach, *beta, gamma);
    // Direction and pressure build up along the chain of states: a turn of +10 degrees from a
    // stream at +10 gives +20, and ratios 1.7 and 1.5 multiply to 2.55.
    return DrawnState{std::move(name), jump.DownstreamMach, ahead.Direction + side * turn,
                      ahead.PressureRatio * jump.PressureRatio};
}

// For shocks the solver has already found: beta is measured from the stream ahead, while direction
// is absolute and stored as given, not added to ahead's.
DrawnState BehindShockAt(const DrawnState& ahead, long double beta, long double direction, long double gamma,
                         std::string name)
{
    const ShockJump jump = JumpAcross(ahead.Mach, beta, gamma);
    return {std::move(name), jump.DownstreamMach, direction, ahead.PressureRatio * jump.PressureRatio};
}

void ReflectionStates(const InteractionView& v, std::vector<DrawnState>& states)
{
    // Without an attached incident shock there is no region 2, so state 1 stands alone.
    if (!v.Reflection.Reflection || !v.Reflection.Reflection->Incident)
        return;
    const WallReflection& r = *v.Reflection.Reflection;
    const FlowRegion& two = r.Incident->Behind;
    states.push_back({"2", two.Mach, r.WedgeAngle, two.PressureRatio});
    if (r.Regular)
        states.push_back({"3", r.Regular->Behind.Mach, 0.0L, r.Regular->Behind.PressureRatio});
    // Both solutions can exist together, and the prime then keeps these states apart from the
    // regular "3". They share direction and pressure across the slip line, so their marks coincide
    // and only the Mach numbers differ.
    if (r.MachReflection) {
        const ThreeShockSolution& m = *r.MachReflection;
        const std::string prime = r.Regular ? std::string(kPrime) : std::string();
        states.push_back({"3" + prime, m.MachBehindReflected, m.SlipLineAngle, m.PressureRatio});
        states.push_back({"4" + prime, m.MachBehindStem, m.SlipLineAngle, m.PressureRatio});
    }
}

void IntersectionStates(const InteractionView& v, std::vector<DrawnState>& states)
{
    // A copy: the states grow below.
    const DrawnState free = states.front();
    if (const std::optional<ShockIntersection>& x = v.Intersection.Intersection) {
        // The upper wedge turns the stream down, so its turn takes a minus sign here: 12 degrees
        // is stored as -12, in radians.
        states.push_back(BehindShockAt(free, x->Upper.IncidentShockAngle, -x->UpperTurn, v.Gamma, "2"));
        states.push_back(BehindShockAt(free, x->Lower.IncidentShockAngle, x->LowerTurn, v.Gamma, "3"));
        // The slip-line angle is negated too, to match the up-positive directions. Both states lie
        // at the same point of the p-theta diagram.
        states.push_back({"4", x->Upper.MachBehindTransmitted, -x->SlipLineAngle, x->PressureRatio});
        states.push_back(
            {"4" + std::string(kPrime), x->Lower.MachBehindTransmitted, -x->SlipLineAngle, x->PressureRatio});
        return;
    }
    // No crossing: the two incident shocks as far as they stand.
    if (!TurnInRange(v.FirstDegrees) || !TurnInRange(v.SecondDegrees))
        return;
    const std::optional<DrawnState> two = BehindWeakShock(free, Radians(v.FirstDegrees), -1, v.Gamma, "2");
    const std::optional<DrawnState> three = BehindWeakShock(free, Radians(v.SecondDegrees), +1, v.Gamma, "3");
    // Both or neither: if one shock detaches, the other's state is dropped too, and only the free
    // stream's polars remain.
    if (two && three) {
        states.push_back(*two);
        states.push_back(*three);
    }
}

void MergingStates(const InteractionView& v, std::vector<DrawnState>& states)
{
    // Held by value, because push_back can reallocate the vector and leave a reference to its
    // front dangling.
    const DrawnState free = states.front();
    if (const std::optional<ShockMerging>& m = v.Merging.Merging) {
        const DrawnState two = BehindShockAt(free, m->FirstShockAngle, m->FirstTurn, v.Gamma, "2");
        states.push_back(two);
        // The second shock's angle is measured from the free stream's direction, so the first turn
        // is taken off to get the angle to stream 2: 50 degrees with a first turn of 10 gives a
        // beta of 40.
        states.push_back(
            BehindShockAt(two, m->SecondShockAngle - m->FirstTurn, m->FirstTurn + m->SecondTurn, v.Gamma, "3"));
        states.push_back({"4", m->MachBehindTransmitted, m->TransmittedTurn, m->PressureRatio});
        // Region 5 exists only behind a reflected wave; it has the direction and pressure of
        // region 4.
        if (m->ReflectedWave != WaveKind::None)
            states.push_back({"5", m->MachBehindReflected, m->TransmittedTurn, m->PressureRatio});
        return;
    }
    if (!TurnInRange(v.FirstDegrees) || !TurnInRange(v.SecondDegrees))
        return;
    const std::optional<DrawnState> two = BehindWeakShock(free, Radians(v.FirstDegrees), +1, v.Gamma, "2");
    if (!two)
        return;
    // Kept even if the second shock detaches, so the polar from state 2 is still drawn.
    states.push_back(*two);
    if (const std::optional<DrawnState> three = BehindWeakShock(*two, Radians(v.SecondDegrees), +1, v.Gamma, "3"))
        states.push_back(*three);
}

std::string ReflectionCaption(const ReflectionAnswer& a)
{
    if (!a.Reflection) {
        // An absent reason counts as a stream that is not supersonic, so a missing answer still
        // gets a line.
        switch (a.Reason.value_or(NoReflectionReason::NotSupersonic)) {
            case NoReflectionReason::SoundSpeedNotPositive:
                return "Скорость звука не больше нуля — решения нет";
            case NoReflectionReason::GammaNotAboveOne:
                return "γ не больше 1 — решения нет";
            case NoReflectionReason::WedgeAngleOutOfRange:
                return "θ вне 0…90° — такого клина нет";
            default:
                return "Поток не сверхзвуковой — решения нет";
        }
    }
    // The regime says whether regular reflection is possible; whether the three-shock equations
    // gave a solution is a separate fact that changes the wording.
    const bool triple = a.Reflection->MachReflection.has_value();
    switch (a.Reflection->Regime) {
        case ReflectionRegime::Detached:
            return "Скачок отошёл от клина — отражения нет";
        case ReflectionRegime::Mach:
            return triple ? "Регулярное отражение невозможно — маховское отражение"
                          : "Регулярное отражение невозможно, трёхскачковая теория решения не даёт";
        case ReflectionRegime::Dual:
            return triple ? "Возможны оба отражения: регулярное и маховское"
                          : "Регулярное отражение; трёхскачковая теория решения не даёт";
        case ReflectionRegime::Regular:
            break;
    }
    return {};
}

// Neither flag set means the stream is not supersonic. Taking flags instead of a reason lets two
// different enums share these lines.
std::string StreamFaultCaption(bool soundSpeed, bool gamma)
{
    if (soundSpeed)
        return "Скорость звука не больше нуля — решения нет";
    if (gamma)
        return "γ не больше 1 — решения нет";
    return "Поток не сверхзвуковой — решения нет";
}

std::string IntersectionCaption(const IntersectionAnswer& a)
{
    if (!a.Reason)
        return {};
    switch (*a.Reason) {
        case NoIntersectionReason::SoundSpeedNotPositive:
        case NoIntersectionReason::GammaNotAboveOne:
        case NoIntersectionReason::NotSupersonic:
            return StreamFaultCaption(*a.Reason == NoIntersectionReason::SoundSpeedNotPositive,
                                      *a.Reason == NoIntersectionReason::GammaNotAboveOne);
        case NoIntersectionReason::TurnOutOfRange:
            return "Угол клина вне 0…90° — решения нет";
        case NoIntersectionReason::IncidentShockDetached:
            return "Скачок клина отошёл — решения нет";
        case NoIntersectionReason::TransmittedShockDetached:
            return "Прошедший скачок отошёл бы — решения нет";
    }
    // Reached by a reason that has no case above, which then shows no caption.
    return {};
}

std::string MergingCaption(const MergingAnswer& a)
{
    if (!a.Reason)
        return {};
    switch (*a.Reason) {
        case NoMergingReason::SoundSpeedNotPositive:
        case NoMergingReason::GammaNotAboveOne:
        case NoMergingReason::NotSupersonic:
            return StreamFaultCaption(*a.Reason == NoMergingReason::SoundSpeedNotPositive,
                                      *a.Reason == NoMergingReason::GammaNotAboveOne);
        case NoMergingReason::TurnOutOfRange:
            return "Угол поворота вне 0…90° — решения нет";
        case NoMergingReason::FirstShockDetached:
            return "Первый скачок отошёл от стенки — решения нет";
        case NoMergingReason::SecondShockDetached:
            return "Второй скачок отошёл от стенки — решения нет";
        // This one reason covers either wave leaving the merging point, so the text names both.
        case NoMergingReason::TransmittedShockDetached:
            return "Прошедший скачок или отражённая волна отошли бы — решения нет";
    }
    return {};
}

}  // namespace

// Solves only the chosen case and leaves the other answers default-constructed. The inputs are
// stored whatever the solver finds, because the state and direction functions fall back on them
// when there is no answer.
InteractionView SolveInteractionView(InteractionCase kind, const FreeStream& stream, long double firstDegrees,
                                     long double secondDegrees, std::string_view decimalSeparator)
{
    InteractionView v;
    v.Case = kind;
    v.Mach = MachOf(stream);
    v.Gamma = stream.Gamma;
    v.FirstDegrees = firstDegrees;
    v.SecondDegrees = secondDegrees;
    v.DecimalSeparator = std::string(decimalSeparator);
    switch (kind) {
        case InteractionCase::WallReflection:
            v.Reflection = SolveWallReflection({stream, firstDegrees});
            break;
        case InteractionCase::OppositeFamilies:
            v.Intersection = SolveShockIntersection({stream, firstDegrees, secondDegrees});
            break;
        case InteractionCase::SameFamily:
            v.Merging = SolveShockMerging({stream, firstDegrees, secondDegrees});
            break;
    }
    return v;
}

std::vector<DrawnState> DrawnStatesOf(const InteractionView& v)
{
    std::vector<DrawnState> states;
    if (!Supersonic(v))
        return states;
    // The free stream is the reference for the other directions and pressures. It must go in
    // first, since the helpers and DrawnPolarsOf take states.front() as the free stream.
    states.push_back({"1", v.Mach, 0.0L, 1.0L});
    switch (v.Case) {
        case InteractionCase::WallReflection:
            ReflectionStates(v, states);
            break;
        case InteractionCase::OppositeFamilies:
            IntersectionStates(v, states);
            break;
        case InteractionCase::SameFamily:
            MergingStates(v, states);
            break;
    }
    return states;
}

// Names must match in full, so "3" never finds "3ʹ". The result is a copy and may outlive the
// vector.
std::optional<DrawnState> FindState(const std::vector<DrawnState>& states, std::string_view name)
{
    const auto found = std::find_if(states.begin(), states.end(), [&](const DrawnState& s) { return s.Name == name; });
    if (found == states.end())
        return std::nullopt;
    return *found;
}

std::vector<DrawnPolar> DrawnPolarsOf(const InteractionView& v)
{
    const std::vector<DrawnState> states = DrawnStatesOf(v);
    std::vector<DrawnPolar> polars;
    if (states.empty())
        return polars;
    const DrawnState& free = states.front();
    const std::optional<DrawnState> two = FindState(states, "2"), three = FindState(states, "3");
    switch (v.Case) {
        case InteractionCase::WallReflection:
            // The incident shock turns the stream up along the wedge and the reflected one turns
            // it back, hence opposite sides.
            polars.push_back({free, +1});
            if (two)
                polars.push_back({*two, -1});
            break;
        case InteractionCase::OppositeFamilies:
            polars.push_back({free, -1});
            polars.push_back({free, +1});
            // Each second polar turns against the first deflection: stream 2, sent down, is turned
            // up, and stream 3 the other way.
            if (two && three) {
                polars.push_back({*two, +1});
                polars.push_back({*three, -1});
            }
            break;
        case InteractionCase::SameFamily:
            polars.push_back({free, +1});
            if (two)
                polars.push_back({*two, +1});
            // The reflected wave starts from state 3, and its kind comes from the solver. A shock
            // turns the stream down, an expansion turns it up by ReflectedTurn, and with no wave
            // no polar is added.
            if (const std::optional<ShockMerging>& m = v.Merging.Merging; m && three) {
                if (m->ReflectedWave == WaveKind::Shock)
                    polars.push_back({*three, -1});
                else if (m->ReflectedWave == WaveKind::Expansion)
                    polars.push_back({*three, +1, true, m->ReflectedTurn});
            }
            break;
    }
    return polars;
}

// Zero is a real direction here, so having no wall is told by an empty optional.
std::optional<long double> WallDirectionOf(const InteractionView& view)
{
    if (view.Case == InteractionCase::WallReflection)
        return 0.0L;
    return std::nullopt;
}

std::vector<long double> MissedDirectionsOf(const InteractionView& v)
{
    std::vector<long double> missed;
    if (!Supersonic(v) || !TurnInRange(v.FirstDegrees) || !TurnInRange(v.SecondDegrees))
        return missed;
    const std::vector<DrawnState> states = DrawnStatesOf(v);
    const long double first = Radians(v.FirstDegrees), second = Radians(v.SecondDegrees);
    switch (v.Case) {
        case InteractionCase::WallReflection:
            if (v.Reflection.Reflection && v.Reflection.Reflection->Regime == ReflectionRegime::Detached)
                missed.push_back(first);
            break;
        case InteractionCase::OppositeFamilies:
            // The reason does not say which wedge failed, so each angle is tried again on its own,
            // and both can be listed. An empty reason compares unequal, so a solved crossing adds
            // nothing.
            if (v.Intersection.Reason == NoIntersectionReason::IncidentShockDetached) {
                if (!ShockAngleFor(v.Mach, first, v.Gamma, ShockBranch::Weak))
                    missed.push_back(-first);
                if (!ShockAngleFor(v.Mach, second, v.Gamma, ShockBranch::Weak))
                    missed.push_back(second);
            }
            break;
        case InteractionCase::SameFamily:
            // Once the first shock detaches, the second corner is not listed. The second face's
            // direction is the sum of both turns: 10 and 15 degrees give 25.
            if (v.Merging.Reason == NoMergingReason::FirstShockDetached)
                missed.push_back(first);
            else if (v.Merging.Reason == NoMergingReason::SecondShockDetached)
                missed.push_back(first + second);
            break;
    }
    return missed;
}

// Choosing by case matters, because an answer that was never solved could otherwise read as a
// failure.
std::string InteractionCaption(const InteractionView& v)
{
    switch (v.Case) {
        case InteractionCase::WallReflection:
            return ReflectionCaption(v.Reflection);
        case InteractionCase::OppositeFamilies:
            return IntersectionCaption(v.Intersection);
        case InteractionCase::SameFamily:
            return MergingCaption(v.Merging);
    }
    return {};
}

}  // namespace lambrika
