// The answers table of a set of another problem kind.
#include "report/typed_set_csv.h"

#include "core/problem_kinds.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace lambrika {
namespace {

// Splits at each separator and knows nothing of quotes. An empty field in the middle is kept, but
// one after a final separator is lost: "a,,b" gives three fields, "a," gives one.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    return fields;
}

// The first five columns are the variant number and the four given values; the asked quantities
// follow in the order of kind.Asked, which also indexes a.Values.
TEST(TypedAnswersCsv, HasTheKindsColumnsAndReadsBackToEveryValue)
{
    TypedSetDefinition d = DefaultTypedSet(ProblemType::Airfoil);
    d.Count = 5;
    d.Seed = 11;
    const std::vector<TypedAnswer> answers = SolveTypedVariants(d, DrawTypedVariants(d));
    const ProblemKind& kind = KindOf(d.Type);
    std::istringstream csv(TypedAnswersCsv(d, answers, "."));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line,
              "variant,mach,half_angle,incidence,gamma,upper_front_wave,upper_front_p_p1,upper_rear_wave,"
              "upper_rear_p_p1,lower_front_wave,lower_front_p_p1,lower_rear_wave,lower_rear_p_p1,c_y,c_x,m_z,k,"
              "linear_c_y,linear_c_x");
    for (const TypedAnswer& a : answers) {
        ASSERT_TRUE(std::getline(csv, line));
        const std::vector<std::string> fields = Split(line, ',');
        ASSERT_EQ(fields.size(), 5 + kind.Asked.size()) << line;
        EXPECT_EQ(fields[0], std::to_string(a.Problem.Number));
        // Given[0] counts tenths, and a whole number is written without a fraction: 25 gives
        // "2.5", 30 gives "3".
        EXPECT_EQ(fields[1], std::to_string(a.Problem.Given[0] / 10) +
                                 (a.Problem.Given[0] % 10 ? "." + std::to_string(a.Problem.Given[0] % 10) : ""));
        for (std::size_t k = 0; k < kind.Asked.size(); ++k) {
            const std::string& field = fields[5 + k];
            // A choice is stored as an index into Keys but written as the key itself; at() throws
            // if the index is out of range.
            if (kind.Asked[k].Is == AskedQuantity::Kind::Choice) {
                EXPECT_EQ(field, kind.Asked[k].Keys.at(static_cast<std::size_t>(a.Values[k])));
                continue;
            }
            double value = 0;
            // from_chars reads only a decimal point, whatever the locale. The exact comparison
            // below holds only if the text has enough digits to restore the same double.
            std::from_chars(field.data(), field.data() + field.size(), value);
            EXPECT_EQ(value, static_cast<double>(a.Values[k])) << kind.Asked[k].Column;
        }
    }
    EXPECT_FALSE(std::getline(csv, line));
    // With a decimal comma the fields are separated by semicolons.
    std::istringstream comma(TypedAnswersCsv(d, answers, ","));
    std::getline(comma, line);
    EXPECT_EQ(Split(line, ';').size(), 5 + kind.Asked.size());
}

}  // namespace
}  // namespace lambrika
