// The two records that the windows share: the flow solution of the last
// Apply and the state of the particle-flight animation. Plain data; the one
// instance of each is owned by the application object and handed to every
// window by reference.
#pragma once

#include <array>
#include <cstdint>

namespace lambrika {

// Flow parameters and the result of the last Apply. Field names and order
// follow the program's documented record layout.
struct FlowSolution {
    double SoundSpeed = 0.0;           // a, m/s
    double Gamma = 0.0;                // ratio of specific heats
    double PolarScaleX = 0.0;          // pixels per m/s; holds the last bow angle after a detached run
    double PolarScaleY = 0.0;          // pixels per m/s
    double WedgeAngle = 0.0;           // wedge half-angle, radians
    double ShockAngle = 0.0;           // radians; 0 when Apply drew no shock
    std::int32_t PointCx = 0;          // m/s; 0 when no point C was found
    std::int32_t PointCy = 0;          // m/s; meaningful only when PointCx != 0
    std::int32_t FreeStreamSpeed = 0;  // V1, m/s
    std::int32_t BowEndX = 0;          // pixels from the bow centre
    std::int32_t BowEndY = 0;          // pixels from the bow centre
    std::int32_t BowRadius = 0;        // pixels
    bool ShockDetached = false;
};

// One particle of the flight window: position in window pixels (Y is the
// height above the axis row), velocity in m/s.
struct Particle {
    double X = 0.0;
    double Y = 0.0;
    double VX = 0.0;
    double VY = 0.0;
};

inline constexpr int kMaxParticles = 500;

struct FlightState {
    double FlightCx = 0.0;
    double FlightCy = 0.0;
    double FlightV1 = 0.0;
    double FlightWedgeAngle = 0.0;
    double FlightShockAngle = 0.0;
    double FlightSpeedFactor = 0.0;  // pixels per tick at V1
    double ArcAngle = 0.0;
    double PointerAngle = 0.0;
    double PrevPointerAngle = 0.0;
    std::array<Particle, kMaxParticles> Particles{};
    std::int32_t ParticleCount = 0;
    std::int32_t FlightBowEndX = 0;
    std::int32_t FlightBowEndY = 0;
    std::int32_t FlightBowRadius = 0;
    bool FlightDetached = false;
    bool PointerInField = false;
};

// Copies the solution fields the animation needs from the flow solution, in
// the order the flight window takes them on activation.
void TakeFlightSnapshot(const FlowSolution& flow, FlightState& flight);

}  // namespace lambrika
