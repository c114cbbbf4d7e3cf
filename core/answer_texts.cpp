#include "core/answer_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lambrika {

namespace {

std::string Fixed(long double value, int decimals, std::string_view decimalSeparator)
{
    char buf[64];
    // to_chars rounds the double exactly; a long double rounded to double
    // first could move a half-way digit, so round in long double, then print.
    const long double scale = std::pow(10.0L, decimals);
    const long double rounded = std::round(value * scale) / scale;
    const auto res =
        std::to_chars(buf, buf + sizeof buf, static_cast<double>(rounded), std::chars_format::fixed, decimals);
    std::string text(buf, res.ptr);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

}  // namespace

std::string AngleAnswerText(long double degrees, std::string_view decimalSeparator)
{
    return Fixed(degrees, 2, decimalSeparator);
}

std::string RatioAnswerText(long double value, std::string_view decimalSeparator)
{
    const int magnitude = static_cast<int>(std::floor(std::log10(value)));  // 10^magnitude <= value
    if (magnitude > 3) {
        const long double unit = std::pow(10.0L, magnitude - 3);
        return Fixed(std::round(value / unit) * unit, 0, decimalSeparator);
    }
    int decimals = std::max(0, 3 - magnitude);
    const long double scale = std::pow(10.0L, decimals);
    if (std::round(value * scale) >= 10000.0L)  // rounded up to the next power of ten
        decimals = std::max(0, decimals - 1);
    return Fixed(value, decimals, decimalSeparator);
}

std::string SignedAnswerText(long double value, std::string_view decimalSeparator)
{
    if (value == 0)
        return "0";
    const std::string magnitude = RatioAnswerText(std::fabs(value), decimalSeparator);
    return value < 0 ? "−" + magnitude : magnitude;
}

}  // namespace lambrika
