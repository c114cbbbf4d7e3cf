/*
 * Builds the table from one walk over the kind's lists for the header and the same walk for each
 * answer. Column and value meet only by position, so a column added, dropped or moved in one walk
 * needs the same change in the other.
 */
#include "report/typed_set_csv.h"

#include "core/input_fields.h"
#include "core/problem_kinds.h"
#include "report/csv_text.h"

namespace lambrika {

std::string TypedAnswersCsv(const TypedSetDefinition& d, const std::vector<TypedAnswer>& answers,
                            std::string_view decimalSeparator)
{
    const ProblemKind& kind = KindOf(d.Type);
    const char separator = CsvFieldSeparator(decimalSeparator);
    auto number = [&](long double x) { return CsvNumber(static_cast<double>(x), decimalSeparator); };
    std::vector<std::string> header = {"variant"};
    for (const GivenQuantity& q : kind.Given)
        header.emplace_back(q.Column);
    header.emplace_back("gamma");
    for (const AskedQuantity& q : kind.Asked)
        header.emplace_back(q.Column);
    std::string csv = CsvLine(header, separator);
    for (const TypedAnswer& a : answers) {
        std::vector<std::string> row = {std::to_string(a.Problem.Number)};
        for (std::size_t k = 0; k < kind.Given.size(); ++k)
            row.push_back(number(GivenValue(kind.Given[k], a.Problem.Given[k])));
        // Gamma belongs to the set, not the variant, so each row repeats it.
        row.push_back(number(GammaOfTenths(d.GammaTenths)));
        for (std::size_t k = 0; k < kind.Asked.size(); ++k) {
            const AskedQuantity& q = kind.Asked[k];
            // A choice is stored as the index of its keyword; at() throws for an index past the
            // list instead of reading beyond it.
            row.push_back(q.Is == AskedQuantity::Kind::Choice ? q.Keys.at(static_cast<std::size_t>(a.Values[k]))
                                                              : number(a.Values[k]));
        }
        csv += CsvLine(row, separator);
    }
    return csv;
}

}  // namespace lambrika
