// The solvers' reasons for giving no answer, each with the sentence that
// says it: the core decides the reason, the report words it, and a case
// checks both so that a reason worded for another stays caught.
#include "report/reason_texts.h"

#include <gtest/gtest.h>

namespace lambrika {
namespace {

// Each row goes through the solver and then through the wording, so a row fails if either the
// reason or the sentence changes. The limits themselves are rows: M = 1 and γ = 1 are refused, not
// only values below them. The closing check at M just above 1 with no turn shows that the refusal
// stops there.
TEST(ExactShock, NoAnswerWhereTheTheoryHasNone)
{
    // The columns run a, v1, chi, gamma, while the problem takes gamma together with the stream,
    // before the angle. The order is changed where the problem is built, so a new row must follow
    // the columns.
    const struct {
        double a, v1, chi, gamma;
        NoShockReason reason;
        const char* text;
    } cases[] = {
        {0, 680, 20, 1.4, NoShockReason::SoundSpeedNotPositive,
         "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, точного решения нет"},
        {-340, 680, 20, 1.4, NoShockReason::SoundSpeedNotPositive,
         "Скорость звука a = -340 м/с не больше нуля: число Маха не имеет смысла, точного решения нет"},
        {340, 680, 20, 1.0, NoShockReason::GammaNotAboveOne,
         "Отношение теплоёмкостей γ = 1 не больше 1: совершенного газа с таким γ нет, точного решения нет"},
        {340, 680, 20, 0.5, NoShockReason::GammaNotAboveOne,
         "Отношение теплоёмкостей γ = 0,5 не больше 1: совершенного газа с таким γ нет, точного решения нет"},
        {340, 340, 20, 1.4, NoShockReason::NotSupersonic,
         "Поток не сверхзвуковой: M = 1 не больше 1, косой скачок не образуется"},
        {340, 300, 20, 1.4, NoShockReason::NotSupersonic,
         "Поток не сверхзвуковой: M = 0,882 не больше 1, косой скачок не образуется"},
        {340, -680, 20, 1.4, NoShockReason::NotSupersonic,
         "Поток не сверхзвуковой: M = -2 не больше 1, косой скачок не образуется"},
        {340, 680, -5, 1.4, NoShockReason::NegativeWedgeAngle, "Угол клина χ = -5° меньше нуля: скачка нет"},
        // Several faults at once: the first of a, gamma, M, chi is named.
        {0, 300, -5, 1.0, NoShockReason::SoundSpeedNotPositive,
         "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, точного решения нет"},
        {340, 300, -5, 1.0, NoShockReason::GammaNotAboveOne,
         "Отношение теплоёмкостей γ = 1 не больше 1: совершенного газа с таким γ нет, точного решения нет"},
        {340, 300, -5, 1.4, NoShockReason::NotSupersonic,
         "Поток не сверхзвуковой: M = 0,882 не больше 1, косой скачок не образуется"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ExactAnswer answer = SolveExactShock({{c.a, c.v1, c.gamma}, c.chi});
        EXPECT_FALSE(answer.Shock);
        // An ASSERT, since the next lines read the optional and must not be reached when it is
        // empty.
        ASSERT_TRUE(answer.Reason);
        EXPECT_EQ(*answer.Reason, c.reason);
        // The wording gets the same problem as the solver because its numbers come from there: 300
        // / 340 is shown as 0,882. The last argument is the decimal mark.
        EXPECT_EQ(NoShockText(*answer.Reason, {{c.a, c.v1, c.gamma}, c.chi}, ","), c.text);
    }
    // Just supersonic has an answer.
    EXPECT_TRUE(SolveExactShock({{340, 341, 1.4}, 0}).Shock);
}

// The rows cover the stream's faults, the half-angle's range and two failures of the flow itself.
// The flow turns by ε + α at the lower front face and by ε − α at the upper one, and the sentence
// must name the face that fails. At zero incidence both turn alike and are named together.
TEST(DiamondAirfoil, NoAnswerWhereTheTheoryHasNone)
{
    // With the limit of 22.974° at M = 2, ε = 20 and α = 5.1 turn the lower face by 25.1° and the
    // upper by 14.9°, so the lower one fails; α = −5 gives 15° and 25° and the upper one fails.
    // With 11.4 and 11.4 the lower turn is 22.8°, still below the limit, and the shock holds but
    // leaves M = 0.985 behind it.
    const struct {
        double a, v1, epsilon, alpha, gamma;
        NoAirfoilReason reason;
        const char* text;
    } cases[] = {
        {0, 680, 5, 2, 1.4, NoAirfoilReason::SoundSpeedNotPositive,
         "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, обтекание ромба не рассчитывается"},
        {340, 680, 5, 2, 1.0, NoAirfoilReason::GammaNotAboveOne,
         "Отношение теплоёмкостей γ = 1 не больше 1: совершенного газа с таким γ нет, обтекание ромба не "
         "рассчитывается"},
        {340, 340, 5, 2, 1.4, NoAirfoilReason::NotSupersonic,
         "Поток не сверхзвуковой: M = 1 не больше 1, теория скачков и волн разрежения неприменима"},
        {340, 300, 5, 2, 1.4, NoAirfoilReason::NotSupersonic,
         "Поток не сверхзвуковой: M = 0,882 не больше 1, теория скачков и волн разрежения неприменима"},
        {340, 680, -0.5, 2, 1.4, NoAirfoilReason::HalfAngleOutOfRange,
         "Полуугол ромба ε = -0,5° вне промежутка от 0° до 90°: такого профиля нет"},
        {340, 680, 90, 2, 1.4, NoAirfoilReason::HalfAngleOutOfRange,
         "Полуугол ромба ε = 90° вне промежутка от 0° до 90°: такого профиля нет"},
        {340, 680, 20, 5.1, 1.4, NoAirfoilReason::ShockDetached,
         "Поворот потока на нижней передней грани ε + α = 25,1° больше предельного θmax = 22,974° при M = 2: скачок "
         "отходит от носка, теория скачков и волн разрежения неприменима"},
        {340, 680, 20, -5, 1.4, NoAirfoilReason::ShockDetached,
         "Поворот потока на верхней передней грани ε − α = 25° больше предельного θmax = 22,974° при M = 2: скачок "
         "отходит от носка, теория скачков и волн разрежения неприменима"},
        {340, 680, 24, 0, 1.4, NoAirfoilReason::ShockDetached,
         "Поворот потока на передних гранях ε = 24° больше предельного θmax = 22,974° при M = 2: скачок отходит от "
         "носка, теория скачков и волн разрежения неприменима"},
        {340, 680, 11.4, 11.4, 1.4, NoAirfoilReason::SubsonicBehindShock,
         "За скачком на нижней передней грани поток дозвуковой (M = 0,985): у плеча нет волны разрежения Прандтля — "
         "Майера, теория скачков и волн разрежения неприменима"},
        // Several faults at once: the stream's come first, then the body's.
        {0, 300, 90, 2, 1.0, NoAirfoilReason::SoundSpeedNotPositive,
         "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, обтекание ромба не рассчитывается"},
        {340, 300, 90, 2, 1.0, NoAirfoilReason::GammaNotAboveOne,
         "Отношение теплоёмкостей γ = 1 не больше 1: совершенного газа с таким γ нет, обтекание ромба не "
         "рассчитывается"},
        {340, 300, 90, 2, 1.4, NoAirfoilReason::NotSupersonic,
         "Поток не сверхзвуковой: M = 0,882 не больше 1, теория скачков и волн разрежения неприменима"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const AirfoilAnswer answer = SolveDiamondAirfoil({{c.a, c.v1, c.gamma}, c.epsilon, c.alpha});
        // No row here returns a flow along with its reason, a detached shock included; the cone's
        // solver differs in this.
        EXPECT_FALSE(answer.Airfoil);
        ASSERT_TRUE(answer.Reason);
        EXPECT_EQ(*answer.Reason, c.reason);
        // The angles are passed on as well as the stream, for the sentence quotes the turn built
        // from them, such as 25,1° for 20 and 5.1.
        EXPECT_EQ(NoAirfoilText(*answer.Reason, {{c.a, c.v1, c.gamma}, c.epsilon, c.alpha}, ","), c.text);
    }
    // Just supersonic, a fan on both front faces: an answer.
    EXPECT_TRUE(SolveDiamondAirfoil({{340, 340.001, 1.4}, 0, 0}).Airfoil);
}

// A detached shock is the one reason here that comes with a flow, and the sentence draws its
// limits from that flow. Its ending depends on the cone: 45° names the Mach number above which the
// shock attaches, 70° says that no Mach number will do. Called without the flow, the wording falls
// back to a sentence with no limits.
TEST(Cone, NoAnswerAndTheDetachedShockSaid)
{
    // The half-angle's range is open at 90°, so that row is refused as out of range and not as
    // detached. Both detached rows share M = 2 and so the same limit of 40,688°; they differ only
    // in what follows it.
    const struct {
        double a, v1, thetaC, gamma;
        NoConeReason reason;
        const char* text;
    } cases[] = {
        {0, 680, 10, 1.4, NoConeReason::SoundSpeedNotPositive,
         "Скорость звука a = 0 м/с не больше нуля: число Маха не имеет смысла, обтекание конуса не рассчитывается"},
        {340, 680, 10, 0.5, NoConeReason::GammaNotAboveOne,
         "Отношение теплоёмкостей γ = 0,5 не больше 1: совершенного газа с таким γ нет, обтекание конуса не "
         "рассчитывается"},
        {340, 340, 10, 1.4, NoConeReason::NotSupersonic,
         "Поток не сверхзвуковой: M = 1 не больше 1, конический скачок не образуется"},
        {340, 680, -0.5, 1.4, NoConeReason::ConeAngleOutOfRange,
         "Полуугол конуса θк = -0,5° вне промежутка от 0° до 90°: такого конуса нет"},
        {340, 680, 90, 1.4, NoConeReason::ConeAngleOutOfRange,
         "Полуугол конуса θк = 90° вне промежутка от 0° до 90°: такого конуса нет"},
        // theta c max(M = 2) = 40.688 degrees (Anderson); at M = 2.372 the
        // cone of 45 degrees is the largest attached.
        {340, 680, 45, 1.4, NoConeReason::ShockDetached,
         "Полуугол конуса θк = 45° больше предельного θк,max = 40,688° при M = 2: скачок отходит от вершины "
         "конуса; присоединённый скачок у этого конуса — при M больше 2,372"},
        // Beyond the largest cone of an infinite Mach number, about 57.7
        // degrees for gamma = 1.4, no stream holds the shock.
        {340, 680, 70, 1.4, NoConeReason::ShockDetached,
         "Полуугол конуса θк = 70° больше предельного θк,max = 40,688° при M = 2: скачок отходит от вершины "
         "конуса; присоединённого скачка у этого конуса нет ни при каком M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Built once, so that the solver and the sentence can't be given different numbers.
        const ConeProblem problem{{c.a, c.v1, c.gamma}, c.thetaC};
        const ConeAnswer answer = SolveCone(problem);
        ASSERT_TRUE(answer.Reason);
        EXPECT_EQ(*answer.Reason, c.reason);
        // Checks both directions: the flow must be there for a detached shock and absent for each
        // other reason. A caller therefore can't take a filled Cone as a sign that the shock is
        // attached; it has to look at Reason.
        EXPECT_EQ(answer.Cone.has_value(), c.reason == NoConeReason::ShockDetached);
        // The flow is handed over even when empty, as the other reasons are worded from the
        // problem alone.
        EXPECT_EQ(NoConeText(*answer.Reason, problem, ",", answer.Cone), c.text);
    }
    // Without the flow the detached sentence names no limits.
    EXPECT_EQ(NoConeText(NoConeReason::ShockDetached, {{340, 680, 1.4}, 45}, "."),
              "Полуугол конуса θк = 45° слишком велик при M = 2: скачок отходит от вершины конуса");
    // 40.6° lies just under the limit of 40.688° for M = 2, so this pins the attached side of the
    // border that the 45° row crosses.
    EXPECT_FALSE(SolveCone({{340, 680, 1.4}, 40.6}).Reason);
}

}  // namespace
}  // namespace lambrika
