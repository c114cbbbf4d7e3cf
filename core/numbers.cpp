/*
 * Rounds extended values to whole numbers or to a decimal step, and turns numbers into label text.
 * RoundTo goes through Round and so shares its tie rule and its FloatError. FloatToStr leaves the
 * rounding to to_chars, then only rearranges the resulting digits and exponent into fixed or
 * scientific form.
 */
#include "core/numbers.h"

#include "core/errors.h"
#include "core/fp_check.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace lambrika {

std::int64_t Round(long double x)
{
    // rint and llrint round in the current mode, which the program leaves at
    // its default: to nearest, ties to even. (nearbyint and a plain cast
    // would save and restore the floating-point control state on every
    // call, several times slower for the same result.)
    const long double r = std::rint(x);
    constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
    // Negated so that a NaN, which fails both comparisons, throws too; 2^63 itself is excluded
    // because the largest signed 64-bit value is 2^63 - 1.
    if (!(r >= -kLimit && r < kLimit))
        throw FloatError(FloatError::Kind::Invalid);
    return std::llrint(r);
}

std::int32_t LowBits(std::int64_t n) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(n)); }

double RoundTo(long double x, int digits)
{
    long double power = 1.0L;
    for (int i = 0; i < std::abs(digits); ++i)
        power *= 10.0L;
    const double factor = digits < 0 ? static_cast<double>(1.0L / power) : static_cast<double>(power);
    // With x = 2.34567 and digits = -2 the factor is 0.01, n is 235 and the result about 2.35.
    const std::int64_t n = Round(fp::Div(x, factor));
    return fp::Store(static_cast<long double>(n) * factor);
}

std::string FloatToStr(double x, std::string_view decimalSeparator)
{
    if (x == 0.0)
        return "0";
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";

    // 15 significant digits, correctly rounded: d.dddddddddddddde±XX
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(0, ePos))
        if (c != '.')
            digits += c;
    // The exponent comes from the rounded text because rounding can carry: 999999999999999.9
    // becomes 1.00000000000000e+15 and prints as 1E15.
    int exponent = 0;
    std::string_view expText = text.substr(ePos + 1);
    // from_chars accepts a minus sign but not a plus.
    if (!expText.empty() && expText.front() == '+')
        expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    if (exponent >= -4 && exponent <= 14) {
        if (exponent >= 0) {
            const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intLen) {
                out += digits;
                // 1200 has digits 12 and exponent 3, so two zeros fill its four integer places.
                out.append(intLen - digits.size(), '0');
            } else {
                out += digits.substr(0, intLen);
                out += decimalSeparator;
                out += digits.substr(intLen);
            }
        } else {
            out += '0';
            out += decimalSeparator;
            // 0.00015 has exponent -4, so three zeros precede the digits 15.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

std::string IntToStr(std::int64_t n) { return std::to_string(n); }

}  // namespace lambrika
