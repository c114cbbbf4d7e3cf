// The set code: every definition comes back from its code, and a mistyped
// code is refused rather than read as another set.
#include "core/set_code.h"

#include <gtest/gtest.h>

#include <string>

namespace lambrika {
namespace {

// Fills each field by name, so the positional arguments have to follow the order of this
// signature. Gamma comes in whole tenths: 14 stands for 1.4 and 100 for 10.
SetDefinition Definition(std::int32_t count, std::int32_t seed, WholeRange angles, WholeRange speeds,
                         std::int32_t soundSpeed, std::int32_t gammaTenths)
{
    SetDefinition d;
    d.Count = count;
    d.Seed = seed;
    d.AngleDegrees = angles;
    d.Speed = speeds;
    d.SoundSpeed = soundSpeed;
    d.GammaTenths = gammaTenths;
    return d;
}

// The rows after the first two vary the fields of one usual set, mostly one at a time. Later tests
// pick rows 3 and 7 by index, so a new row belongs at the end.
const SetDefinition kDefinitions[] = {
    SetDefinition{},
    Definition(1, 0, {5, 25}, {450, 1500}, 340, 14),
    Definition(500, 999999, {5, 25}, {450, 1500}, 340, 14),
    Definition(30, 2026, {1, 89}, {450, 1500}, 340, 14),
    Definition(30, 2026, {5, 25}, {1, 1000000}, 340, 14),
    Definition(30, 2026, {5, 25}, {450, 1500}, 100000, 14),
    Definition(30, 2026, {5, 25}, {450, 1500}, 340, 100),
    Definition(17, 31337, {10, 10}, {700, 700}, 1, 11),
};

TEST(SetCode, EveryDefinitionComesBackFromItsCode)
{
    for (const SetDefinition& d : kDefinitions) {
        const std::string code = EncodeSetCode(d);
        EXPECT_EQ(DecodeSetCode(code), d) << code;
    }
}

TEST(SetCode, TheDefaultRangesMakeAShortCode)
{
    SetDefinition d;
    d.Count = 500;
    d.Seed = 999999;
    const std::string code = EncodeSetCode(d);
    // Nine characters with the hyphen at index 4 leave two groups of four symbols.
    EXPECT_EQ(code.size(), 9u) << code;
    EXPECT_EQ(code[4], '-');
}

TEST(SetCode, ReadsWhatAPersonMightTypeForTheSameCode)
{
    SetDefinition d = kDefinitions[7];
    // The loop below respells the code by hand: a hyphen becomes two spaces, 0 becomes the letter
    // o, 1 becomes the letter l, and the rest goes to lower case. The decoder has to undo all of
    // these to give back the same definition.
    std::string code = EncodeSetCode(d);
    std::string typed;
    for (char c : code) {
        if (c == '-')
            typed += "  ";
        else if (c == '0')
            typed += 'o';
        else if (c == '1')
            typed += 'l';
        else
            typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(DecodeSetCode(typed), d) << typed;
}

TEST(SetCode, RefusesEveryChangedCharacterAndEverySwap)
{
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (const SetDefinition& d : kDefinitions) {
        const std::string code = EncodeSetCode(d);
        for (std::size_t k = 0; k < code.size(); ++k) {
            if (code[k] == '-')
                continue;
            for (char c : alphabet) {
                // 0 and Z are the first and last of the 32 symbols. A change of one into the other
                // is left out here, and so is their swap below, so the test promises nothing about
                // that pair.
                const bool zeroAndZ = (c == '0' && code[k] == 'Z') || (c == 'Z' && code[k] == '0');
                if (c == code[k] || zeroAndZ)
                    continue;
                std::string typo = code;
                typo[k] = c;
                EXPECT_THROW(DecodeSetCode(typo), VariantSetError) << code << " -> " << typo;
            }
        }
        // With the hyphens gone, the last symbol of one group and the first of the next become
        // neighbours, so swaps across a group boundary are tried too.
        std::string plain;
        for (char c : code)
            if (c != '-')
                plain += c;
        for (std::size_t k = 0; k + 1 < plain.size(); ++k) {
            const bool zeroAndZ = (plain[k] == '0' && plain[k + 1] == 'Z') || (plain[k] == 'Z' && plain[k + 1] == '0');
            // Swapping two equal symbols gives the same code again, which must decode, so it can't
            // count as a typo.
            if (plain[k] == plain[k + 1] || zeroAndZ)
                continue;
            std::string swapped = plain;
            std::swap(swapped[k], swapped[k + 1]);
            EXPECT_THROW(DecodeSetCode(swapped), VariantSetError) << plain << " -> " << swapped;
        }
    }
}

TEST(SetCode, RefusesTextThatIsNoCodeWithAReason)
{
    const auto Repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int k = 0; k < times; ++k)
            text += piece;
        return text;
    };
    const std::string good = EncodeSetCode(kDefinitions[3]);
    // Long input is quoted up to 40 bytes and cut between characters. In UTF-8 the last row's 31
    // zeros and four two-byte letters make 39 bytes, and a fifth letter would make 41.
    const std::pair<std::string, std::string> cases[] = {
        {"", "слишком короткий"},
        {"7", "слишком короткий"},
        {good.substr(0, good.size() - 3), ""},
        {good + "00", ""},
        {"ABC!-DEFG", "«!»"},
        {"УПС", "которого в кодах не бывает"},
        // Pasted by mistake: quoted in part, so the message still fits a box.
        {std::string(40000, '0'), "«" + std::string(40, '0') + "…» не прочитан: он слишком длинный"},
        {std::string(31, '0') + Repeated("Ж", 100), "«" + std::string(31, '0') + "ЖЖЖЖ…»"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            DecodeSetCode(text);
            ADD_FAILURE() << text << ": read";
        } catch (const VariantSetError& e) {
            EXPECT_NE(std::string(e.what()).find("Код набора"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << text.substr(0, 60) << ": " << e.what();
            // The size counts bytes, so each Cyrillic letter uses two of the 200.
            EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
        }
    }
}

}  // namespace
}  // namespace lambrika
