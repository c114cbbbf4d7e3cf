/*
 * Finite nonzero numbers are rounded first, then the text from FloatToStr is edited: an E exponent
 * becomes superscripts after "·10", and a leading hyphen becomes the typographic minus.
 */
#include "core/shown_number.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace lambrika {

namespace {

constexpr const char* kMinus = "−";
constexpr int kPowerDigits = 4;

// Anything but digits and '-' is dropped, so "+15" gives "¹⁵".
std::string Superscript(std::string_view exponent)
{
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (const char c : exponent)
        if (c == '-')
            out += "⁻";
        else if (c >= '0' && c <= '9')
            out += kDigits[c - '0'];
    return out;
}

int MagnitudeOf(long double x) { return static_cast<int>(std::floor(std::log10(std::fabs(x)))); }

}  // namespace

std::string ShownSign(std::string text)
{
    if (text.starts_with('-'))
        text.replace(0, 1, kMinus);
    return text;
}

std::string ShownNumber(long double x, int digits, std::string_view sep)
{
    // log10 of zero is minus infinity, and converting a non-finite value to int is undefined, so
    // these leave before MagnitudeOf.
    if (!std::isfinite(x) || x == 0.0L)
        return ShownSign(FloatToStr(static_cast<double>(x), sep));
    // For 123.456 at five digits magnitude is 2 and place is -2; for 123456 place would be 1 and
    // is capped at 0.
    const int magnitude = MagnitudeOf(x);
    const bool power = magnitude < -4 || magnitude >= 15;
    // Whole numbers keep every digit they have; a power of ten, only four.
    const int place = power ? magnitude - kPowerDigits + 1 : std::min(0, magnitude - digits + 1);
    std::string text = FloatToStr(RoundTo(x, place), sep);
    const std::size_t e = text.find('E');
    if (e != std::string::npos)
        text = text.substr(0, e) + "·10" + Superscript(std::string_view(text).substr(e + 1));
    return ShownSign(text);
}

}  // namespace lambrika
