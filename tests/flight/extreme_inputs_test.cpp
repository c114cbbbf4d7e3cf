// Every combination of extreme parameters through a whole Apply on the
// raster canvas, then through the flight window's ticks: each run ends with
// a result or one of the three floating-point messages, and no label shows
// a number that is not finite.
#include "core/errors.h"
#include "canvas/raster_canvas.h"
#include "flight/flight_scene.h"
#include "flight/flight_simulation.h"
#include "diagram/apply_run.h"
#include "report/result_captions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace lambrika {
namespace {

// Accepts only digits, a comma, a minus sign and E. So "1,5E-5" passes, while "INF" or "NAN" fails
// at its first letter. The comma has to match the separator the test hands to CaptionsOf.
bool IsFiniteNumberText(const std::string& s)
{
    // The loop would let an empty string through, so it is turned down first.
    if (s.empty())
        return false;
    // std::isdigit is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast.
    for (char c : s)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '-' || c == 'E'))
            return false;
    return true;
}

// Tries 6 · 5 · 5 · 7 = 1050 combinations. An exception other than FloatError is not caught here
// and fails the test.
TEST(ExtremeInputs, ApplyAndFlightAlwaysEndCleanly)
{
    const double soundSpeeds[] = {-340, -1, 0, 0.001, 340, 1000000};
    const double gammas[] = {0, 0.5, 1, 1.4, 10};
    const std::int32_t speeds[] = {-85, 0, 1, 365, 1000000};
    const std::int32_t angles[] = {0, 1, 89, 90, 91, 179, 180};
    const std::set<std::string> allowed = {"Invalid floating point operation", "Floating point division by zero",
                                           "Floating point overflow"};

    // The canvases and the random source outlive the loops, so each run draws over what earlier
    // ones left.
    RasterCanvas diagram(kDiagramWidth, kDiagramHeight);
    RasterCanvas window(591, 498);
    FlightRandom random;
    // Many combinations lead to the same snapshot. Remembering those already flown spares
    // repeating their 1000 ticks.
    std::set<std::tuple<double, double, double, double, double, int, int, int, bool>> flown;
    int completed = 0, stopped = 0;
    for (double a : soundSpeeds)
        for (double gamma : gammas)
            for (std::int32_t v1 : speeds)
                for (std::int32_t chi : angles) {
                    SCOPED_TRACE(testing::Message()
                                 << "a=" << a << " gamma=" << gamma << " V1=" << v1 << " chi=" << chi);
                    FlowSolution flow;
                    flow.SoundSpeed = a;
                    flow.Gamma = gamma;
                    // Declared outside the try so that whatever was filled in before a throw can
                    // still be checked below.
                    ApplyResult result;
                    SolveTrace trace;
                    try {
                        RunApplySequence(flow, ApplyInputs{chi, v1}, diagram, result, trace);
                        ++completed;
                    } catch (const FloatError& e) {
                        EXPECT_TRUE(allowed.count(e.what())) << e.what();
                        ++stopped;
                    }
                    const ResultCaptions captions = CaptionsOf(result.Rounded, ",");
                    for (const auto& text :
                         {captions.Mach, captions.MaxWedgeAngle, captions.TemperatureRatio, captions.SpeedRatio,
                          captions.PressureRatio, captions.DensityRatio, captions.SoundSpeed, captions.Gamma})
                        if (text) {
                            EXPECT_TRUE(IsFiniteNumberText(*text)) << "a caption shows " << *text;
                        }

                    // The flight is also started from a flow whose run stopped half-way.
                    FlightState flight;
                    TakeFlightSnapshot(flow, flight);
                    const auto key =
                        std::make_tuple(flight.FlightCx, flight.FlightCy, flight.FlightV1, flight.FlightWedgeAngle,
                                        flight.FlightShockAngle, flight.FlightBowRadius, flight.FlightBowEndX,
                                        flight.FlightBowEndY, flight.FlightDetached);
                    if (!flown.insert(key).second)
                        continue;
                    SetFlightDefaults(flight);
                    flight.ParticleCount = 100;
                    ActivateFlight(flow, flight, random);
                    // Kept across the ticks, so a box changed by one tick affects the next.
                    FlightCheckBoxes boxes{true, true, true};
                    for (int tick = 0; tick < 1000; ++tick) {
                        TickParticles(flight, random, 100, window);
                        TickFlightScene(flight, boxes, window);
                    }
                }
    // Both outcomes must be frequent, or the checks above could pass without having exercised one
    // of the two paths.
    EXPECT_GT(completed, 100);
    EXPECT_GT(stopped, 100);
    EXPECT_EQ(window.image().size(), QSize(591, 498));
}

}  // namespace
}  // namespace lambrika
