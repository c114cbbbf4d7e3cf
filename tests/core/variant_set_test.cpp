// The set of variants: the generator, the draw and the refusals.
#include "core/variant_set.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lambrika {
namespace {

// A construction check that accepts every pair. With it the tests see the draw alone: the bounds,
// the exact theory's test for an attached shock, the distinctness and the seed. The tests of the
// check itself pass their own predicates, and a refusal of any sort arrives as a VariantSetError
// whose text is searched for the words that matter.
bool Always(std::int32_t, std::int32_t) { return true; }

TEST(SplitMix64, GivesTheReferenceSequenceForSeedZero)
{
    // The published outputs of SplitMix64 from state 0: the set a code names
    // must not change with the compiler or the library.
    SplitMix64 g(0);
    // Three calls in a row check how the state advances as well as how it is mixed, so their order
    // matters.
    EXPECT_EQ(g.Next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(g.Next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(g.Next(), 0x06C45D188009454Fu);
}

TEST(SplitMix64, BelowStaysInRangeAndReachesEveryValue)
{
    SplitMix64 g(7);
    // A bound of 1 leaves 0 as the sole value. For 1000 the 20000 draws give about 20 hits per
    // value, so a gap would point to the generator and not to chance. The seed is fixed, so the
    // outcome does not vary between runs.
    for (std::uint64_t bound : {1u, 2u, 3u, 7u, 1000u}) {
        std::set<std::uint64_t> seen;
        for (int k = 0; k < 20000; ++k) {
            const std::uint64_t v = g.Below(bound);
            ASSERT_LT(v, bound);
            seen.insert(v);
        }
        // Values below the bound, and as many different ones as the bound, mean that none is
        // missing.
        EXPECT_EQ(seen.size(), bound);
    }
    // Nearly all outputs are rejected for this bound; the draw still ends.
    const std::uint64_t huge = (std::uint64_t{1} << 63) + 1;
    EXPECT_LT(g.Below(huge), huge);
}

TEST(DrawVariants, GivesDistinctAttachedVariantsInTheRanges)
{
    SetDefinition d;
    d.Count = 200;
    d.Seed = 12345;
    const std::vector<Variant> variants = DrawVariants(d, Always);
    ASSERT_EQ(variants.size(), 200u);
    std::set<std::pair<int, int>> pairs;
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const Variant& v = variants[k];
        EXPECT_EQ(v.Number, static_cast<int>(k) + 1);
        EXPECT_GE(v.AngleDegrees, 5);
        EXPECT_LE(v.AngleDegrees, 25);
        EXPECT_GE(v.Speed, 450);
        EXPECT_LE(v.Speed, 1500);
        // The check passed in accepts everything, so it is the draw itself that must leave out
        // pairs whose shock is detached in the exact theory.
        EXPECT_TRUE(ExactlyAttached(d, v.AngleDegrees, v.Speed)) << v.AngleDegrees << " " << v.Speed;
        pairs.insert({v.AngleDegrees, v.Speed});
    }
    EXPECT_EQ(pairs.size(), 200u);
    // Spread over the ranges, not bunched at one end.
    std::set<int> angles;
    for (const Variant& v : variants)
        angles.insert(v.AngleDegrees);
    // The range 5 to 25 holds 21 angles. A few may be absent, as the steep ones have an attached
    // shock only at the higher speeds.
    EXPECT_GE(angles.size(), 18u);
}

TEST(DrawVariants, TheSameDefinitionGivesTheSameSetAndTheSeedChangesIt)
{
    SetDefinition d;
    d.Seed = 2026;
    const std::vector<Variant> first = DrawVariants(d, Always);
    const std::vector<Variant> again = DrawVariants(d, Always);
    // Equal sizes are needed before both lists are read by one index.
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(first[k].AngleDegrees, again[k].AngleDegrees);
        EXPECT_EQ(first[k].Speed, again[k].Speed);
    }
    d.Seed = 2027;
    const std::vector<Variant> other = DrawVariants(d, Always);
    int same = 0;
    for (std::size_t k = 0; k < first.size(); ++k)
        same += first[k].AngleDegrees == other[k].AngleDegrees && first[k].Speed == other[k].Speed;
    // Another seed may still put the same pair at the same place by chance. The ranges hold 21 *
    // 1051 = 22071 pairs before the detached ones are left out, so more than two such coincidences
    // would mean that the seed has little effect.
    EXPECT_LT(same, 3);
}

TEST(DrawVariants, CountsTheAttachedPairsAsAWalkOverEveryPairDoes)
{
    SetDefinition d;
    // The rectangle of 21 * 501 = 10521 pairs crosses the detachment limit, with subsonic speeds
    // at its lower edge, so the count has to follow the limit and not just multiply the ranges.
    d.AngleDegrees = {20, 40};
    d.Speed = {300, 800};
    d.GammaTenths = 13;
    std::int64_t walked = 0;
    for (int chi = 20; chi <= 40; ++chi)
        for (int v = 300; v <= 800; ++v)
            walked += ExactlyAttached(d, chi, v);
    // Without this the comparison would also pass if both counts were zero.
    EXPECT_GT(walked, 0);
    EXPECT_EQ(CountAttachedPairs(d), walked);
}

TEST(DrawVariants, TakesEveryPairWhenTheRangesHoldExactlyN)
{
    SetDefinition d;
    d.AngleDegrees = {5, 5};
    // One angle and eleven speeds make eleven pairs, as many as are asked for. The draw has to
    // reach the last free pair without repeating one.
    d.Speed = {1000, 1010};
    d.Count = 11;
    std::set<int> speeds;
    for (const Variant& v : DrawVariants(d, Always))
        speeds.insert(v.Speed);
    // Eleven different whole numbers with least 1000 and greatest 1010 leave no gap between them.
    EXPECT_EQ(speeds.size(), 11u);
    EXPECT_EQ(*speeds.begin(), 1000);
    EXPECT_EQ(*speeds.rbegin(), 1010);
}

TEST(DrawVariants, KeepsOnlyWhatTheConstructionAccepts)
{
    SetDefinition d;
    d.Count = 100;
    // About half of the pairs fail this check, so the draw must replace a rejected pair by another
    // and still deliver its hundred.
    const auto evenSpeeds = [](std::int32_t, std::int32_t speed) { return speed % 2 == 0; };
    for (const Variant& v : DrawVariants(d, evenSpeeds))
        EXPECT_EQ(v.Speed % 2, 0);
}

struct Refusal {
    const char* name;
    SetDefinition definition;
    const char* names;  // what the message must name
};

// Starts from the default definition, so a case differs from it in just the fields its lambda
// sets, and the refusal can be put down to them.
SetDefinition With(void (*change)(SetDefinition&))
{
    SetDefinition d;
    change(d);
    return d;
}

TEST(DrawVariants, RefusesWhatGivesNoSetNamingWhatToChange)
{
    // The first cases step just outside the bounds: 0 and 501 variants, seeds -1 and 1000000. The
    // γ cases also check how tenths are written: -5 must give −0,5, though -5 / 10 in whole
    // numbers is 0 and loses the sign.
    const Refusal cases[] = {
        {"no variants", With([](SetDefinition& d) { d.Count = 0; }), "Число вариантов 0"},
        {"too many variants", With([](SetDefinition& d) { d.Count = 501; }), "до 500"},
        {"negative seed", With([](SetDefinition& d) { d.Seed = -1; }), "Зерно"},
        {"seed too large", With([](SetDefinition& d) { d.Seed = 1000000; }), "до 999999"},
        {"angle zero", With([](SetDefinition& d) {
             d.AngleDegrees = {0, 10};
         }),
         "угла клина χ 0…10°"},
        {"angles reversed", With([](SetDefinition& d) {
             d.AngleDegrees = {30, 10};
         }),
         "угла клина χ"},
        {"angle too large", With([](SetDefinition& d) {
             d.AngleDegrees = {5, 90};
         }),
         "до 89°"},
        {"speeds reversed", With([](SetDefinition& d) {
             d.Speed = {500, 400};
         }),
         "скорости υ₁ 500…400 м/с"},
        {"speed zero", With([](SetDefinition& d) {
             d.Speed = {0, 400};
         }),
         "скорости υ₁"},
        {"no sound speed", With([](SetDefinition& d) { d.SoundSpeed = 0; }), "Скорость звука a = 0"},
        {"gamma one", With([](SetDefinition& d) { d.GammaTenths = 10; }), "γ = 1 не годится"},
        {"gamma too large", With([](SetDefinition& d) { d.GammaTenths = 101; }), "до 10"},
        {"gamma negative", With([](SetDefinition& d) { d.GammaTenths = -14; }), "γ = −1,4 не годится"},
        {"gamma below one", With([](SetDefinition& d) { d.GammaTenths = -5; }), "γ = −0,5 не годится"},
        {"gamma zero", With([](SetDefinition& d) { d.GammaTenths = 0; }), "γ = 0 не годится"},
        {"only detached", With([](SetDefinition& d) {
             // These angles are within the bounds, and the refusal comes from the physics: no
             // speed of the default range keeps the shock attached to so blunt a wedge.
             d.AngleDegrees = {40, 45};
         }),
         "скачок всюду отошедший: уменьшите углы χ или увеличьте скорости υ₁"},
        {"subsonic only", With([](SetDefinition& d) {
             // No shock attaches to a wedge in a stream that is not supersonic, so the same
             // message is due here.
             d.Speed = {100, 340};
         }),
         "всюду отошедший"},
        {"too few pairs", With([](SetDefinition& d) {
             d.AngleDegrees = {5, 5};
             d.Speed = {1000, 1010};
             // The eleven pairs of the test above with one variant more than they can give. The
             // message must state both numbers.
             d.Count = 12;
         }),
         "только 11, а нужно 12: расширьте диапазоны или уменьшите число вариантов"},
    };
    for (const Refusal& c : cases) {
        try {
            DrawVariants(c.definition, Always);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const VariantSetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(DrawVariants, RefusesRangesWhereTheConstructionMostlyFails)
{
    SetDefinition d;
    d.Count = 10;
    // One angle of the 21 passes, with up to 1051 speeds, far more than the ten variants asked
    // for. The refusal therefore has to come from how often the check fails, not from a shortage
    // of pairs.
    const auto rarely = [](std::int32_t chi, std::int32_t) { return chi == 5; };
    const auto never = [](std::int32_t, std::int32_t) { return false; };
    // The two lambdas have different types, so both are wrapped in ConstructionCheck to stand in
    // one list. With the second one the draw can never succeed, and it must still end.
    for (const ConstructionCheck& check : {ConstructionCheck(rarely), ConstructionCheck(never)}) {
        try {
            DrawVariants(d, check);
            ADD_FAILURE() << "not refused";
        } catch (const VariantSetError& e) {
            // The message has to blame the program's construction, as the exact theory does find
            // attached shocks in these ranges.
            EXPECT_NE(std::string(e.what()).find("построение программы даёт отошедший скачок"), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace lambrika
