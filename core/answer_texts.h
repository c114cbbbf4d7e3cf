// The numbers of the answer key as a teacher reads them: angles to two
// decimals, ratios and Mach numbers to four significant digits, with the
// decimal separator given (a comma on Russian pages).
#pragma once

#include <string>
#include <string_view>

namespace lambrika {

// "35,75" for 35.7468 with ",": two decimals, half away from zero.
std::string AngleAnswerText(long double degrees, std::string_view decimalSeparator);

// Four significant digits, trailing zeros kept ("2,500", "0,8234",
// "12,34", "1234", "123500"); a value that rounds up to the next power of ten keeps
// four digits ("10,00"). Positive finite values.
std::string RatioAnswerText(long double value, std::string_view decimalSeparator);

// RatioAnswerText for a value of any sign, as coefficients have: "−0,1234"
// with the minus sign U+2212, and "0" for zero.
std::string SignedAnswerText(long double value, std::string_view decimalSeparator);

}  // namespace lambrika
