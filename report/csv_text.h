// Comma-separated text for spreadsheets. Where the decimal separator is a
// comma (the Russian locale), fields are separated by semicolons, as
// spreadsheets of that locale expect.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lambrika {

// Every CSV a window saves starts with it: without it, spreadsheets of a
// Russian locale read the UTF-8 text as their own code page.
inline constexpr char kCsvByteOrderMark[] = "\xEF\xBB\xBF";

// ';' for the decimal separator ",", ',' otherwise.
char CsvFieldSeparator(std::string_view decimalSeparator);

// One record ending in "\n". A field holding the separator, a quote or a
// line break is quoted, its quotes doubled.
std::string CsvLine(const std::vector<std::string>& fields, char separator);

// The shortest text that reads back as the same double, with the decimal
// separator given ("0,478", "1,5e-05", "-2").
std::string CsvNumber(double value, std::string_view decimalSeparator);

}  // namespace lambrika
