// Sets of variants of the problems beyond the wedge: their drawing, their
// codes and the checking of an answer.
#include "core/typed_set.h"

#include "core/conical_flow.h"
#include "core/constants.h"
#include "core/diamond_airfoil.h"
#include "core/shock_reflection.h"
#include "core/problem_kinds.h"
#include "core/set_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace lambrika {
namespace {

// The tests below start from the default airfoil set with its count and seed replaced, then
// overwrite Given, a list of whole-number ranges in the order M1 in tenths, ε and α in degrees. So
// {12, 12} fixes M1 at 1.2, and {-20, 20} lets α run through negative angles. The expectations
// recompute answers with the solvers directly, so the drawing, the codes and the stored answers
// are checked against something outside the set's own code.
TypedSetDefinition AirfoilSet(std::int32_t count, std::int32_t seed)
{
    TypedSetDefinition d = DefaultTypedSet(ProblemType::Airfoil);
    d.Count = count;
    d.Seed = seed;
    return d;
}

TEST(TypedSet, DrawsDistinctAnswerableVariantsInTheRangesTheSameEveryTime)
{
    const TypedSetDefinition d = AirfoilSet(40, 7);
    const std::vector<TypedVariant> variants = DrawTypedVariants(d);
    ASSERT_EQ(variants.size(), 40u);
    // The whole triple is the key: two variants may share M1 or ε, but not M1, ε and α together.
    std::set<std::vector<std::int32_t>> seen;
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const TypedVariant& v = variants[k];
        EXPECT_EQ(v.Number, static_cast<std::int32_t>(k) + 1);
        ASSERT_EQ(v.Given.size(), 3u);
        for (std::size_t q = 0; q < 3; ++q) {
            EXPECT_GE(v.Given[q], d.Given[q].From);
            EXPECT_LE(v.Given[q], d.Given[q].To);
        }
        // insert reports false in second when the triple was already there.
        EXPECT_TRUE(seen.insert(v.Given).second) << "variant " << v.Number << " twice";
    }
    EXPECT_EQ(DrawTypedVariants(d), variants);
    EXPECT_NE(DrawTypedVariants(AirfoilSet(40, 8)), variants);
    // The generator is the wedge's, in integer arithmetic: these are the
    // variants on every machine.
    EXPECT_EQ(variants[0].Given, (std::vector<std::int32_t>{20, 6, 2}));
    EXPECT_EQ(variants[1].Given, (std::vector<std::int32_t>{19, 10, 3}));
}

TEST(TypedSet, KeepsOnlyVariantsWithEveryAnswerAndSaysWhenTooFewHaveThem)
{
    // At M1 = 1.2 a wedge of 9 degrees or more turns the stream past theta
    // max (3.9 degrees); most diamonds of this range have a detached shock.
    TypedSetDefinition d = AirfoilSet(3, 1);
    // One Mach number, twelve values of ε and one α make just twelve combinations, so the number
    // of answerable variants is below twelve as soon as one diamond has no solution.
    d.Given = {{12, 12}, {1, 12}, {0, 0}};
    for (const TypedVariant& v : DrawTypedVariants(d)) {
        const AirfoilAnswer a = SolveDiamondAirfoil({{1, 1.2L, 1.4L}, static_cast<long double>(v.Given[1]), 0});
        EXPECT_TRUE(a.Airfoil.has_value()) << "ε = " << v.Given[1];
    }
    // The count now equals the number of combinations, so the draw would need every one of them to
    // be answerable. It has to end with an error instead of searching on for a twelfth.
    d.Count = 12;
    try {
        DrawTypedVariants(d);
        FAIL() << "twelve variants drawn from fewer answerable ones";
    } catch (const VariantSetError& e) {
        const std::string message = e.what();
        // The match stops right before the number of variants found, so the test does not fix that
        // number. It does fix the way ranges are written: tenths become a decimal comma, 12 giving
        // 1,2.
        EXPECT_NE(message.find("При M₁ 1,2…1,2, ε 1…12°, α 0…0°, γ = 1,4 различных вариантов, у которых есть все "
                               "ответы, только "),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("а нужно 12"), std::string::npos) << message;
    }
}

TEST(TypedSet, RefusesADefinitionOutOfItsBoundsNamingWhatToChange)
{
    // The edit is a plain function pointer, so the lambdas below must capture nothing.
    struct Case {
        const char* name;
        void (*edit)(TypedSetDefinition&);
        const char* says;
    };
    const Case cases[] = {
        {"no variants", [](TypedSetDefinition& d) { d.Count = 0; }, "Число вариантов 0 не годится"},
        {"seed", [](TypedSetDefinition& d) { d.Seed = -1; }, "Зерно -1 не годится"},
        {"mach below",
         [](TypedSetDefinition& d) {
             d.Given[0] = {10, 20};
         },
         "Диапазон M₁ 1…2 не годится"},
        {"from above to",
         [](TypedSetDefinition& d) {
             // Both ends are angles that the round-trip test below uses within its range of -20 to
             // 20, so what is refused here is their order.
             d.Given[2] = {5, -5};
         },
         "Диапазон α 5…−5° не годится"},
        {"gamma", [](TypedSetDefinition& d) { d.GammaTenths = 10; }, "γ = 1 не годится"},
    };
    for (const Case& c : cases) {
        // A fresh valid definition for each case keeps an earlier edit from causing the refusal.
        // ADD_FAILURE does not leave the test, so the remaining cases still run.
        TypedSetDefinition d = AirfoilSet(5, 1);
        c.edit(d);
        try {
            CheckTypedSet(d);
            ADD_FAILURE() << c.name << ": taken";
        } catch (const VariantSetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(TypedSet, EveryDefinitionComesBackFromItsCodeAndAWedgeCodeStaysAWedge)
{
    // Wide and narrow stand at opposite ends: large numbers and a negative lower bound in one, a
    // single variant with seed 0 and ranges of one value in the other. The reflection and the cone
    // give two quantities instead of three, so the decoder has to take the length of the list from
    // the kind.
    TypedSetDefinition wide = AirfoilSet(500, 999999);
    wide.Given = {{11, 100}, {1, 30}, {-20, 20}};
    wide.GammaTenths = 100;
    TypedSetDefinition narrow = AirfoilSet(1, 0);
    narrow.Given = {{20, 20}, {5, 5}, {-3, -3}};
    TypedSetDefinition reflection = DefaultTypedSet(ProblemType::Reflection);
    reflection.Given = {{11, 100}, {45, 45}};
    TypedSetDefinition cone = DefaultTypedSet(ProblemType::Cone);
    cone.Count = 77;
    for (const TypedSetDefinition& d : {AirfoilSet(30, 2026), wide, narrow, reflection, cone}) {
        const std::string code = EncodeTypedSetCode(d);
        const AnySetDefinition back = DecodeAnySetCode(code);
        EXPECT_EQ(back.Type, d.Type) << code;
        EXPECT_EQ(back.Typed, d) << code;
        // A wedge's reader names what the code is.
        try {
            // The wedge's own decoder must not take such a code for a damaged one: its message has
            // to name the kind of problem the code belongs to.
            DecodeSetCode(code);
            ADD_FAILURE() << code << " read as a wedge's set";
        } catch (const VariantSetError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("это код набора задачи «") + KindOf(d.Type).Name + "»"),
                      std::string::npos)
                << e.what();
        }
    }
    // The other direction: a code written by the wedge's encoder goes through the common decoder,
    // which reports the type and fills the Wedge member.
    const SetDefinition wedge;
    const AnySetDefinition back = DecodeAnySetCode(EncodeSetCode(wedge));
    EXPECT_EQ(back.Type, ProblemType::Wedge);
    EXPECT_EQ(back.Wedge, wedge);
    // Every changed character is caught by the check character.
    std::string code = EncodeTypedSetCode(AirfoilSet(30, 5));
    // Whatever stands at this place, the replacement differs from it: a 7 becomes 8 and anything
    // else becomes 7.
    code[2] = code[2] == '7' ? '8' : '7';
    EXPECT_THROW(DecodeAnySetCode(code), VariantSetError);
}

TEST(TypedSet, TheAirfoilsAnswersAreTheTheorysForTheVariant)
{
    TypedSetDefinition d = AirfoilSet(1, 0);
    // With one value in each range there is one possible variant, M1 = 2.5, ε = 6 and α = 2,
    // whatever the seed.
    d.Given = {{25, 25}, {6, 6}, {2, 2}};
    const std::vector<TypedAnswer> answers = SolveTypedVariants(d, DrawTypedVariants(d));
    ASSERT_EQ(answers.size(), 1u);
    // The comparisons below are exact, so the solver must be given the same bits as the set uses.
    // Where long double is wider than double, 1.4 widened from double is not 1.4L, and the last
    // digits of the answers would differ.
    const DiamondAirfoil a = *SolveDiamondAirfoil({{1, 2.5L, static_cast<long double>(1.4)}, 6, 2}).Airfoil;
    const AskedValues& v = answers[0].Values;
    // This must hold before the indices up to 13 are read. The values lie in the order of the
    // kind's list of questions, with a choice stored as its number.
    ASSERT_EQ(v.size(), KindOf(ProblemType::Airfoil).Asked.size());
    EXPECT_EQ(v[0], 0) << "a shock on the upper front face";
    EXPECT_EQ(v[1], a.UpperFront.PressureRatio);
    EXPECT_EQ(v[2], 1) << "a fan at the upper shoulder";
    EXPECT_EQ(v[7], a.LowerRear.PressureRatio);
    EXPECT_EQ(v[8], a.ShockExpansion.Lift);
    EXPECT_EQ(v[11], a.ShockExpansion.Lift / a.ShockExpansion.Drag);
    EXPECT_EQ(v[13], a.Linear.Drag);
}

// Each kind's variants are drawn only where its every answer exists, and
// its answers are its solver's.
TEST(TypedSet, TheReflectionsAndTheConesVariantsHaveEveryAnswerOfTheirSolver)
{
    TypedSetDefinition reflection = DefaultTypedSet(ProblemType::Reflection);
    reflection.Count = 40;
    reflection.Given = {{20, 40}, {5, 25}};  // theta D at M1 = 3 is 21.46 degrees: some are Mach reflections
    for (const TypedAnswer& a : SolveTypedVariants(reflection, DrawTypedVariants(reflection))) {
        // Given holds tenths: 30 means M1 = 3.
        const long double mach = a.Problem.Given[0] / 10.0L;
        const ReflectionAnswer r =
            SolveWallReflection({{1, mach, static_cast<long double>(1.4)}, 1.0L * a.Problem.Given[1]});
        // Asserted, not expected, because the lines below dereference both optionals. A Mach
        // reflection has no regular solution, so a variant of that sort in the set would stop the
        // test here.
        ASSERT_TRUE(r.Reflection && r.Reflection->Regular) << "θ = " << a.Problem.Given[1];
        const ReflectionCriteria& c = r.Reflection->Criteria;
        // The variant's angle is in whole degrees and the criteria are in radians.
        EXPECT_LE(Radians(a.Problem.Given[1]), c.DetachmentWedgeAngle);
        ASSERT_TRUE(c.VonNeumannWedgeAngle.has_value());
        EXPECT_EQ(a.Values[2], Degrees(r.Reflection->Regular->AngleToWall));
        EXPECT_EQ(a.Values[4], r.Reflection->Regular->Behind.PressureRatio);
        // Choice 0 is an angle up to and including von Neumann's, choice 1 an angle between it and
        // detachment, where the regular reflection is still possible.
        EXPECT_EQ(a.Values[7], Radians(a.Problem.Given[1]) <= *c.VonNeumannWedgeAngle ? 0 : 1) << "the regime";
    }
    TypedSetDefinition cone = DefaultTypedSet(ProblemType::Cone);
    cone.Count = 20;
    cone.Given = {{15, 20}, {10, 35}};  // many of these cones and wedges detach their shocks
    for (const TypedAnswer& a : SolveTypedVariants(cone, DrawTypedVariants(cone))) {
        const ConeAnswer c =
            SolveCone({{1, a.Problem.Given[0] / 10.0L, static_cast<long double>(1.4)}, 1.0L * a.Problem.Given[1]});
        // Both the cone's shock and the wedge's must be attached, since the questions ask for the
        // angles of both. A plane wedge loses its attached shock at a smaller angle than a cone
        // does: at M1 = 1.5 it holds to about 12 degrees, well inside this range.
        ASSERT_TRUE(c.Cone && !c.Cone->Detached && c.Cone->Wedge) << "θк = " << a.Problem.Given[1];
        EXPECT_EQ(a.Values[0], Degrees(c.Cone->Shock->ShockAngle));
        EXPECT_EQ(a.Values[2], c.Cone->Surface->PressureRatio);
        EXPECT_EQ(a.Values[3], Degrees(c.Cone->Wedge->ShockAngle));
    }
}

TEST(TypedSet, ChecksAnglesAbsolutelyRatiosRelativelyAndChoicesExactly)
{
    // The airfoil asks a choice first and a ratio second.
    const AskedValues right = {0, 2.0L};
    // An empty optional is a question left unanswered.
    struct Case {
        std::optional<long double> choice, ratio;
        bool choiceRight, ratioRight;
    };
    const Case cases[] = {
        {0, 2.05L, true, true},    // 2.5 % off, within 3 %
        {1, 2.07L, false, false},  // 3.5 % off
        {0, 1.95L, true, true},
        {std::nullopt, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // The last argument is the tolerance of ratios in percent: 2.05 against 2 is off by 0.05 /
        // 2 = 2.5 %. A choice gets no tolerance, so 1 in place of 0 is wrong even though it is off
        // by just one.
        const TypedCheck check = CheckTypedAnswers(ProblemType::Airfoil, right, {c.choice, c.ratio}, 1, 3);
        // Given and Right are separate, so a blank can be told from a wrong answer: it is neither
        // given nor right.
        EXPECT_EQ(check.Given[0], c.choice.has_value());
        EXPECT_EQ(check.Right[0], c.choiceRight);
        // A blank is printed as -1.
        EXPECT_EQ(check.Right[1], c.ratioRight) << static_cast<double>(c.ratio.value_or(-1));
    }
}

}  // namespace
}  // namespace lambrika
