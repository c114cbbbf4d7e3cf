/*
 * Turns a checked definition into a repeatable list of distinct wedge problems. For each wedge
 * angle the attached speeds form one unbroken run up to the top of the range, so the whole set of
 * attached pairs is held as a few rows and numbered from 0 without listing the pairs. Drawing a
 * variant means drawing such a number, finding its row and asking the caller's construction check
 * to accept the pair. The definition must be checked before the rows are built, and the row order,
 * the bisection and the generator together decide which pairs a seed gives.
 */
#include "core/variant_set.h"

#include "core/constants.h"
#include "core/exact_shock.h"
#include "core/fp_check.h"

#include <unordered_set>

namespace lambrika {

namespace {

std::string Whole(std::int64_t n) { return std::to_string(n); }

std::string RangeText(const WholeRange& r) { return Whole(r.From) + "…" + Whole(r.To); }

// The ranges and the gas, as the refusals name them.
std::string Conditions(const SetDefinition& d)
{
    return "χ " + RangeText(d.AngleDegrees) + "°, υ₁ " + RangeText(d.Speed) + " м/с, a = " + Whole(d.SoundSpeed) +
           " м/с, γ = " + GammaTenthsText(d.GammaTenths);
}

// With From ≤ To also required, testing From against the low bound and To against the high one
// puts both ends within the limits. A range of one value, such as 5…5, passes.
void CheckRange(const WholeRange& r, std::int32_t low, std::int32_t high, const std::string& what,
                const std::string& unit)
{
    if (r.From < low || r.To > high || r.From > r.To)
        throw VariantSetError("Диапазон " + what + " " + RangeText(r) + unit + " не годится: нужны целые ОТ ≤ ДО от " +
                              Whole(low) + " до " + Whole(high) + unit);
}

// The attached pairs of one wedge angle: V1 from First to the top of the range.
struct AngleRow {
    std::int32_t AngleDegrees = 0;
    std::int32_t First = 0;
    std::int64_t Count = 0;
};

// theta max grows with M1, so the attached speeds of a wedge angle are the
// top of the speed range, from the least attached one up.
std::vector<AngleRow> AttachedRows(const SetDefinition& d)
{
    std::vector<AngleRow> rows;
    // Rows go in rising angle order. The drawn index counts through them in this order, so another
    // order would give other variants for the same seed.
    for (std::int32_t chi = d.AngleDegrees.From; chi <= d.AngleDegrees.To; ++chi) {
        // If the fastest speed is not attached, no slower one is, and the angle gets no row.
        // Passing this test also gives the bisection below its starting fact, that high is
        // attached.
        if (!ExactlyAttached(d, chi, d.Speed.To))
            continue;
        std::int32_t low = d.Speed.From;  // the least attached speed is in low ... high
        std::int32_t high = d.Speed.To;
        // High stays attached and speeds below low stay unattached. For 450…1500 the first mid is
        // 975: attached, the search goes on in 450…975; otherwise in 976…1500.
        while (low < high) {
            const std::int32_t mid = low + (high - low) / 2;
            if (ExactlyAttached(d, chi, mid))
                high = mid;
            else
                low = mid + 1;
        }
        // Both ends count: a least speed of 800 under a top of 1500 gives 701 pairs.
        rows.push_back({chi, low, static_cast<std::int64_t>(d.Speed.To) - low + 1});
    }
    return rows;
}

}  // namespace

std::string GammaTenthsText(std::int32_t tenths)
{
    // The sign once, before the magnitude's digits: "−0,5", not "0,-5".
    const std::int64_t magnitude = tenths < 0 ? -static_cast<std::int64_t>(tenths) : tenths;
    const std::string digits =
        magnitude % 10 == 0 ? Whole(magnitude / 10) : Whole(magnitude / 10) + "," + Whole(magnitude % 10);
    return tenths < 0 ? "−" + digits : digits;
}

double GammaOf(const SetDefinition& definition) { return GammaOfTenths(definition.GammaTenths); }

void CheckSetDefinition(const SetDefinition& d)
{
    if (d.Count < kMinVariantCount || d.Count > kMaxVariantCount)
        throw VariantSetError("Число вариантов " + Whole(d.Count) + " не годится: задайте от " +
                              Whole(kMinVariantCount) + " до " + Whole(kMaxVariantCount));
    if (d.Seed < 0 || d.Seed > kMaxVariantSeed)
        throw VariantSetError("Зерно " + Whole(d.Seed) + " не годится: задайте целое от 0 до " +
                              Whole(kMaxVariantSeed));
    CheckRange(d.AngleDegrees, kMinVariantAngle, kMaxVariantAngle, "угла клина χ", "°");
    CheckRange(d.Speed, kMinVariantSpeed, kMaxVariantSpeed, "скорости υ₁", " м/с");
    if (d.SoundSpeed < kMinVariantSoundSpeed || d.SoundSpeed > kMaxVariantSoundSpeed)
        throw VariantSetError("Скорость звука a = " + Whole(d.SoundSpeed) +
                              " м/с не годится: задайте целое число м/с от " + Whole(kMinVariantSoundSpeed) + " до " +
                              Whole(kMaxVariantSoundSpeed));
    if (d.GammaTenths < kMinVariantGammaTenths || d.GammaTenths > kMaxVariantGammaTenths)
        throw VariantSetError("Показатель адиабаты γ = " + GammaTenthsText(d.GammaTenths) + " не годится: задайте от " +
                              GammaTenthsText(kMinVariantGammaTenths) + " до " +
                              GammaTenthsText(kMaxVariantGammaTenths) + " с одним знаком после запятой");
}

bool ExactlyAttached(const SetDefinition& d, std::int32_t angleDegrees, std::int32_t speed)
{
    const ExactAnswer answer =
        SolveExactShock({{static_cast<long double>(d.SoundSpeed), static_cast<long double>(speed), GammaOf(d)},
                         static_cast<long double>(angleDegrees)});
    // An answer that holds no shock counts as not attached, the same as a detached one.
    return answer.Shock && !answer.Shock->Detached;
}

std::int64_t CountAttachedPairs(const SetDefinition& d)
{
    std::int64_t total = 0;
    for (const AngleRow& row : AttachedRows(d))
        total += row.Count;
    return total;
}

std::vector<Variant> DrawVariants(const SetDefinition& d, const ConstructionCheck& constructionAttached)
{
    CheckSetDefinition(d);
    const std::vector<AngleRow> rows = AttachedRows(d);
    std::int64_t total = 0;
    for (const AngleRow& row : rows)
        total += row.Count;
    if (total == 0)
        throw VariantSetError("При " + Conditions(d) +
                              " скачок всюду отошедший: уменьшите углы χ или увеличьте скорости υ₁");
    // Fewer pairs than variants could never fill the set, since no pair is used twice.
    if (total < d.Count)
        throw VariantSetError("При " + Conditions(d) + " различных вариантов с присоединённым скачком только " +
                              Whole(total) + ", а нужно " + Whole(d.Count) +
                              ": расширьте диапазоны или уменьшите число вариантов");

    // A pair the construction turns down is not drawn again; past this many
    // the ranges lie where the construction mostly fails, and a set drawn
    // from the rest would not be the even draw the definition promises.
    const std::int64_t rejectionLimit = 2 * static_cast<std::int64_t>(d.Count) + 50;
    SplitMix64 generator(static_cast<std::uint64_t>(d.Seed));
    std::unordered_set<std::int64_t> tried;
    std::vector<Variant> variants;
    std::int64_t rejected = 0;
    while (static_cast<std::int32_t>(variants.size()) < d.Count) {
        // The tried set holds accepted and refused indices alike, so at total no new pair is left
        // and the loop would otherwise spin on repeats. For 30 variants the limit is 110, and the
        // 111th refusal ends the draw.
        if (static_cast<std::int64_t>(tried.size()) == total || rejected > rejectionLimit)
            throw VariantSetError("При " + Conditions(d) +
                                  " построение программы даёт отошедший скачок для слишком многих пар χ, υ₁: "
                                  "сузьте диапазоны к меньшим углам или уменьшите число вариантов");
        const auto index = static_cast<std::int64_t>(generator.Below(static_cast<std::uint64_t>(total)));
        // A repeated index is passed over without counting as a refusal.
        if (!tried.insert(index).second)
            continue;
        std::int64_t rest = index;
        std::size_t r = 0;
        // Takes whole rows off the index until the rest falls inside one. With rows of 701 and 650
        // pairs, index 800 leaves 99 in the second row, hence its First + 99. The index is below
        // the sum of the counts, so r stays within the rows.
        while (rest >= rows[r].Count)
            rest -= rows[r++].Count;
        const std::int32_t chi = rows[r].AngleDegrees;
        const auto speed = static_cast<std::int32_t>(rows[r].First + rest);
        if (!constructionAttached(chi, speed)) {
            ++rejected;
            continue;
        }
        // The number comes from the size before the push, so refused pairs leave no gaps in the
        // numbering.
        variants.push_back({static_cast<std::int32_t>(variants.size()) + 1, chi, speed});
    }
    return variants;
}

// Only the addition changes the state; the mixing works on a copy. Unsigned arithmetic wraps
// modulo 2^64, which the sequence relies on.
std::uint64_t SplitMix64::Next()
{
    m_state += 0x9E3779B97F4A7C15u;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// For a bound of 10, skip is 6: outputs 0 to 5 are drawn again, and the count of those left is a
// multiple of 10. A power of two gives skip 0 and accepts the first output. A bound of 0 would
// divide by zero; DrawVariants has thrown by then if total is 0.
std::uint64_t SplitMix64::Below(std::uint64_t bound)
{
    // 2^64 mod bound: outputs below it would make the low values one more
    // likely than the others.
    const std::uint64_t skip = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t r = Next();
        if (r >= skip)
            return r % bound;
    }
}

}  // namespace lambrika
