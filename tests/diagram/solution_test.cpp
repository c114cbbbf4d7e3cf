// The flow solution and the results of Apply on the worked examples:
// attached shocks, detached shocks, and the runs that stop with a
// floating-point error.
#include "core/attached_shock.h"
#include "core/constants.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "diagram/apply_run.h"
#include "diagram/null_canvas.h"
#include "report/result_captions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace lambrika {
namespace {

// Runs a complete Apply through Solve with nothing drawn and keeps all it leaves behind: solution,
// trace, results, captions and error text. The tests then compare these with fixed numbers. A
// floating-point error is caught and stored, so the fields still show which steps were finished
// before the stop. A solution from an earlier run can be passed in, which lets a test tell the
// fields a run writes from those it leaves alone. Two tests bypass Solve and call the core
// functions directly.
struct Outcome {
    FlowSolution flow;
    SolveTrace trace;
    ApplyResult result;
    ResultCaptions captions;  // as the result column shows them, with a comma
    std::string error;
};

// One Apply, drawn on no canvas.
Outcome Solve(double a, double gamma, std::int32_t v1, std::int32_t chi, FlowSolution start = {})
{
    Outcome o;
    // The start solution is copied first and then given the new a and gamma, so those two of its
    // values never count; every other field enters the run as it was.
    o.flow = start;
    o.flow.SoundSpeed = a;
    o.flow.Gamma = gamma;
    NullCanvas canvas;
    try {
        RunApplySequence(o.flow, ApplyInputs{chi, v1}, canvas, o.result, o.trace);
    } catch (const FloatError& e) {
        o.error = e.what();
    }
    // Captions are built after the try block, so a run that stopped early still gets captions for
    // the values it had reached.
    o.captions = CaptionsOf(o.result.Rounded, ",");
    return o;
}

TEST(AttachedShock, WorkedExamples)
{
    const struct {
        std::int32_t v1, chi;
        std::int32_t cx, cy;
        double betaDegrees;
        const char *label8, *label1, *label2, *label11;
    } cases[] = {
        {680, 20, 460, 166, 52.728, "0,719", "0,478", "2,955", "1,413"},
        {680, 10, 596, 103, 38.636, "0,889", "0,656", "1,819", "1,194"},
        {680, 23, 382, 160, -1, nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chi);
        const Outcome o = Solve(340.0, 1.4, c.v1, c.chi);
        ASSERT_EQ(o.error, "");
        EXPECT_EQ(o.trace.PointAx, 254);
        EXPECT_EQ(o.trace.PolarEndX, 730);
        EXPECT_EQ(o.flow.PointCx, c.cx);
        EXPECT_EQ(o.flow.PointCy, c.cy);
        EXPECT_FALSE(o.flow.ShockDetached);
        EXPECT_EQ(o.trace.DetachedScans, 0);
        // Exact equality holds only while the angle is computed in long double and narrowed to
        // double once, as here.
        EXPECT_EQ(o.flow.WedgeAngle, static_cast<double>(c.chi * kPi / 180.0L));
        EXPECT_EQ(o.flow.PolarScaleX, 330.0 / 680.0);
        EXPECT_EQ(o.flow.PolarScaleY, 330.0 / 680.0);
        EXPECT_EQ(o.captions.Mach, "2");
        EXPECT_EQ(o.captions.SoundSpeed, "340");
        EXPECT_EQ(o.captions.Gamma, "1,4");
        EXPECT_EQ(o.captions.MaxWedgeAngle, "45,6");
        // A betaDegrees of -1 marks a row without expected ratios; its labels are null and must
        // not be compared.
        if (c.betaDegrees > 0) {
            EXPECT_NEAR(DegreesDouble(o.flow.ShockAngle), c.betaDegrees, 0.0005);
            EXPECT_EQ(o.captions.SpeedRatio, c.label8);
            EXPECT_EQ(o.captions.DensityRatio, c.label1);
            EXPECT_EQ(o.captions.PressureRatio, c.label2);
            EXPECT_EQ(o.captions.TemperatureRatio, c.label11);
        }
        EXPECT_EQ(o.result.Attached, std::optional<bool>(true)) << "the ratios show";
        EXPECT_FALSE(o.result.Detached);
    }
}

TEST(AttachedShock, DefaultsInterceptFromTheWedgeRay)
{
    FlowSolution flow;
    flow.SoundSpeed = 340.0;
    flow.Gamma = 1.4;
    SolveTrace trace;
    const PolarWork work = SetUpAttachedShock(flow, 20, 680, trace);
    // The order is fixed: the set-up yields the work values, the polar's end bounds the scan, and
    // the scan puts C into flow, where SolveShockAngle needs it.
    ScanForPointC(flow, work, ComputePolarEndX(flow, work, trace));
    // The result is the height at x = 0 of the line from (V1, 0) through the wedge ray at PointCx.
    // With C at 460 the ray is 460 * tan 20° = 167.43 high, and 167.43 * 680 / 220 = 517.5. The
    // rounded PointCy of 166 would give about 513.1 instead.
    EXPECT_NEAR(static_cast<double>(SolveShockAngle(flow)), 517.499, 0.001);
}

TEST(AttachedShock, ZeroWedgeFindsPointButNoShock)
{
    const Outcome o = Solve(340.0, 1.4, 680, 0);
    ASSERT_EQ(o.error, "");
    EXPECT_EQ(o.flow.PointCx, 679);
    EXPECT_EQ(o.flow.PointCy, 2);
    EXPECT_EQ(o.flow.ShockAngle, 0.0);
    EXPECT_EQ(o.trace.DetachedScans, 0);
    // Attached false together with Detached false is a state of its own: the run succeeded, but a
    // shock angle of 0 gives no ratios to show.
    EXPECT_EQ(o.result.Attached, std::optional<bool>(false)) << "the ratios are hidden";
    EXPECT_FALSE(o.result.Detached) << "their pictures keep their visibility";
    EXPECT_FALSE(o.captions.SpeedRatio);
}

TEST(AttachedShock, NegativeSoundSpeedIsUsedAsWritten)
{
    const Outcome o = Solve(-340.0, 1.4, 680, 20);
    ASSERT_EQ(o.error, "");
    EXPECT_EQ(o.captions.Mach, "-2");
    EXPECT_EQ(o.captions.SoundSpeed, "-340");
    // The sign of a moves the polar's end to the other side of V1: 680 - 50 here, against 680 + 50
    // = 730 for a = 340.
    EXPECT_EQ(o.trace.PolarEndX, 630);
}

TEST(AttachedShock, GammaOfOneGivesRightAngleLimit)
{
    const Outcome o = Solve(340.0, 1.0, 680, 20);
    ASSERT_EQ(o.error, "");
    // The limit fits the arcsine of 1 / gamma: 90° for gamma 1, and 45.6° for 1.4.
    EXPECT_EQ(o.captions.MaxWedgeAngle, "90");
}

TEST(AttachedShock, SpeedRatioStaysRightBeyondThe32BitSumOfSquares)
{
    const Outcome o = Solve(340.0, 1.4, 100000, 20);
    ASSERT_EQ(o.error, "");
    // Makes sure the case really leaves the 32-bit range, which takes a PointCx above 46340; the
    // braces widen the first factor so that the product here is 64-bit.
    ASSERT_GT(std::int64_t{o.flow.PointCx} * o.flow.PointCx, std::int64_t{2147483647});
    const double expected = std::hypot(o.flow.PointCx, o.flow.PointCy) / 100000.0;
    EXPECT_EQ(o.captions.SpeedRatio, FloatToStr(RoundTo(expected, -3), ","));
    EXPECT_GT(expected, 0.5);
}

TEST(DetachedShock, WorkedExamples)
{
    // The search lowers the ray by 1° per scan until it meets the polar. For V1 = 680 that happens
    // at 23°, so 24° takes 1 scan, 30° takes 7 and 90° takes 67. A -1 in cx or psiEnd means that
    // value is not checked.
    const struct {
        std::int32_t v1, chi;
        int scans;
        std::int32_t cx, cy;
        double betaDegrees;
        std::int32_t radius, endX, endY;
        double psiEnd;
    } cases[] = {
        {680, 24, 1, 382, 160, 60.397, 3, 2, 2, 0.6},    {680, 30, 7, 382, 160, 56.193, 21, 17, 12, 0.6},
        {680, 45, 22, 382, 160, 56.508, 66, 54, 37, -1}, {680, 90, 67, -1, -1, 90.976, 200, 199, 20, 0.1},
        {1000, 40, 7, 479, 308, 57.822, 25, 21, 14, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v1 << " " << c.chi);
        const Outcome o = Solve(340.0, 1.4, c.v1, c.chi);
        ASSERT_EQ(o.error, "");
        EXPECT_TRUE(o.flow.ShockDetached);
        EXPECT_EQ(o.trace.DetachedScans, c.scans);
        if (c.cx >= 0) {
            EXPECT_EQ(o.flow.PointCx, c.cx);
            EXPECT_EQ(o.flow.PointCy, c.cy);
        }
        EXPECT_NEAR(DegreesDouble(o.flow.ShockAngle), c.betaDegrees, 0.0005);
        EXPECT_EQ(o.flow.BowRadius, c.radius);
        EXPECT_EQ(o.flow.BowEndX, c.endX);
        EXPECT_EQ(o.flow.BowEndY, c.endY);
        if (c.psiEnd > 0) {
            // After a detached run PolarScaleX no longer holds the scale but the angle of the
            // bow's end in radians. For 30° it is 0.6, and radius 21 gives 21 * cos 0.6 = 17.3 and
            // 21 * sin 0.6 = 11.9, hence the end point (17, 12).
            EXPECT_NEAR(o.flow.PolarScaleX, c.psiEnd, 1e-12);
        }
        EXPECT_TRUE(o.result.Detached) << "the ratios and their pictures are hidden";
        EXPECT_FALSE(o.captions.PressureRatio);
    }
}

// A wedge angle far beyond 180° reaches Apply when it was typed and the
// field not yet left. The walk of rays ends after four turns: where a ray of
// those meets the polar the result is the walk's own, and where none does,
// the search ends as it would have ended below 0°.
TEST(DetachedShock, WalkOfRaysEndsAfterFourTurns)
{
    const Outcome turned = Solve(340.0, 1.4, 680, 1000);
    ASSERT_EQ(turned.error, "");
    // 1000 - 77 = 923 = 5 * 180 + 23, so the ray lies on the same line as the 23° ray and finds
    // the same point C.
    EXPECT_EQ(turned.trace.DetachedScans, 77);
    EXPECT_EQ(turned.flow.PointCx, 382);
    EXPECT_EQ(turned.flow.PointCy, 160);
    EXPECT_DOUBLE_EQ(turned.flow.ShockAngle, 17.232711297355348);
    // A negative radius is the expected result here, and both end coordinates take its sign.
    EXPECT_EQ(turned.flow.BowRadius, -18);
    EXPECT_EQ(turned.flow.BowEndX, -18);
    EXPECT_EQ(turned.flow.BowEndY, -2);

    const Outcome belowZero = Solve(340.0, 1.4, 340, 180);
    // Four turns are 720 scans. From 718 the walk reaches -1° on scan 719, from 719 exactly on
    // scan 720, and the larger angles are stopped by the limit alone.
    for (const std::int32_t chi : {718, 719, 100000, 2147483647}) {
        SCOPED_TRACE(chi);
        const Outcome far = Solve(340.0, 1.4, 340, chi);
        EXPECT_EQ(far.error, belowZero.error);
        EXPECT_EQ(far.error, "Floating point division by zero");
        EXPECT_TRUE(far.flow.ShockDetached);
        EXPECT_EQ(far.flow.PointCx, 0);
        if (chi == 718)
            EXPECT_LT(far.trace.DetachedScans, 720) << "the whole walk, to its first angle below 0°";
        else
            EXPECT_EQ(far.trace.DetachedScans, 720);
    }
}

TEST(DetachedShock, FirstDetachedAngleAndAttachedRunKeepsBowFields)
{
    const Outcome detached = Solve(340.0, 1.4, 680, 30);
    // The attached run clears ShockDetached but leaves the bow of the 30° run in place, so the bow
    // fields mean something only while ShockDetached is set.
    const Outcome attached = Solve(340.0, 1.4, 680, 20, detached.flow);
    EXPECT_FALSE(attached.flow.ShockDetached);
    EXPECT_EQ(attached.flow.BowRadius, 21);
    EXPECT_EQ(attached.flow.BowEndX, 17);
    EXPECT_EQ(attached.flow.BowEndY, 12);
}

TEST(SolutionErrors, StopAtTheFailingStepWithWhatCameBeforeDone)
{
    FlowSolution earlier;
    // 77 and 9 are markers: finding them after a run proves that the run did not write those
    // fields.
    earlier.PointCy = 77;
    earlier.BowRadius = 9;

    // A speed of sound of 0 fails on the Mach number, before anything else.
    Outcome o = Solve(0.0, 1.4, 680, 20, earlier);
    EXPECT_EQ(o.error, "Floating point division by zero");
    EXPECT_FALSE(o.result.Mach);
    EXPECT_FALSE(o.captions.Mach);
    EXPECT_FALSE(o.captions.SoundSpeed);
    EXPECT_EQ(o.flow.FreeStreamSpeed, 0);

    // gamma < 1 with a point A: the arcsine of the limiting angle fails after
    // the speed of sound and gamma labels.
    o = Solve(340.0, 0.8, 680, 20);
    // 1 / 0.8 = 1.25 lies outside the arcsine's domain.
    EXPECT_EQ(o.error, "Invalid floating point operation");
    EXPECT_EQ(o.captions.Gamma, "0,8");
    EXPECT_FALSE(o.captions.MaxWedgeAngle);
    EXPECT_EQ(o.trace.DetachedScans, 0);

    // gamma = 0 from a file holding only the speed of sound.
    o = Solve(340.0, 0.0, 365, 0);
    EXPECT_EQ(o.error, "Floating point division by zero");
    EXPECT_EQ(o.captions.SoundSpeed, "340");
    EXPECT_FALSE(o.captions.MaxWedgeAngle);

    // gamma < 1 at a high Mach number has no point A.
    o = Solve(340.0, 0.3, 1000, 20);
    EXPECT_EQ(o.error, "Invalid floating point operation");
    // With K = 2 / 1.3 and c = 1000 * 1000 taken as 340² / 1000 = 115.6, the polar would start at
    // 1000 - 1.538 * 884.4, about -361, left of the origin.
    EXPECT_FALSE(o.trace.PointAx.has_value());

    // V1 at the speed of sound: the detached search finds nothing and its
    // shock angle divides by zero with the shock already marked detached.
    o = Solve(340.0, 1.4, 340, 20, earlier);
    EXPECT_EQ(o.error, "Floating point division by zero");
    EXPECT_TRUE(o.flow.ShockDetached);
    EXPECT_EQ(o.flow.PointCx, 0);
    // The failed search resets PointCx to 0 but leaves PointCy alone, so the two do not form a
    // point after this error.
    EXPECT_EQ(o.flow.PointCy, 77);
    EXPECT_EQ(o.flow.ShockAngle, 0.0);
    EXPECT_EQ(o.flow.BowRadius, 9);
    EXPECT_GT(o.trace.DetachedScans, 19);
    EXPECT_EQ(o.result.Attached, std::optional<bool>(false));
    EXPECT_FALSE(o.result.Detached) << "the bow was not built";
}

TEST(FlightSnapshot, CopiesTheSolutionFields)
{
    // The fields get differing values, so a copy into the wrong numeric field would show up.
    FlowSolution flow;
    flow.PointCx = 0;
    flow.PointCy = -5;
    flow.FreeStreamSpeed = 680;
    flow.WedgeAngle = 0.5;
    flow.ShockAngle = 0.9;
    flow.ShockDetached = true;
    flow.BowRadius = 21;
    flow.BowEndX = 17;
    flow.BowEndY = 12;
    FlightState flight;
    flight.FlightSpeedFactor = 5.0;
    TakeFlightSnapshot(flow, flight);
    EXPECT_EQ(flight.FlightCx, 0.0);
    EXPECT_EQ(flight.FlightCy, -5.0);
    EXPECT_EQ(flight.FlightV1, 680.0);
    EXPECT_EQ(flight.FlightWedgeAngle, 0.5);
    EXPECT_EQ(flight.FlightShockAngle, 0.9);
    EXPECT_TRUE(flight.FlightDetached);
    EXPECT_EQ(flight.FlightBowRadius, 21);
    EXPECT_EQ(flight.FlightBowEndX, 17);
    EXPECT_EQ(flight.FlightBowEndY, 12);
    // The speed factor is not part of the solution, and the snapshot must leave the value set
    // beforehand.
    EXPECT_EQ(flight.FlightSpeedFactor, 5.0);
}

}  // namespace
}  // namespace lambrika
