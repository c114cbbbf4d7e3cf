// The numbers of the parameter file as text. The decimal separator is always
// the period, whatever the user's locale, so a file written in one locale
// reads the same in every other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lambrika {

// I/O error code of a value that does not have the form its line requires.
inline constexpr int kInvalidNumericInput = 106;

// A value read from text. ErrorCode is 0 when the whole text was a number of
// the required form, kInvalidNumericInput otherwise; Value is meaningful in
// both cases (see ParseRealText).
struct RealValue {
    double Value = 0.0;
    int ErrorCode = 0;
};

struct IntegerValue {
    std::int32_t Value = 0;
    int ErrorCode = 0;
};

// A real number: optional sign, digits, optionally "." and digits, optionally
// "E" or "e", an optional sign and digits. The result is the double nearest
// to the decimal value (ties to even). Magnitudes too small for a double read
// as the nearest double, possibly 0, without an error, as any other
// underflow of the program; magnitudes beyond the double range are an error.
//
// On an error Value holds the number spelled by the longest leading part of
// the text that is itself a complete number of this form: the characters up
// to the first one that cannot continue the number, less a trailing sign,
// point or exponent mark that is still waiting for its digits. "1,4" gives 1,
// "1.e5" and "1e+" give 1, "-x" and "abc" give 0. When that leading part has
// the right form but lies beyond the double range, Value is 0. An empty
// text is an error with Value 0.
RealValue ParseRealText(std::string_view text);

// A whole number: an optional sign ("+" or "-") and decimal digits, nothing
// else (no blanks), within the signed 32-bit range; empty otherwise. The one
// reader of whole numbers: the parameter file's (ParseIntegerText), the
// whole numbers and the FROM:TO:STEP of lambrika-solve's command line go
// through it, each with its own messages and limits.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// A real number as a user types it on the command line or in a field: the
// whole text, read as std::from_chars reads it with a period (an optional
// sign, "+" or "-", ".5" and "5." taken, an optional exponent), and finite.
// Empty otherwise, also for "inf" and "nan" and for a text whose value lies
// beyond the double range or, not being zero, rounds to zero ("1e-400").
// The one reader of such numbers: lambrika-solve's real options and the
// answers typed in the variants window go through it.
std::optional<double> ParseFiniteNumber(std::string_view text);

// Whether ParseFiniteNumber refuses the text for its value alone: a number
// of its form beyond the double range ("1e400") or, not zero, too small for
// a double ("1e-400").
bool TypedNumberOutOfRange(std::string_view text);

// Count numbers between colons, as "5:25" or "-30:30:0.5": exactly Count
// parts, each read whole by `read` (ParseWholeNumber, ParseFiniteNumber).
// Empty when there are more or fewer parts or one of them does not read.
// The one reader of ranges: the callers check the order of the numbers.
template <std::size_t Count, typename Number>
std::optional<std::array<Number, Count>> ParseNumberRange(std::string_view text,
                                                          std::optional<Number> (*read)(std::string_view))
{
    std::array<Number, Count> numbers{};
    std::size_t at = 0;
    for (std::size_t k = 0; k < Count; ++k) {
        const std::size_t colon = text.find(':', at);
        const bool last = k + 1 == Count;
        if ((colon == std::string_view::npos) != last)
            return std::nullopt;
        const std::optional<Number> number = read(text.substr(at, last ? std::string_view::npos : colon - at));
        if (!number)
            return std::nullopt;
        numbers[k] = *number;
        at = colon + 1;
    }
    return numbers;
}

// An integer: optional sign and digits, within the signed 32-bit range. On an
// error Value follows the rule of ParseRealText: "680.5" gives 680, "+" gives
// 0, and a number beyond the 32-bit range gives 0.
IntegerValue ParseIntegerText(std::string_view text);

// A number as a label shows it (FloatToStr with the given decimal
// separator: "0,478", "1,5E-5", "-2"); empty when the text is no such
// number.
std::optional<double> ParseShownNumber(std::string_view text, std::string_view decimalSeparator);

}  // namespace lambrika
