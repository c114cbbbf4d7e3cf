#include "report/moodle_quiz.h"

#include "report/csv_text.h"

#include <string_view>

namespace lambrika {

namespace {

// Text as HTML shows it, for the inside of CDATA: the markup characters
// escaped, and "]]>" (which would end the section) cannot arise from it.
std::string Html(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Text as an XML element's content outside CDATA.
std::string XmlText(std::string_view text) { return Html(text); }

// A category's name in its path: Moodle reads "/" as the step to a
// subcategory and "//" as a slash of the name.
std::string CategoryName(std::string_view name)
{
    std::string out;
    for (const char c : name) {
        out += c;
        if (c == '/')
            out += '/';
    }
    return out;
}

// An answer inside a Cloze field: its own markup characters escaped by a
// backslash, as Moodle reads them.
std::string ClozeText(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '}' || c == '#' || c == '~' || c == '/' || c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string Number(long double value) { return CsvNumber(static_cast<double>(value), "."); }

std::string ClozeField(const AskedItem& item)
{
    std::string field = "{1:";
    if (item.Is == AskedItem::Kind::Number) {
        field += "NUMERICAL:";
        bool first = true;
        for (const AcceptedNumber& right : item.Number.Accepted) {
            if (!first)
                field += '~';
            first = false;
            field += "=" + Number(right.Value) + ":" + Number(right.Tolerance);
        }
    } else {
        field += "MULTICHOICE:";
        for (std::size_t k = 0; k < item.Choice.Options.size(); ++k) {
            if (k > 0)
                field += '~';
            if (k == item.Choice.Right)
                field += '=';
            field += ClozeText(item.Choice.Options[k]);
        }
    }
    return field + "}";
}

const std::string& Caption(const AskedItem& item)
{
    return item.Is == AskedItem::Kind::Number ? item.Number.Caption : item.Choice.Caption;
}

std::string Paragraphs(const std::vector<std::string>& lines)
{
    std::string html;
    for (const std::string& line : lines)
        html += "<p>" + Html(line) + "</p>";
    return html;
}

std::string QuestionXml(const QuizQuestion& q)
{
    std::string text = Paragraphs(q.Given);
    for (const AskedItem& item : q.Asked)
        text += "<p>" + Html(Caption(item)) + " " + ClozeField(item) + "</p>";
    return "  <question type=\"cloze\">\n"
           "    <name><text>" +
           XmlText(q.Name) +
           "</text></name>\n"
           "    <questiontext format=\"html\"><text><![CDATA[" +
           text +
           "]]></text></questiontext>\n"
           "    <generalfeedback format=\"html\"><text><![CDATA[" +
           Paragraphs(q.Answer) +
           "]]></text></generalfeedback>\n"
           "    <penalty>0.3333333</penalty>\n"
           "    <hidden>0</hidden>\n"
           "  </question>\n";
}

}  // namespace

std::string MoodleXml(const QuizSet& set)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    xml += "  <question type=\"category\">\n    <category><text>$course$/top/" + XmlText(CategoryName(set.Category)) +
           "</text></category>\n  </question>\n";
    for (const QuizQuestion& q : set.Questions)
        xml += QuestionXml(q);
    return xml + "</quiz>\n";
}

}  // namespace lambrika
