#include "core/problem_kinds.h"

#include "core/constants.h"
#include "core/diamond_airfoil.h"

#include <stdexcept>

namespace lambrika {

namespace {

// The stream of a given Mach number: a = 1, so that V1 = M1.
FreeStream StreamOf(long double mach, long double gamma) { return {1.0L, mach, gamma}; }

const GivenQuantity kMach{"M₁", "", "mach-range", "mach", 10, {11, 100}, {15, 35}};

const std::vector<std::string> kWaveWords = {"скачок", "волна разрежения", "нет волны"};
const std::vector<std::string> kWaveKeys = {"shock", "expansion", "none"};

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

std::optional<AskedValues> SolveAirfoilVariant(const std::vector<long double>& given, long double gamma)
{
    const AirfoilAnswer answer = SolveDiamondAirfoil({StreamOf(given[0], gamma), given[1], given[2]});
    if (!answer.Airfoil)
        return std::nullopt;
    const DiamondAirfoil& a = *answer.Airfoil;
    AskedValues values;
    for (const FaceFlow* face : {&a.UpperFront, &a.UpperRear, &a.LowerFront, &a.LowerRear}) {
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

}  // namespace

const std::vector<ProblemKind>& ProblemKinds()
{
    static const std::vector<ProblemKind> kinds = {AirfoilKind()};
    return kinds;
}

const ProblemKind& KindOf(ProblemType type)
{
    for (const ProblemKind& kind : ProblemKinds())
        if (kind.Type == type)
            return kind;
    throw std::logic_error("no set of variants of this problem type");
}

}  // namespace lambrika
