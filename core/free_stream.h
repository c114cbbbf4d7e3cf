// The free stream every solver of the core starts from, and the checks that
// come before any of them: a problem is a FreeStream and the body's angles
// in degrees, as they are typed.
#pragma once

#include <optional>

namespace lambrika {

struct FreeStream {
    long double SoundSpeed = 0;  // a, m/s
    long double Speed = 0;       // V1, m/s
    long double Gamma = 0;
};

// M = V1 / a.
constexpr long double MachOf(const FreeStream& s) { return s.Speed / s.SoundSpeed; }

// The first fault of the stream, in the solver's own reason type, whose
// first three reasons are named alike: no speed of sound, no perfect gas,
// not supersonic. Empty when the stream can carry a wave; a and gamma are
// finite.
template <class Reason>
std::optional<Reason> FreeStreamFault(const FreeStream& s)
{
    if (!(s.SoundSpeed > 0.0L))
        return Reason::SoundSpeedNotPositive;
    if (!(s.Gamma > 1.0L))
        return Reason::GammaNotAboveOne;
    if (!(MachOf(s) > 1.0L))
        return Reason::NotSupersonic;
    return std::nullopt;
}

}  // namespace lambrika
