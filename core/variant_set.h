// A set of individual variants of the wedge problem for a class: its
// definition, the checks that refuse a definition no set can meet, and the
// drawing of the variants. The same definition gives the same set on every
// machine and build: the generator is written out here in integer
// arithmetic, with no standard distribution, whose results differ between
// libraries.
#pragma once

#include "core/errors.h"
#include "core/input_fields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lambrika {

inline constexpr std::int32_t kMinVariantCount = 1;
inline constexpr std::int32_t kMaxVariantCount = 500;
inline constexpr std::int32_t kMaxVariantSeed = 999999;
inline constexpr std::int32_t kMinVariantAngle = 1;                      // degrees: no shock at 0
inline constexpr std::int32_t kMaxVariantAngle = 89;                     // degrees
inline constexpr std::int32_t kMinVariantSpeed = 1;                      // m/s
inline constexpr std::int32_t kMaxVariantSpeed = kMaxFreeStreamSpeed;    // the main window's V1 field allows no more
inline constexpr std::int32_t kMinVariantSoundSpeed = 1;                 // m/s
inline constexpr std::int32_t kMaxVariantSoundSpeed = 100000;            // m/s
inline constexpr std::int32_t kMinVariantGammaTenths = 11;               // gamma 1.1
inline constexpr std::int32_t kMaxVariantGammaTenths = kMaxGammaTenths;  // gamma 10.0, as the settings allow

// A closed range of whole numbers.
struct WholeRange {
    std::int32_t From = 0;
    std::int32_t To = 0;
    friend bool operator==(const WholeRange&, const WholeRange&) = default;
};

// What a set is made from. a and gamma are held as the settings window
// holds them (whole m/s, gamma in tenths), so a set made in the window and
// one made from its code are the same. The page header is not part of it:
// it is the worksheet's title, and the same set may go out under any.
struct SetDefinition {
    std::int32_t Count = 30;                         // N, 1 ... 500
    std::int32_t Seed = 0;                           // 0 ... 999999
    WholeRange AngleDegrees{5, 25};                  // chi, whole degrees
    WholeRange Speed{450, 1500};                     // V1, whole m/s
    std::int32_t SoundSpeed = kDefaultSoundSpeed;    // a, whole m/s
    std::int32_t GammaTenths = kDefaultGammaTenths;  // 10 gamma
    friend bool operator==(const SetDefinition&, const SetDefinition&) = default;
};

inline const std::string kDefaultSetHeader = "Косой скачок уплотнения";

// gamma in tenths as Russian text writes it: "1,4", "10", "−0,5" (the
// minus sign U+2212).
std::string GammaTenthsText(std::int32_t tenths);

// gamma as the flow record holds it: the double nearest 10 gamma / 10, as
// the settings window stores it.
double GammaOf(const SetDefinition& definition);

// One variant: the two inputs of Apply.
struct Variant {
    std::int32_t Number = 0;        // 1 ... N, as printed
    std::int32_t AngleDegrees = 0;  // chi
    std::int32_t Speed = 0;         // V1, m/s
};

// A definition that gives no set; what() names what to change, in Russian.
class VariantSetError : public UserError {
public:
    using UserError::UserError;
};

// Throws VariantSetError when a field is out of its range.
void CheckSetDefinition(const SetDefinition& definition);

// Whether the exact theory has an attached shock for chi below theta max
// of M1 = V1 / a.
bool ExactlyAttached(const SetDefinition& definition, std::int32_t angleDegrees, std::int32_t speed);

// The number of (chi, V1) pairs in the ranges whose shock the exact theory
// has attached. The definition has passed CheckSetDefinition.
std::int64_t CountAttachedPairs(const SetDefinition& definition);

// The graphical construction's verdict on a pair the exact theory has
// attached: true when it, too, builds an attached shock without an error.
using ConstructionCheck = std::function<bool(std::int32_t angleDegrees, std::int32_t speed)>;

// The N variants of the definition, numbered 1 ... N: distinct pairs drawn
// evenly from those the exact theory has attached, each kept only when
// `constructionAttached` accepts it, so the answer key has a graphical
// answer for every variant. Throws VariantSetError when the definition is
// out of range, when the ranges hold fewer than N attached pairs, or when
// the construction turns down so many pairs that the set would be mostly
// the few it accepts.
std::vector<Variant> DrawVariants(const SetDefinition& definition, const ConstructionCheck& constructionAttached);

// The generator, public for its tests: SplitMix64 (Steele, Lea and
// Flood 2014), 64-bit state, each output a bijective mix of the state.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next();
    // Evenly in 0 ... bound - 1 (bound > 0), by rejecting the few outputs
    // that would favour the low values.
    std::uint64_t Below(std::uint64_t bound);

private:
    std::uint64_t m_state;
};

}  // namespace lambrika
