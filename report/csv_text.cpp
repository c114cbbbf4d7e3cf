/*
 * Writes CSV records and numbers. The decimal separator also picks the field separator, so "0,478"
 * fits in a semicolon-separated record without quotes.
 */
#include "report/csv_text.h"

#include <charconv>

namespace lambrika {

char CsvFieldSeparator(std::string_view decimalSeparator) { return decimalSeparator == "," ? ';' : ','; }

std::string CsvLine(const std::vector<std::string>& fields, char separator)
{
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k)
            line += separator;
        const std::string& f = fields[k];
        if (f.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos) {
            line += f;
            continue;
        }
        line += '"';
        for (char c : f) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\n";
}

std::string CsvNumber(double value, std::string_view decimalSeparator)
{
    char buf[40];
    // Without a precision, to_chars writes the shortest text that reads back exactly, at most 24
    // characters for a double, so buf cannot overflow.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t point = text.find('.');
    // With no point, npos makes substr take the whole text: -2 stays "-2".
    std::string out(text.substr(0, point));
    if (point != std::string_view::npos) {
        out += decimalSeparator;
        out += text.substr(point + 1);
    }
    return out;
}

}  // namespace lambrika
