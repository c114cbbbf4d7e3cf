// Numbers as the windows and their pictures show them to a reader: a
// typographic minus, and a power of ten written out (4,747·10⁻⁵) where the
// plain decimal form would need it, never the "E" of files.
#pragma once

#include <string>
#include <string_view>

namespace lambrika {

// p/p1 of an airfoil face, in its table and on its picture alike.
inline constexpr int kPressureRatioDigits = 5;

// x to `digits` significant digits (whole numbers keep all theirs), trailing
// zeros dropped, "−" for a negative value. Below 1e-4 or from 1e15 up in
// magnitude: four significant digits times a power of ten ("−4,747·10⁻⁵").
std::string ShownNumber(long double x, int digits, std::string_view decimalSeparator);

// A text from FloatToStr with its minus made typographic ("-7,5" → "−7,5").
std::string ShownSign(std::string text);

}  // namespace lambrika
