#include "flight/flight_simulation.h"

#include "core/constants.h"
#include "diagram/null_canvas.h"
#include "tests/support/recording_canvas.h"
#include "flight/flight_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace lambrika {
namespace {

// An attached solution as the default start-up gives it, with a point C
// that turns the particles visibly.
FlightState AttachedFlight(double shockDegrees = 40.0)
{
    FlightState f;
    SetFlightDefaults(f);
    f.FlightV1 = 680.0;
    f.FlightCx = 600.0;
    f.FlightCy = 150.0;
    f.FlightWedgeAngle = RadiansDouble(20.0);
    f.FlightShockAngle = RadiansDouble(shockDegrees);
    f.ParticleCount = 10;  // the table entries beyond the test's own stay unseen
    for (Particle& p : f.Particles)
        p = {-10000.0, 0.0, 680.0, 0.0};
    return f;
}

FlightState DetachedFlight(std::int32_t r, std::int32_t ex, std::int32_t ey)
{
    FlightState f = AttachedFlight(50.0);
    f.FlightDetached = true;
    f.FlightWedgeAngle = RadiansDouble(60.0);
    f.FlightCx = 300.0;
    f.FlightCy = 400.0;  // S = 500
    f.FlightBowRadius = r;
    f.FlightBowEndX = ex;
    f.FlightBowEndY = ey;
    return f;
}

std::vector<CanvasOp> Ellipses(const RecordingCanvas& canvas) { return canvas.OfKind(OpKind::Ellipse); }

void ExpectDotPair(const std::vector<CanvasOp>& ellipses, std::size_t at, std::int64_t x, std::int64_t y, Colour colour)
{
    // A fatal assertion leaves only this helper, not the calling test, but it does keep the two
    // accesses below inside the vector.
    ASSERT_GE(ellipses.size(), at + 2);
    const CanvasOp& upper = ellipses[at];
    const CanvasOp& lower = ellipses[at + 1];
    // The two boxes are mirror images: the upper one grows upwards from 250 - y, the lower one
    // downwards from 250 + y.
    EXPECT_EQ(upper.args, (std::array<std::int64_t, 4>{x, 250 - y, x + 2, 250 - y - 2}));
    EXPECT_EQ(lower.args, (std::array<std::int64_t, 4>{x, 250 + y, x + 2, 250 + y + 2}));
    for (const CanvasOp* op : {&upper, &lower}) {
        EXPECT_EQ(op->pen.color, colour);
        EXPECT_EQ(op->pen.width, 3);
    }
}

TEST(FlightActivation, TakesTheSnapshotAndSeedsInTableOrderXThenY)
{
    FlowSolution flow;
    flow.FreeStreamSpeed = 680;
    flow.PointCx = 601;
    flow.PointCy = 152;
    flow.WedgeAngle = RadiansDouble(20.0);
    flow.ShockAngle = RadiansDouble(40.0);
    flow.BowEndX = 7;

    FlightState f;
    f.ParticleCount = 3;
    f.Particles[3] = {1.0, 2.0, 3.0, 4.0};
    FlightRandom random;
    ActivateFlight(flow, f, random);

    EXPECT_EQ(f.FlightV1, 680.0);
    EXPECT_EQ(f.FlightCx, 601.0);
    EXPECT_EQ(f.FlightBowEndX, 7);
    // By hand from the generator: random(600) gives 0, 516, 163 and
    // random(250) gives 7, 50, 167 in alternation.
    const double xs[] = {-600.0, -84.0, -437.0};
    const double ys[] = {7.0, 50.0, 167.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.Particles[i].X, xs[i]) << i;
        EXPECT_EQ(f.Particles[i].Y, ys[i]) << i;
        EXPECT_EQ(f.Particles[i].VX, 680.0) << i;
        EXPECT_EQ(f.Particles[i].VY, 0.0) << i;
    }
    EXPECT_EQ(f.Particles[3].X, 1.0);
    EXPECT_EQ(f.Particles[3].VY, 4.0);

    // The generator is never reseeded: the next cloud continues the sequence.
    FlightRandom reference;
    for (int i = 0; i < 6; ++i)
        reference.Next(1);
    ActivateFlight(flow, f, random);
    EXPECT_EQ(f.Particles[0].X, static_cast<double>(reference.Next(600)) - 600.0);
    EXPECT_EQ(f.Particles[0].Y, static_cast<double>(reference.Next(250)));
}

TEST(FlightActivation, NeverSeedsBeyondTheTable)
{
    FlowSolution flow;
    flow.FreeStreamSpeed = 680;
    flow.BowEndY = 9;
    FlightState f;
    // Twice the size of the table. Seeding has to stop at the table's end, yet leave the count
    // itself as it was set.
    f.ParticleCount = 1000;
    FlightRandom random;
    ActivateFlight(flow, f, random);
    // The fields after the table are intact and 500 particles were drawn
    // (1000 random numbers).
    EXPECT_EQ(f.ParticleCount, 1000);
    EXPECT_EQ(f.FlightBowEndY, 9);
    FlightRandom reference;
    // Two numbers for each of the 500 table entries; a seeding loop that ran on would leave a
    // different state.
    for (int i = 0; i < 1000; ++i)
        reference.Next(1);
    EXPECT_EQ(random.state(), reference.state());
}

TEST(FlightActivation, DefaultSpeedIsFivePixelsPerTick)
{
    // The factor is the step of a particle at free-stream speed: a tick adds factor · VX / V1, so
    // 5 · 680 / 680 = 5 pixels.
    FlightState f;
    SetFlightDefaults(f);
    EXPECT_EQ(f.FlightSpeedFactor, 5.0);
}

TEST(ParticleTick, ErasesMovesAndRedrawsWithRoundingTiesToEven)
{
    // Start -> position after one free-stream tick (5 px) -> drawn pixels.
    struct Case {
        double x, y;
        std::int64_t oldX, oldY, newX, newY;
    };
    const Case cases[] = {
        {10.0, 20.0, 10, 20, 15, 20},
        {7.5, 2.5, 8, 2, 12, 2},  // 7.5 -> 8, 12.5 -> 12, 2.5 -> 2
        {8.5, 3.5, 8, 4, 14, 4},  // 8.5 -> 8, 13.5 -> 14
        {0.0, 249.0, 0, 249, 5, 249},
    };
    for (const Case& c : cases) {
        FlightState f = AttachedFlight(1.0);  // a shock too flat to turn these
        f.Particles[0] = {c.x, c.y, 680.0, 0.0};
        FlightRandom random;
        RecordingCanvas canvas;
        TickParticles(f, random, 50, canvas);
        const auto ellipses = Ellipses(canvas);
        // One white pair at the old place and one black pair at the new one.
        ASSERT_EQ(ellipses.size(), 4u) << canvas.Dump();
        ExpectDotPair(ellipses, 0, c.oldX, c.oldY, colours::White);
        ExpectDotPair(ellipses, 2, c.newX, c.newY, colours::Black);
        // The state keeps the fraction and only the drawing rounds: 7.5 becomes 12.5 although the
        // dot appears at column 12. Storing the rounded value would make the speed drift.
        EXPECT_EQ(f.Particles[0].X, c.x + 5.0);
        EXPECT_EQ(canvas.ops().front().kind, OpKind::PenWidth);
    }
}

TEST(ParticleTick, DrawsOnlyFromColumnZeroOn)
{
    // Erasing and drawing test the column separately, so a particle that enters during the tick
    // gives one pair and a visible one that stays gives two.
    struct Case {
        double x;
        std::size_t ellipses;
    };
    // -6 stays left (-1); -5 arrives exactly at 0 and is drawn; 0 is erased too.
    const Case cases[] = {{-6.0, 0}, {-5.0, 2}, {0.0, 4}};
    for (const Case& c : cases) {
        FlightState f = AttachedFlight(1.0);
        f.Particles[0] = {c.x, 100.0, 680.0, 0.0};
        FlightRandom random;
        RecordingCanvas canvas;
        TickParticles(f, random, 50, canvas);
        EXPECT_EQ(Ellipses(canvas).size(), c.ellipses) << c.x;
    }
}

TEST(ParticleTick, SliderAtZeroRedrawsInPlaceWithoutMoving)
{
    FlightState f = AttachedFlight();
    f.ParticleCount = 2;
    f.Particles[0] = {10.0, 20.0, 680.0, 0.0};
    // Left of column 0, so this particle adds no ellipses.
    f.Particles[1] = {-3.0, 20.0, 680.0, 0.0};
    FlightRandom random;
    RecordingCanvas canvas;
    for (int tick = 0; tick < 3; ++tick)
        TickParticles(f, random, 0, canvas);
    EXPECT_EQ(f.Particles[0].X, 10.0);
    EXPECT_EQ(f.Particles[1].X, -3.0);
    const auto ellipses = Ellipses(canvas);
    ASSERT_EQ(ellipses.size(), 6u) << canvas.Dump();
    // One black pair for each of the three ticks and no white one, because a dot that stays in
    // place needs no erasing.
    for (std::size_t i = 0; i < 6; i += 2)
        ExpectDotPair(ellipses, i, 10, 20, colours::Black);
    EXPECT_EQ(canvas.Count(OpKind::PenWidth), 6u);
    // No particle moved, so none respawned and no random number was used.
    EXPECT_EQ(random.state(), 0u);
}

TEST(ParticleTick, EmptyCloudDrawsNothing)
{
    FlightState f = AttachedFlight();
    f.ParticleCount = 0;
    FlightRandom random;
    RecordingCanvas canvas;
    TickParticles(f, random, 50, canvas);
    // Without particles not even a pen setting is recorded.
    EXPECT_TRUE(canvas.ops().empty());
}

TEST(AttachedShock, ParticleOnTheAxisTurnsAsSoonAsItReachesColumn197)
{
    struct Case {
        double startX, y;
        bool turned;
    };
    // The position after the move decides. At column 305 a 40-degree line starting near column 197
    // is about 90 rows high, so Y = 10 lies below it; at column 197 the line is still on the axis,
    // so Y = 100 lies above.
    const Case cases[] = {
        {191.0, 0.0, false},    // 196
        {192.0, 0.0, true},     // 197 exactly
        {196.5, 0.0, true},     // 201.5
        {192.0, 100.0, false},  // above the shock line
        {300.0, 10.0, true},    // well below it
    };
    for (const Case& c : cases) {
        FlightState f = AttachedFlight(40.0);
        f.Particles[0] = {c.startX, c.y, 680.0, 0.0};
        FlightRandom random;
        NullCanvas canvas;
        TickParticles(f, random, 50, canvas);
        const Particle& p = f.Particles[0];
        // The full free-stream step is still made on the turning tick; the new velocity acts from
        // the next tick on.
        EXPECT_EQ(p.X, c.startX + 5.0);
        // 600 and 150 are the components of point C set by the helper.
        EXPECT_EQ(p.VX, c.turned ? 600.0 : 680.0) << c.startX << ", " << c.y;
        EXPECT_EQ(p.VY, c.turned ? 150.0 : 0.0) << c.startX << ", " << c.y;
    }
}

TEST(AttachedShock, TurnedParticleRisesAlongPointCVelocityAndIsTurnedOnlyOnce)
{
    FlightState f = AttachedFlight(40.0);
    f.Particles[0] = {195.0, 0.0, 680.0, 0.0};
    FlightRandom random;
    NullCanvas canvas;
    TickParticles(f, random, 50, canvas);  // 200: turned
    f.FlightCx = 1.0;                      // a second turn would show this velocity
    TickParticles(f, random, 50, canvas);
    // The step now scales with the turned velocity: 5 · 600 / 680 = 4.41 columns and 5 · 150 / 680
    // = 1.10 rows. The comparison allows a few units in the last place, as the order of the
    // operations may differ.
    EXPECT_DOUBLE_EQ(f.Particles[0].X, 200.0 + 5.0 * 600.0 / 680.0);
    EXPECT_DOUBLE_EQ(f.Particles[0].Y, 5.0 * 150.0 / 680.0);
    EXPECT_EQ(f.Particles[0].VX, 600.0);
}

TEST(ParticleTick, RespawnsOnlyBeyondColumn600OrRow250)
{
    struct Case {
        double x, y, vy;
        bool respawned;
    };
    // A 10-degree shock is too low to turn particles at these heights.
    const Case cases[] = {
        {595.0, 200.0, 0.0, false},    // X = 600
        {595.5, 200.0, 0.0, true},     // X = 600.5
        {300.0, 245.0, 680.0, false},  // Y = 250
        {300.0, 245.5, 680.0, true},   // Y = 250.5
    };
    // Both limits are strict: a particle exactly on column 600 or row 250 stays. A VY of 680
    // raises it by 5 rows in the tick.
    for (const Case& c : cases) {
        FlightState f = AttachedFlight(10.0);
        f.Particles[0] = {c.x, c.y, 680.0, c.vy};
        FlightRandom random;
        random.Next(600);  // the next random(250) is 7
        RecordingCanvas canvas;
        TickParticles(f, random, 50, canvas);
        const Particle& p = f.Particles[0];
        const auto ellipses = Ellipses(canvas);
        if (c.respawned) {
            // A respawn puts the particle at column 0, not somewhere to the left as the seeding
            // does, and draws just one number, for the row. The free-stream velocity is restored,
            // so the shock can turn it again.
            EXPECT_EQ(p.X, 0.0);
            EXPECT_EQ(p.Y, 7.0);
            EXPECT_EQ(p.VX, 680.0);
            EXPECT_EQ(p.VY, 0.0);
            // The first pair erased the old place, so the new dot is the second one.
            ExpectDotPair(ellipses, 2, 0, 7, colours::Black);  // at once, at the left edge
        } else {
            EXPECT_EQ(p.X, c.x + 5.0);
            EXPECT_EQ(p.Y, c.y + 5.0 * c.vy / 680.0);
            EXPECT_EQ(p.VY, c.vy);
        }
    }
}

TEST(BowRules, RuleZeroRaisesTheBowEndOnceAndOnlyWhenParticlesMove)
{
    struct Case {
        int slider;
        std::int32_t expected;
    };
    // Ex equal to R puts the bow end in the nose's own column. The first moving tick raises it to
    // 31; raising it for each of the 3 particles, or again on the second tick, would give a larger
    // value.
    for (const Case& c : {Case{50, 31}, Case{0, 30}}) {
        FlightState f = DetachedFlight(30, 30, 20);
        f.ParticleCount = 3;
        FlightRandom random;
        NullCanvas canvas;
        TickParticles(f, random, c.slider, canvas);
        TickParticles(f, random, c.slider, canvas);
        EXPECT_EQ(f.FlightBowEndX, c.expected) << "slider " << c.slider;
    }
}

TEST(BowRules, ChordRuleAndApexRuleTurnTheRightParticles)
{
    // R = 30, Ex = 15, S = 500, k = 0.85, θ = 60°, β = 50°.
    const double k = 0.85;
    const double vx = 500.0 * std::cos(RadiansDouble(60.0)) * k;
    const double vyB = 500.0 * std::sin(RadiansDouble(60.0)) * k;
    enum class Rule { None, A, B };
    struct Case {
        const char* name;
        std::int32_t ey;
        double startX, y;
        Rule rule;
    };
    const Case cases[] = {
        {"below the chord, left of the apex", 26, 170.0, 5.0, Rule::A},
        {"below the chord and right of the apex: B wins", 26, 200.0, 5.0, Rule::B},
        {"above the chord, left of the apex", 26, 150.0, 20.0, Rule::None},
        {"behind the straight branch", 26, 195.0, 40.0, Rule::B},
        {"in front of the straight branch", 26, 185.0, 40.0, Rule::None},
        {"on the axis with the bow ending on it: 0/0 counts as 0", 0, 170.0, 0.0, Rule::A},
    };
    for (const Case& c : cases) {
        FlightState f = DetachedFlight(30, 15, c.ey);
        f.Particles[0] = {c.startX, c.y, 680.0, 0.0};
        FlightRandom random;
        NullCanvas canvas;
        TickParticles(f, random, 50, canvas);
        const Particle& p = f.Particles[0];
        switch (c.rule) {
            case Rule::None:
                EXPECT_EQ(p.VX, 680.0) << c.name;
                EXPECT_EQ(p.VY, 0.0) << c.name;
                break;
            case Rule::A:
                EXPECT_DOUBLE_EQ(p.VX, vx) << c.name;
                EXPECT_DOUBLE_EQ(p.VY, c.ey == 0 ? 0.0 : vyB * c.y / c.ey) << c.name;
                break;
            case Rule::B:
                EXPECT_DOUBLE_EQ(p.VX, vx) << c.name;
                EXPECT_DOUBLE_EQ(p.VY, vyB) << c.name;
                break;
        }
    }
}

TEST(BowRules, RadiusOf200FreezesTheParticlesThatMeetARule)
{
    // k = 0. The bow ends at (100, 50) from the apex; the branch at 10
    // degrees stays below row 249 up to column 600.
    FlightState f = DetachedFlight(200, 100, 50);
    f.FlightShockAngle = RadiansDouble(10.0);
    f.ParticleCount = 3;
    f.Particles[0] = {250.0, 0.0, 680.0, 0.0};    // apex rule from its first tick
    f.Particles[1] = {145.0, 10.0, 680.0, 0.0};   // chord rule
    f.Particles[2] = {400.0, 249.0, 680.0, 0.0};  // above everything
    FlightRandom random;
    NullCanvas canvas;
    TickParticles(f, random, 100, canvas);
    const Particle first0 = f.Particles[0];
    const Particle first1 = f.Particles[1];
    EXPECT_EQ(first0.X, 255.0);
    EXPECT_EQ(first1.X, 150.0);

    RecordingCanvas recording;
    for (int tick = 0; tick < 300; ++tick)
        TickParticles(f, random, 100, tick == 299 ? static_cast<Canvas&>(recording) : canvas);
    EXPECT_EQ(f.Particles[0].X, 255.0);
    EXPECT_EQ(f.Particles[0].Y, 0.0);
    EXPECT_EQ(f.Particles[1].X, 150.0);
    EXPECT_EQ(f.Particles[1].Y, 10.0);
    // They are still drawn in place; the free particle has been respawned.
    const auto ellipses = Ellipses(recording);
    ExpectDotPair(ellipses, 2, 255, 0, colours::Black);
    ExpectDotPair(ellipses, 6, 150, 10, colours::Black);
    EXPECT_NE(random.state(), 0u);  // only a respawn draws a number here
}

TEST(FlightTicks, ExtremeSnapshotsRunAThousandTicksWithoutThrowing)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kSmall = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* name;
        double v1, cx, cy, theta, beta;
        bool detached;
        std::int32_t r, ex, ey;
        std::int32_t count;
    };
    const Case cases[] = {
        {"V1 = 0", 0.0, 600, 150, RadiansDouble(20), RadiansDouble(40), false, 0, 0, 0, 100},
        {"V1 < 0", -680.0, 600, 150, RadiansDouble(20), RadiansDouble(40), false, 0, 0, 0, 100},
        {"beta = 0", 680.0, 600, 150, RadiansDouble(20), 0.0, false, 0, 0, 0, 100},
        {"beta = 90", 680.0, 600, 150, RadiansDouble(20), kPiDouble / 2, false, 0, 0, 0, 100},
        {"theta = 90", 680.0, 600, 150, kPiDouble / 2, RadiansDouble(40), false, 0, 0, 0, 100},
        {"theta = 90 detached", 680.0, 300, 400, kPiDouble / 2, RadiansDouble(60), true, 200, 100, 173, 100},
        {"huge angles", 680.0, 1e300, 1e300, 1e300, -1e300, false, 0, 0, 0, 500},
        {"huge detached", 680.0, 1e300, -1e300, 1e300, -1e300, true, kBig, kBig, kSmall, 500},
        {"NaN angles", 680.0, kNaN, kNaN, kNaN, kNaN, false, 0, 0, 0, 100},
        {"NaN detached", kNaN, kNaN, 0, kNaN, kNaN, true, 0, 0, 0, 100},
        {"infinite detached", kInf, kInf, kInf, kInf, kInf, true, kSmall, kSmall, kBig, 100},
        {"bow end on the axis", 680.0, 300, 400, RadiansDouble(60), RadiansDouble(50), true, 30, 30, 0, 100},
        {"wedge steeper than 90", 680.0, 300, 400, RadiansDouble(120), RadiansDouble(80), true, 300, 280, 40, 100},
        {"count beyond the table", 680.0, 600, 150, RadiansDouble(20), RadiansDouble(40), false, 0, 0, 0, 5000},
        {"negative count", 680.0, 600, 150, RadiansDouble(20), RadiansDouble(40), false, 0, 0, 0, -5},
    };
    for (const Case& c : cases) {
        FlowSolution flow;
        flow.FreeStreamSpeed = 680;
        FlightState f;
        SetFlightDefaults(f);
        f.ParticleCount = c.count;
        FlightRandom random;
        ActivateFlight(flow, f, random);
        f.FlightV1 = c.v1;
        f.FlightCx = c.cx;
        f.FlightCy = c.cy;
        f.FlightWedgeAngle = c.theta;
        f.FlightShockAngle = c.beta;
        f.FlightDetached = c.detached;
        f.FlightBowRadius = c.r;
        f.FlightBowEndX = c.ex;
        f.FlightBowEndY = c.ey;
        f.PointerAngle = c.theta;
        f.PointerInField = true;
        FlightCheckBoxes boxes{true, true, true};
        NullCanvas canvas;
        EXPECT_NO_THROW({
            for (int tick = 0; tick < 1000; ++tick) {
                TickParticles(f, random, 100, canvas);
                TickFlightScene(f, boxes, canvas);
            }
        }) << c.name;
        EXPECT_EQ(f.ParticleCount, c.count) << c.name;
    }
}

TEST(FlightTicks, ZeroFreeStreamSpeedLeavesEveryParticleUndrawn)
{
    FlightState f = AttachedFlight();
    // The step becomes 5 · 0 / 0, which is NaN. Comparisons with NaN are false, so after the first
    // move the particle is neither drawn, erased nor respawned.
    f.FlightV1 = 0.0;
    f.ParticleCount = 1;
    f.Particles[0] = {10.0, 20.0, 0.0, 0.0};
    FlightRandom random;
    RecordingCanvas canvas;
    TickParticles(f, random, 50, canvas);
    TickParticles(f, random, 50, canvas);
    // Only the erase of the first tick, at the starting place.
    ASSERT_EQ(Ellipses(canvas).size(), 2u) << canvas.Dump();
    EXPECT_EQ(Ellipses(canvas)[0].pen.color, colours::White);
    // Still NaN after two ticks: the test for leaving the picture does not catch it.
    EXPECT_TRUE(std::isnan(f.Particles[0].X));
}

}  // namespace
}  // namespace lambrika
