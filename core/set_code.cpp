/*
 * Packs a set definition into bits and the bits into a checked text, and reads such a text back.
 * The encoders put fields through BitWriter, and CodeOfBits turns the bits into characters;
 * decoding starts with BitsOfCode, after which BitReader hands the fields out in the same order
 * and widths. The text stores no field names or lengths, so an encoder and its decoder must change
 * in step. Two leading version bits choose between DecodeWedge and DecodeTyped. Unreadable text
 * ends in Refuse, which throws VariantSetError.
 */
#include "core/set_code.h"

#include "core/problem_kinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lambrika {

namespace {

// A character's position is its five-bit value, so reordering the string would change the meaning
// of existing codes.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The version fills the top two bits of the first character: a wedge's code starts with 0 to 7, a
// typed one with 8 to F.
constexpr int kVersion = 0;       // a wedge's set
constexpr int kTypedVersion = 1;  // a set of another problem kind, its type next
constexpr int kTypeBits = 2;

// Field widths in bits; each holds the whole range its check allows.
constexpr int kVersionBits = 2;
// Storing N - 1 lets nine bits reach N = 512, as 511, and leaves no pattern for an empty set.
constexpr int kCountBits = 9;   // N - 1
constexpr int kSeedBits = 20;   // 0 ... 999999
constexpr int kAngleBits = 7;   // 1 ... 89
constexpr int kSpeedBits = 20;  // 1 ... 1000000
constexpr int kSoundSpeedBits = 17;
constexpr int kGammaBits = 7;

// Each flag says that its field follows in the code; the flags are themselves written there, so
// their values are part of the format.
enum Given : std::uint32_t { kAngles = 1, kSpeeds = 2, kSoundSpeed = 4, kGamma = 8 };
constexpr int kGivenBits = 4;

class BitWriter {
public:
    // Writes the highest bit first: Put(5, 4) appends 0101. Bits above width are dropped, so the
    // value must already fit its field.
    void Put(std::uint32_t value, int width)
    {
        for (int b = width - 1; b >= 0; --b)
            m_bits.push_back(((value >> b) & 1u) != 0);
    }
    const std::vector<bool>& bits() const { return m_bits; }

private:
    std::vector<bool> m_bits;
};

class BitReader {
public:
    explicit BitReader(std::vector<bool> bits) : m_bits(std::move(bits)) {}
    // Empty when the code ends before the field does.
    std::optional<std::uint32_t> Take(int width)
    {
        // Tested before any bit is read, so a failed Take leaves the position where it was.
        if (m_at + static_cast<std::size_t>(width) > m_bits.size())
            return std::nullopt;
        std::uint32_t value = 0;
        for (int b = 0; b < width; ++b)
            value = value << 1 | (m_bits[m_at++] ? 1u : 0u);
        return value;
    }
    // What is left is the padding to the last character: fewer than five
    // bits, all zero.
    bool AtPadding() const
    {
        // Take keeps m_at within the size, so the subtraction cannot wrap. CodeOfBits adds at most
        // four bits; five or more left over mean a surplus character.
        if (m_bits.size() - m_at >= 5)
            return false;
        for (std::size_t k = m_at; k < m_bits.size(); ++k)
            if (m_bits[k])
                return false;
        return true;
    }

private:
    std::vector<bool> m_bits;
    std::size_t m_at = 0;
};

// Weights 1, 2, 3 ... modulo the prime 31: a changed character or two
// neighbours swapped change the sum, unless the characters differ by 31
// (0 and Z).
std::uint32_t CheckValue(const std::vector<std::uint32_t>& symbols)
{
    // Symbols 3 and 10 give 1*3 + 2*10 = 23, the character Q; swapped they give 10 + 6 = 16, G.
    // The longest wedge code has 113 bits, 23 symbols, so its weights stay below 31, where a
    // symbol would stop counting.
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < symbols.size(); ++k)
        sum = (sum + static_cast<std::uint32_t>(k + 1) * symbols[k]) % 31;
    return sum;
}

// The code as the message quotes it: a text pasted by mistake may be of any
// length, and the message must still fit a box, so a long one is cut after
// kQuotedBytes bytes, at the start of a character, and marked with "…".
std::string Quoted(std::string_view code)
{
    constexpr std::size_t kQuotedBytes = 40;
    if (code.size() <= kQuotedBytes)
        return std::string(code);
    std::size_t end = kQuotedBytes;
    // code[end] is the first byte to be cut off. In UTF-8 a byte of the form 10xxxxxx continues a
    // character, so the cut moves back until it falls before a leading byte.
    while (end > 0 && (static_cast<unsigned char>(code[end]) & 0xC0) == 0x80)
        --end;
    return std::string(code.substr(0, end)) + "…";
}

// Being noreturn, it lets callers use an optional right after the test that refuses an empty one.
[[noreturn]] void Refuse(std::string_view code, const std::string& why)
{
    throw VariantSetError("Код набора «" + Quoted(code) + "» не прочитан: " + why);
}

std::optional<std::uint32_t> SymbolValue(char c)
{
    // Folding case first lets the replacements below catch o, i and l too: l becomes L, then 1. U
    // has no replacement and is not in the alphabet, so it gives an empty result.
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O')
        c = '0';
    if (c == 'I' || c == 'L')
        c = '1';
    const std::size_t at = kAlphabet.find(c);
    if (at == std::string_view::npos)
        return std::nullopt;
    return static_cast<std::uint32_t>(at);
}

// The bits as characters: five to a character, padded with zeros, then the
// check character, in groups of four.
std::string CodeOfBits(std::vector<bool> bits)
{
    // A wedge set with default ranges, a and gamma takes 2 + 4 + 9 + 20 = 35 bits: seven
    // characters without padding, and the check character makes two full groups of four.
    while (bits.size() % 5 != 0)
        bits.push_back(false);
    std::vector<std::uint32_t> symbols;
    for (std::size_t k = 0; k < bits.size(); k += 5) {
        std::uint32_t v = 0;
        for (std::size_t b = 0; b < 5; ++b)
            v = v << 1 | (bits[k + b] ? 1u : 0u);
        symbols.push_back(v);
    }
    symbols.push_back(CheckValue(symbols));

    std::string code;
    for (std::size_t k = 0; k < symbols.size(); ++k) {
        if (k > 0 && k % 4 == 0)
            code += '-';
        code += kAlphabet[symbols[k]];
    }
    return code;
}

// The bits a code's characters carry, once its check character agrees.
std::vector<bool> BitsOfCode(std::string_view code)
{
    std::vector<std::uint32_t> symbols;
    for (char c : code) {
        if (c == '-' || c == ' ')
            continue;
        const std::optional<std::uint32_t> v = SymbolValue(c);
        if (!v)
            Refuse(code, "в нём есть знак «" + std::string(1, c) + "», которого в кодах не бывает");
        symbols.push_back(*v);
    }
    // At least one data character and the check are needed; this also guarantees that back() below
    // has an element and that the version bits can be read.
    if (symbols.size() < 2)
        Refuse(code, "он слишком короткий");
    const std::uint32_t check = symbols.back();
    symbols.pop_back();
    if (CheckValue(symbols) != check)
        Refuse(code, "он набран с ошибкой (не сходится контрольный знак)");

    std::vector<bool> bits;
    for (std::uint32_t v : symbols)
        for (int b = 4; b >= 0; --b)
            bits.push_back(((v >> b) & 1u) != 0);
    return bits;
}

// The bits that hold any step of a given quantity above its lowest bound.
int StepBits(const GivenQuantity& q)
{
    // Bounds of -20 to 20 span 40 steps: 32 values are too few and 64 are enough, so the width is
    // 6. Encoder and decoder both call this, which keeps their widths equal.
    int width = 1;
    while ((1 << width) <= q.Bounds.To - q.Bounds.From)
        ++width;
    return width;
}

SetDefinition DecodeWedge(std::string_view code, BitReader& r);
TypedSetDefinition DecodeTyped(std::string_view code, BitReader& r);

}  // namespace

std::string EncodeSetCode(const SetDefinition& d)
{
    // A field left out is filled from these defaults when the code is read, so changing a default
    // in SetDefinition changes what existing codes mean.
    const SetDefinition defaults;
    std::uint32_t given = 0;
    if (d.AngleDegrees != defaults.AngleDegrees)
        given |= kAngles;
    if (d.Speed != defaults.Speed)
        given |= kSpeeds;
    if (d.SoundSpeed != defaults.SoundSpeed)
        given |= kSoundSpeed;
    if (d.GammaTenths != defaults.GammaTenths)
        given |= kGamma;

    BitWriter w;
    w.Put(kVersion, kVersionBits);
    w.Put(given, kGivenBits);
    w.Put(static_cast<std::uint32_t>(d.Count - 1), kCountBits);
    w.Put(static_cast<std::uint32_t>(d.Seed), kSeedBits);
    if (given & kAngles) {
        w.Put(static_cast<std::uint32_t>(d.AngleDegrees.From), kAngleBits);
        w.Put(static_cast<std::uint32_t>(d.AngleDegrees.To), kAngleBits);
    }
    if (given & kSpeeds) {
        w.Put(static_cast<std::uint32_t>(d.Speed.From), kSpeedBits);
        w.Put(static_cast<std::uint32_t>(d.Speed.To), kSpeedBits);
    }
    if (given & kSoundSpeed)
        w.Put(static_cast<std::uint32_t>(d.SoundSpeed), kSoundSpeedBits);
    if (given & kGamma)
        w.Put(static_cast<std::uint32_t>(d.GammaTenths), kGammaBits);

    return CodeOfBits(w.bits());
}

SetDefinition DecodeSetCode(std::string_view code)
{
    const AnySetDefinition set = DecodeAnySetCode(code);
    if (set.Type != ProblemType::Wedge)
        Refuse(code, std::string("это код набора задачи «") + KindOf(set.Type).Name + "», а не клина");
    return set.Wedge;
}

AnySetDefinition DecodeAnySetCode(std::string_view code)
{
    BitReader r(BitsOfCode(code));
    const auto version = r.Take(kVersionBits);
    // An empty version would compare unequal to both numbers and be refused below, so it needs no
    // test of its own.
    if (version == static_cast<std::uint32_t>(kTypedVersion)) {
        TypedSetDefinition typed = DecodeTyped(code, r);
        return {typed.Type, {}, std::move(typed)};
    }
    if (version != static_cast<std::uint32_t>(kVersion))
        Refuse(code, "он сделан другой версией программы");
    return {ProblemType::Wedge, DecodeWedge(code, r), {}};
}

namespace {

SetDefinition DecodeWedge(std::string_view code, BitReader& r)
{
    const auto given = r.Take(kGivenBits);
    const auto count = r.Take(kCountBits);
    const auto seed = r.Take(kSeedBits);
    if (!given || !count || !seed)
        Refuse(code, "он слишком короткий");
    SetDefinition d;
    d.Count = static_cast<std::int32_t>(*count) + 1;
    d.Seed = static_cast<std::int32_t>(*seed);
    auto field = [&](int width) -> std::int32_t {
        const std::optional<std::uint32_t> v = r.Take(width);
        if (!v)
            Refuse(code, "он слишком короткий");
        return static_cast<std::int32_t>(*v);
    };
    // The fields must be read in the order EncodeSetCode writes them, From before To. Without its
    // flag a field keeps the default that d was created with.
    if (*given & kAngles) {
        d.AngleDegrees.From = field(kAngleBits);
        d.AngleDegrees.To = field(kAngleBits);
    }
    if (*given & kSpeeds) {
        d.Speed.From = field(kSpeedBits);
        d.Speed.To = field(kSpeedBits);
    }
    if (*given & kSoundSpeed)
        d.SoundSpeed = field(kSoundSpeedBits);
    if (*given & kGamma)
        d.GammaTenths = field(kGammaBits);
    if (!r.AtPadding())
        Refuse(code, "он слишком длинный");
    // The widths admit more than the ranges do, for example 127 in the seven bits of an angle. The
    // check's own message is replaced by one that quotes the code.
    try {
        CheckSetDefinition(d);
    } catch (const VariantSetError&) {
        Refuse(code, "такого набора программа не составляет");
    }
    return d;
}

TypedSetDefinition DecodeTyped(std::string_view code, BitReader& r)
{
    const auto field = [&](int width) -> std::int32_t {
        const std::optional<std::uint32_t> v = r.Take(width);
        if (!v)
            Refuse(code, "он слишком короткий");
        return static_cast<std::int32_t>(*v);
    };
    const std::int32_t type = field(kTypeBits);
    const ProblemKind* kind = nullptr;
    // Searched here rather than through KindOf, whose logic_error would escape callers that expect
    // VariantSetError. The wedge's type is not in the table, so it is refused as well.
    for (const ProblemKind& k : ProblemKinds())
        if (static_cast<std::int32_t>(k.Type) == type)
            kind = &k;
    if (!kind)
        Refuse(code, "он сделан другой версией программы");
    TypedSetDefinition d;
    d.Type = kind->Type;
    d.Count = field(kCountBits) + 1;
    d.Seed = field(kSeedBits);
    d.GammaTenths = field(kGammaBits);
    for (const GivenQuantity& q : kind->Given) {
        const int width = StepBits(q);
        WholeRange range;
        // Ranges are stored as steps above the lower bound, which keeps negative values out of the
        // bits: with a bound of -20, a From of -5 is written as 15 and read back as -20 + 15.
        range.From = q.Bounds.From + field(width);
        range.To = q.Bounds.From + field(width);
        d.Given.push_back(range);
    }
    if (!r.AtPadding())
        Refuse(code, "он слишком длинный");
    try {
        CheckTypedSet(d);
    } catch (const VariantSetError&) {
        Refuse(code, "такого набора программа не составляет");
    }
    return d;
}

}  // namespace

// Unlike a wedge's code, this one writes gamma and the ranges even at their defaults. d.Given must
// hold one range for each of the kind's given quantities, in the same order, and d.Type must not
// be Wedge, for which KindOf throws.
std::string EncodeTypedSetCode(const TypedSetDefinition& d)
{
    const ProblemKind& kind = KindOf(d.Type);
    BitWriter w;
    w.Put(kTypedVersion, kVersionBits);
    w.Put(static_cast<std::uint32_t>(d.Type), kTypeBits);
    w.Put(static_cast<std::uint32_t>(d.Count - 1), kCountBits);
    w.Put(static_cast<std::uint32_t>(d.Seed), kSeedBits);
    w.Put(static_cast<std::uint32_t>(d.GammaTenths), kGammaBits);
    for (std::size_t k = 0; k < kind.Given.size(); ++k) {
        const GivenQuantity& q = kind.Given[k];
        w.Put(static_cast<std::uint32_t>(d.Given[k].From - q.Bounds.From), StepBits(q));
        w.Put(static_cast<std::uint32_t>(d.Given[k].To - q.Bounds.From), StepBits(q));
    }
    return CodeOfBits(w.bits());
}

}  // namespace lambrika
