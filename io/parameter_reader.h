// Reading the four-line parameter file. The reader is more tolerant than the
// writer: blank lines, leading blanks and text after a value on its line are
// ignored, and a file that ends early reads its missing values as 0.
#pragma once

#include "io/number_text.h"

#include <cstddef>
#include <string_view>

namespace lambrika {

// Longest run of characters taken as one value; the rest of a longer run is
// discarded with its line.
inline constexpr std::size_t kRealValueLength = 64;
inline constexpr std::size_t kIntegerValueLength = 32;

// Reads the values of a parameter file one at a time, so that the open
// command can store each value as soon as it is read and stop at the first
// failure. The bytes are not copied and must outlive the reader.
//
// Each read skips every character of code 32 or below (blanks, tabs, CR, LF,
// other control characters, also across lines), takes the run of characters
// of code above 32 that follows (cut at the value's maximum length), parses
// it, and then discards the rest of the line up to and including its LF.
// Bytes are compared as unsigned values, so bytes of 128 and above belong to
// a run (and make it malformed). When the input ends before a value, the
// value is 0 and no error is reported; every later read does the same.
// After a failure the reader stands after the failing line.
class ParameterReader {
public:
    explicit ParameterReader(std::string_view bytes);

    // A real value (lines 1, 2 and 4). On a malformed run the result carries
    // kInvalidNumericInput and the partial value described at ParseRealText.
    RealValue ReadReal();

    // An integer value (line 3), within the signed 32-bit range; failures as
    // for ReadReal.
    IntegerValue ReadInteger();

private:
    std::string_view TakeValueRun(std::size_t maxLength);
    void DiscardRestOfLine();

    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

}  // namespace lambrika
