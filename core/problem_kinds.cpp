/*
 * Builds the table that describes the airfoil, shock-reflection and cone problems: given
 * quantities, questions, worksheet texts and a solver for each. One builder function fills each
 * ProblemKind, and ProblemKinds keeps the three in a static list that KindOf searches by type. A
 * solver takes the given values in the order of its kind's Given list, runs the matching flow
 * solution and returns a flat list of numbers in the order of Asked. Position alone ties a number
 * to its question, so the solver and the list must be edited together. An empty result means that
 * these values make no usable variant.
 */
#include "core/problem_kinds.h"

#include "core/constants.h"
#include "core/conical_flow.h"
#include "core/diamond_airfoil.h"
#include "core/shock_reflection.h"

#include <stdexcept>

namespace lambrika {

namespace {

// The stream of a given Mach number: a = 1, so that V1 = M1.
FreeStream StreamOf(long double mach, long double gamma) { return {1.0L, mach, gamma}; }

// Used by the airfoil alone: the reflection and the cone spell out their own Mach entry because
// its last range differs, {25, 40} and {15, 40} against {15, 35} here.
const GivenQuantity kMach{"M₁", "", "mach-range", "mach", 10, {11, 100}, {15, 35}};

// The position of a word is the number WaveIndex returns, and kWaveKeys runs in parallel: index 1
// is the expansion in both. Reordering has to touch both lists and the switch.
const std::vector<std::string> kWaveWords = {"скачок", "волна разрежения", "нет волны"};
const std::vector<std::string> kWaveKeys = {"shock", "expansion", "none"};

// A choice travels among the answers as the index of its option, in the same long double as the
// ratios next to it.
long double WaveIndex(WaveKind wave)
{
    switch (wave) {
        case WaveKind::Shock:
            return 0;
        case WaveKind::Expansion:
            return 1;
        case WaveKind::None:
            break;
    }
    return 2;
}

// given holds M1, the half-angle and the incidence, in AirfoilKind's order. The result has 14
// numbers: a wave index and a pressure ratio for each of four faces, then six coefficients.
std::optional<AskedValues> SolveAirfoilVariant(const std::vector<long double>& given, long double gamma)
{
    const AirfoilAnswer answer = SolveDiamondAirfoil({StreamOf(given[0], gamma), given[1], given[2]});
    if (!answer.Airfoil)
        return std::nullopt;
    const DiamondAirfoil& a = *answer.Airfoil;
    AskedValues values;
    // This order of faces must match the first eight questions, or a pressure would answer for
    // another face.
    for (const FaceFlow* face : {&a.UpperFront, &a.UpperRear, &a.LowerFront, &a.LowerRear}) {
        // One face in vacuum drops the whole variant; the numbers already pushed for earlier faces
        // go with it.
        if (face->Vacuum)
            return std::nullopt;
        values.push_back(WaveIndex(face->Wave));
        values.push_back(face->PressureRatio);
    }
    const AirfoilCoefficients& c = a.ShockExpansion;
    values.push_back(c.Lift);
    values.push_back(c.Drag);
    values.push_back(c.MomentLeadingEdge);
    values.push_back(c.Lift / c.Drag);  // the drag of a diamond of epsilon > 0 is never 0
    values.push_back(a.Linear.Lift);
    values.push_back(a.Linear.Drag);
    return values;
}

// The order of the given quantities is also the order of their fields in a typed set code, and
// their bounds fix the field widths and offsets there, so a change here alters how existing codes
// are read.
ProblemKind AirfoilKind()
{
    using Kind = AskedQuantity::Kind;
    return {ProblemType::Airfoil,
            "Профиль",
            "airfoil",
            "Ромбовидный профиль",
            {kMach,
             {"ε", "°", "half-angle-range", "half_angle", 1, {1, 30}, {3, 10}},
             {"α", "°", "incidence-range", "incidence", 1, {-20, 20}, {0, 6}}},
            {{Kind::Choice, "Волна на верхней передней грани", "upper_front_wave", kWaveWords, kWaveKeys},
             {Kind::Ratio, "p/p₁ на верхней передней грани", "upper_front_p_p1"},
             {Kind::Choice, "Волна на верхней задней грани", "upper_rear_wave", kWaveWords, kWaveKeys},
             {Kind::Ratio, "p/p₁ на верхней задней грани", "upper_rear_p_p1"},
             {Kind::Choice, "Волна на нижней передней грани", "lower_front_wave", kWaveWords, kWaveKeys},
             {Kind::Ratio, "p/p₁ на нижней передней грани", "lower_front_p_p1"},
             {Kind::Choice, "Волна на нижней задней грани", "lower_rear_wave", kWaveWords, kWaveKeys},
             {Kind::Ratio, "p/p₁ на нижней задней грани", "lower_rear_p_p1"},
             {Kind::Ratio, "c_y", "c_y"},
             {Kind::Ratio, "c_x", "c_x"},
             {Kind::Ratio, "m_z (относительно передней кромки)", "m_z"},
             {Kind::Ratio, "K = c_y / c_x", "k"},
             {Kind::Ratio, "c_y по линейной теории", "linear_c_y"},
             {Kind::Ratio, "c_x по линейной теории", "linear_c_x"}},
            {"1. Определите, какая волна стоит в начале каждой грани, и найдите p/p₁ на каждой грани "
             "по теории скачков и волн разрежения.",
             "2. Найдите коэффициенты c_y, c_x, m_z и аэродинамическое качество K.",
             "3. Сравните c_y и c_x с линейной теорией."},
            SolveAirfoilVariant};
}

std::optional<AskedValues> SolveReflectionVariant(const std::vector<long double>& given, long double gamma)
{
    const ReflectionAnswer answer = SolveWallReflection({StreamOf(given[0], gamma), given[1]});
    // Only where the regular reflection exists and von Neumann's criterion
    // does, so that every asked value has an answer.
    if (!answer.Reflection || !answer.Reflection->Incident || !answer.Reflection->Regular ||
        !answer.Reflection->Criteria.VonNeumannWedgeAngle)
        return std::nullopt;
    const WallReflection& r = *answer.Reflection;
    // The regime question offers two options, so any other regime has no index to return and the
    // variant is dropped.
    if (r.Regime != ReflectionRegime::Regular && r.Regime != ReflectionRegime::Dual)
        return std::nullopt;
    // Eight values in the order of Asked. The angles are turned into degrees, and the last value
    // is an option index: 0 for Regular, 1 for Dual.
    return AskedValues{Degrees(r.Incident->ShockAngle),           r.Incident->Behind.Mach,
                       Degrees(r.Regular->AngleToWall),           r.Regular->Behind.Mach,
                       r.Regular->Behind.PressureRatio,           Degrees(r.Criteria.DetachmentWedgeAngle),
                       Degrees(*r.Criteria.VonNeumannWedgeAngle), r.Regime == ReflectionRegime::Regular ? 0.0L : 1.0L};
}

ProblemKind ReflectionKind()
{
    using Kind = AskedQuantity::Kind;
    return {ProblemType::Reflection,
            "Отражение",
            "reflection",
            "Отражение скачка от стенки",
            {{"M₁", "", "mach-range", "mach", 10, {11, 100}, {25, 40}},
             {"θ", "°", "deflection-range", "theta", 1, {1, 45}, {5, 20}}},
            {{Kind::Angle, "β₁ — угол падающего скачка", "beta1"},
             {Kind::Ratio, "M₂ за падающим скачком", "m2"},
             {Kind::Angle, "Φ — угол отражённого скачка к стенке", "phi"},
             {Kind::Ratio, "M₃ за отражённым скачком", "m3"},
             {Kind::Ratio, "p₃/p₁", "p3_p1"},
             {Kind::Angle, "θ_D — отход отражённого скачка", "theta_d"},
             {Kind::Angle, "θ_N — критерий фон Неймана", "theta_n"},
             {Kind::Choice,
              "Какое отражение возможно",
              "regime",
              {"только регулярное", "регулярное и маховское"},
              {"regular", "dual"}}},
            {"1. Постройте поляру падающего скачка, найдите β₁ и M₂.",
             "2. Постройте поляру отражённого скачка из состояния 2, найдите угол Φ, M₃ и p₃/p₁.",
             "3. Найдите θ_D и θ_N при этом M₁ и скажите, возможно ли здесь маховское отражение."},
            SolveReflectionVariant};
}

std::optional<AskedValues> SolveConeVariant(const std::vector<long double>& given, long double gamma)
{
    const ConeAnswer answer = SolveCone({StreamOf(given[0], gamma), given[1]});
    // The wedge of the same half-angle must have a solution too, since three of the six questions
    // are about it. answer.Cone is tested first because the later tests read through it.
    if (!answer.Cone || answer.Cone->Detached || !answer.Cone->Shock || !answer.Cone->Surface || !answer.Cone->Wedge)
        return std::nullopt;
    const ConeFlow& c = *answer.Cone;
    // The two halves differ in order: the cone's surface gives Mach before pressure, the wedge
    // gives pressure before Mach, just as Asked lists them.
    return AskedValues{Degrees(c.Shock->ShockAngle), c.Surface->Mach,        c.Surface->PressureRatio,
                       Degrees(c.Wedge->ShockAngle), c.Wedge->PressureRatio, c.Wedge->Mach};
}

ProblemKind ConeKind()
{
    using Kind = AskedQuantity::Kind;
    return {ProblemType::Cone,
            "Конус",
            "cone",
            "Конус в сверхзвуковом потоке",
            {{"M₁", "", "mach-range", "mach", 10, {11, 100}, {15, 40}},
             {"θк", "°", "cone-angle-range", "cone_angle", 1, {1, 45}, {5, 30}}},
            {{Kind::Angle, "β — угол конического скачка", "beta"},
             {Kind::Ratio, "M на поверхности конуса", "surface_mach"},
             {Kind::Ratio, "p/p₁ на поверхности конуса", "surface_p_p1"},
             {Kind::Angle, "β клина того же полуугла", "wedge_beta"},
             {Kind::Ratio, "p/p₁ за скачком клина", "wedge_p_p1"},
             {Kind::Ratio, "M за скачком клина", "wedge_mach"}},
            {"1. Найдите угол конического скачка β и состояние на поверхности конуса: M и p/p₁.",
             "2. Найдите угол скачка, p/p₁ и M за скачком клина того же полуугла и сравните с конусом."},
            SolveConeVariant};
}

}  // namespace

// The list is built on the first call and copies kMach and the wave lists, so that call must not
// come from another file's static initialiser, which may run before they exist.
const std::vector<ProblemKind>& ProblemKinds()
{
    // Lookups go by Type, not by position, so entries may be reordered. The numeric value of Type
    // is written into set codes in two bits: it has to stay within 0 to 3 and keep its meaning.
    static const std::vector<ProblemKind> kinds = {AirfoilKind(), ReflectionKind(), ConeKind()};
    return kinds;
}

// The reference points into the static list and stays valid while the program runs.
const ProblemKind& KindOf(ProblemType type)
{
    for (const ProblemKind& kind : ProblemKinds())
        if (kind.Type == type)
            return kind;
    throw std::logic_error("no set of variants of this problem type");
}

}  // namespace lambrika
