#include "io/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

namespace lambrika {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSign(char c) { return c == '+' || c == '-'; }

// Index just past the digits that start at i.
std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// Length of the longest leading part of text that is a complete real number.
std::size_t CompleteRealLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && IsSign(text[i]))
        ++i;
    std::size_t end = SkipDigits(text, i);
    if (end == i)
        return 0;
    std::size_t complete = end;

    if (complete < text.size() && text[complete] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, complete + 1);
        if (fractionEnd == complete + 1)
            return complete;
        complete = fractionEnd;
    }

    if (complete < text.size() && (text[complete] == 'E' || text[complete] == 'e')) {
        std::size_t j = complete + 1;
        if (j < text.size() && IsSign(text[j]))
            ++j;
        end = SkipDigits(text, j);
        if (end > j)
            complete = end;
    }
    return complete;
}

std::size_t CompleteIntegerLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && IsSign(text[i]))
        ++i;
    const std::size_t end = SkipDigits(text, i);
    return end == i ? 0 : end;
}

// from_chars takes a minus sign but no plus sign.
std::string_view WithoutPlus(std::string_view number)
{
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    return number;
}

// For a complete real number that from_chars found out of range: whether it
// is too large (rather than too small). Compares the decimal position of its
// leading nonzero digit with 0; out-of-range values lie near 1e308 or near
// 1e-324, far from that boundary.
bool IsTooLarge(std::string_view number)
{
    std::size_t i = IsSign(number.front()) ? 1 : 0;
    const std::size_t intStart = i;
    const std::size_t intEnd = SkipDigits(number, intStart);
    long long order = 0;  // decimal exponent of the leading nonzero digit
    bool found = false;
    for (i = intStart; i < intEnd && !found; ++i)
        if (number[i] != '0') {
            order = static_cast<long long>(intEnd - i) - 1;
            found = true;
        }
    i = intEnd;
    if (i < number.size() && number[i] == '.') {
        const std::size_t fracEnd = SkipDigits(number, i + 1);
        for (std::size_t k = i + 1; k < fracEnd && !found; ++k)
            if (number[k] != '0') {
                order = -static_cast<long long>(k - i);
                found = true;
            }
        i = fracEnd;
    }
    if (!found)
        return false;  // zero never overflows

    long long exponent = 0;
    if (i < number.size()) {  // exponent mark
        ++i;
        bool negative = false;
        if (IsSign(number[i])) {
            negative = number[i] == '-';
            ++i;
        }
        // Saturate: beyond a million the sign alone decides.
        for (; i < number.size(); ++i)
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (number[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    return order + exponent >= 0;
}

}  // namespace

RealValue ParseRealText(std::string_view text)
{
    const std::size_t complete = CompleteRealLength(text);
    RealValue result;
    result.ErrorCode = complete > 0 && complete == text.size() ? 0 : kInvalidNumericInput;
    if (complete == 0)
        return result;

    const std::string_view number = WithoutPlus(text.substr(0, complete));
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (IsTooLarge(number)) {
            result.ErrorCode = kInvalidNumericInput;
            return result;
        }
        value = number.front() == '-' ? -0.0 : 0.0;
    }
    result.Value = value;
    return result;
}

std::optional<std::int32_t> ParseWholeNumber(std::string_view text)
{
    const std::size_t complete = CompleteIntegerLength(text);
    if (complete == 0 || complete != text.size())
        return std::nullopt;
    const std::string_view number = WithoutPlus(text);
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || ptr != number.data() + number.size())
        return std::nullopt;  // beyond the 32-bit range
    return value;
}

namespace {

// The whole text read by from_chars, after one plus that no minus follows
// (from_chars takes neither); invalid_argument when the number's form
// stops short of the end ("1e400x"), else the error of the read.
std::errc ReadTypedNumber(std::string_view text, double& value)
{
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || read.ptr != end)
        return std::errc::invalid_argument;
    return read.ec;
}

}  // namespace

std::optional<double> ParseFiniteNumber(std::string_view text)
{
    double value = 0;
    if (ReadTypedNumber(text, value) != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool TypedNumberOutOfRange(std::string_view text)
{
    double value = 0;
    return ReadTypedNumber(text, value) == std::errc::result_out_of_range;
}

IntegerValue ParseIntegerText(std::string_view text)
{
    const std::size_t complete = CompleteIntegerLength(text);
    IntegerValue result;
    result.ErrorCode = complete > 0 && complete == text.size() ? 0 : kInvalidNumericInput;
    if (complete == 0)
        return result;

    // The leading part has the form of a whole number; only its range can fail.
    const std::optional<std::int32_t> value = ParseWholeNumber(text.substr(0, complete));
    if (!value) {
        result.ErrorCode = kInvalidNumericInput;
        return result;
    }
    result.Value = *value;
    return result;
}

std::optional<double> ParseShownNumber(std::string_view text, std::string_view decimalSeparator)
{
    const bool period = decimalSeparator.empty() || decimalSeparator == ".";
    const std::size_t at = period ? std::string_view::npos : text.find(decimalSeparator);
    if (!period && at == std::string_view::npos && text.find('.') != std::string_view::npos)
        return std::nullopt;  // a period is not this locale's separator
    std::string plain(text.substr(0, at));
    if (at != std::string_view::npos) {
        plain += '.';
        plain += text.substr(at + decimalSeparator.size());
    }
    const RealValue value = ParseRealText(plain);
    if (value.ErrorCode != 0)
        return std::nullopt;
    return value.Value;
}

}  // namespace lambrika
