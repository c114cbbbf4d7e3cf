// A set written for a learning platform, read back as the platform reads it:
// the XML parsed, each question's Cloze fields taken apart and graded.
#include "report/moodle_quiz.h"
#include "report/typed_quiz.h"
#include "report/wedge_quiz.h"

#include "core/answer_check.h"
#include "core/problem_kinds.h"
#include "core/set_code.h"
#include "diagram/variant_answers.h"

#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lambrika {
namespace {

// What ReadBack keeps of one question element. The entry that sets the category is a question
// element as well, so it takes a place in the list like the variants do. The strings are stored
// after the XML layer is undone: entities of the HTML inside them are still there, which is why
// the markup test looks for &lt; and not for <.
struct ReadQuestion {
    std::string Type;
    std::string Name;
    std::string TextFormat;
    std::string Text;
    std::string Feedback;
};

// Questions keeps the file's order, with the category entry at index 0. Variant k is therefore
// found at Questions[k + 1], and the list is one longer than the set.
struct ReadQuiz {
    std::string Category;
    std::vector<ReadQuestion> Questions;
};

// The file as an XML reader sees it; fails the test when it is not
// well-formed.
ReadQuiz ReadBack(const std::string& xml)
{
    ReadQuiz quiz;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    // Points at the question being filled. It is null until the first question element starts,
    // which is why the branches that write through it test it first.
    ReadQuestion* question = nullptr;
    // Names of the open elements, outermost first. A text element says nothing about its own role,
    // so the name just above it decides the field: in quiz, question, questiontext, text the
    // parent is questiontext.
    std::vector<std::string> path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const std::string name = reader.name().toString().toStdString();
            path.push_back(name);
            if (name == "question") {
                quiz.Questions.push_back({reader.attributes().value("type").toString().toStdString(), {}, {}, {}, {}});
                // Taken again after each push_back, since growing the vector may move the
                // questions and leave the earlier pointer dangling.
                question = &quiz.Questions.back();
            } else if (name == "questiontext" && question) {
                question->TextFormat = reader.attributes().value("format").toString().toStdString();
            } else if (name == "text" && path.size() >= 2) {
                const std::string parent = path[path.size() - 2];
                // readElementText reads through the closing tag of this text element, so the loop
                // never sees that end. The path has to be popped here by hand, or each later
                // parent would be looked up one level too deep.
                const std::string text = reader.readElementText().toStdString();
                path.pop_back();
                if (parent == "category")
                    quiz.Category = text;
                else if (parent == "name" && question)
                    question->Name = text;
                else if (parent == "questiontext" && question)
                    question->Text = text;
                else if (parent == "generalfeedback" && question)
                    question->Feedback = text;
            }
        } else if (reader.isEndElement()) {
            path.pop_back();
        }
    }
    // An EXPECT, because the ASSERT macros return without a value and can't stand in a function
    // that returns one. After an error atEnd is true, so the loop stops and the caller gets what
    // was read up to there.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return quiz;
}

// One embedded answer as Moodle's Cloze reads it.
struct ClozeField {
    std::string Kind;                                                    // NUMERICAL or MULTICHOICE
    // The tolerance is set for NUMERICAL fields only; a MULTICHOICE answer has none, and Grade
    // picks its way of comparing by that.
    std::vector<std::pair<std::string, std::optional<double>>> Answers;  // right ones: text, tolerance
    // Options without a leading equals sign, an empty option included, kept as they stand in the
    // field.
    std::vector<std::string> Wrong;
};

// Reads a number with a decimal point whatever the locale. The whole text must be used up: in 1,5
// the reading stops at the comma, the test is marked failed and 1 is returned, since the failure
// doesn't end the caller.
double Parse(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// Takes each opening brace as the start of a field, so the text around the fields must hold no
// braces. Backslash escapes are not undone: an escaped closing brace would end the field early,
// and the markup test compares the raw text instead.
std::vector<ClozeField> Fields(const std::string& html)
{
    std::vector<ClozeField> fields;
    for (std::size_t at = html.find('{'); at != std::string::npos; at = html.find('{', at + 1)) {
        const std::size_t end = html.find('}', at);
        const std::string body = html.substr(at + 1, end - at - 1);  // 1:KIND:=a:t~=b:t
        // The search starts at 2 to step over the one-digit weight and its colon. In
        // 1:NUMERICAL:=39.3:0.5 it finds the colon at 11, the kind is the 9 characters from 2 on,
        // and the answers begin at 12.
        const std::size_t kindEnd = body.find(':', 2);
        ClozeField field;
        field.Kind = body.substr(2, kindEnd - 2);
        // The added tilde closes the last option too, so the loop needs no special case for it.
        std::string rest = body.substr(kindEnd + 1) + "~";
        for (std::size_t from = 0, tilde; (tilde = rest.find('~', from)) != std::string::npos; from = tilde + 1) {
            std::string answer = rest.substr(from, tilde - from);
            if (answer.empty() || answer[0] != '=') {
                field.Wrong.push_back(answer);
                continue;
            }
            answer.erase(0, 1);
            if (field.Kind == "NUMERICAL") {
                // What follows the first colon is the tolerance: 39.3:0.5 gives the text 39.3 and
                // the tolerance 0.5. The value stays text so that a test can check its digits.
                const std::size_t colon = answer.find(':');
                field.Answers.push_back({answer.substr(0, colon), Parse(answer.substr(colon + 1))});
            } else {
                field.Answers.push_back({answer, std::nullopt});
            }
        }
        fields.push_back(field);
    }
    return fields;
}

// How the platform marks a student's entry in one field.
bool Grade(const ClozeField& field, const std::string& entry)
{
    // One matching answer is enough, which is how a field can accept both the exact value and the
    // construction's. The tolerance's edge counts as right: around 39.3 with 0.5 an entry of 39.7
    // passes and 39.9 fails.
    for (const auto& [right, tolerance] : field.Answers) {
        if (tolerance) {
            if (std::fabs(Parse(entry) - Parse(right)) <= *tolerance)
                return true;
        } else if (entry == right) {
            return true;
        }
    }
    return false;
}

// A number as a student might type it, with enough digits for the tolerance.
std::string Text(double x)
{
    // The shortest text that reads back as the same double, far below 64 characters. to_chars
    // writes no closing zero, so the string is built from the two pointers.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, res.ptr);
}

// Count and seed are fixed here and all else keeps its default. The tests rely on each variant
// having an attached shock, as the first one expects the answer да throughout.
SetDefinition SmallSet()
{
    SetDefinition d;
    d.Count = 6;
    d.Seed = 42;
    return d;
}

TEST(MoodleQuiz, EveryVariantIsOneClozeQuestionWithItsRightValuesAndTolerances)
{
    const SetDefinition definition = SmallSet();
    const std::vector<VariantAnswer> answers = SolveVariants(definition, MakeVariantSet(definition));
    // In order: the shock angle's tolerance in degrees, the other quantities' in percent, and
    // whether the construction's values count as right.
    const CheckTolerances tolerances{0.5L, 2.0L, false};
    const std::string code = EncodeSetCode(definition);
    const ReadQuiz quiz = ReadBack(MoodleXml(WedgeQuiz("Косой скачок", code, definition, answers, tolerances)));

    EXPECT_EQ(quiz.Category, "$course$/top/Косой скачок (" + code + ")");
    ASSERT_EQ(quiz.Questions.size(), answers.size() + 1);
    EXPECT_EQ(quiz.Questions[0].Type, "category");
    for (std::size_t k = 0; k < answers.size(); ++k) {
        const ReadQuestion& q = quiz.Questions[k + 1];
        const VariantAnswer& a = answers[k];
        SCOPED_TRACE(q.Name);
        EXPECT_EQ(q.Type, "cloze");
        EXPECT_EQ(q.TextFormat, "html");
        EXPECT_EQ(q.Name, "Вариант " + std::to_string(a.Problem.Number));
        EXPECT_NE(q.Text.find("χ = " + std::to_string(a.Problem.AngleDegrees) + "°"), std::string::npos);
        EXPECT_NE(q.Text.find("υ₁ = " + std::to_string(a.Problem.Speed) + " м/с"), std::string::npos);
        EXPECT_NE(q.Feedback.find("Скачок присоединён: да"), std::string::npos);

        const std::vector<ClozeField> fields = Fields(q.Text);
        ASSERT_EQ(fields.size(), kAnsweredQuantities + 1);
        for (std::size_t n = 0; n < kAnsweredQuantities; ++n) {
            const ClozeField& f = fields[n];
            // The fields follow the order of the enumeration, with the choice about attachment
            // after the last number.
            const auto quantity = static_cast<AnsweredQuantity>(n);
            const double right = static_cast<double>(RightValues(a, quantity).Exact);
            // Degrees for the shock angle whatever its size, a share for the rest: a right value
            // of 1.64 allows 0.0328 to either side.
            const double allowed = quantity == AnsweredQuantity::ShockAngle ? 0.5 : std::fabs(right) * 0.02;
            ASSERT_EQ(f.Kind, "NUMERICAL");
            // Exactly one, because the construction's values are switched off in these tolerances.
            ASSERT_EQ(f.Answers.size(), 1U);
            EXPECT_EQ(Parse(f.Answers[0].first), right);  // every digit of the double
            EXPECT_NEAR(*f.Answers[0].second, allowed, allowed * 1e-12);
            EXPECT_TRUE(Grade(f, Text(right)));
            // Entries at 0.9 and 1.1 of the tolerance keep clear of the edge itself, where
            // rounding would decide. The rejections need a right value other than zero, or the
            // tolerance would vanish and the entry would equal the answer.
            EXPECT_TRUE(Grade(f, Text(right + 0.9 * allowed)));
            EXPECT_TRUE(Grade(f, Text(right - 0.9 * allowed)));
            EXPECT_FALSE(Grade(f, Text(right + 1.1 * allowed)));
            EXPECT_FALSE(Grade(f, Text(right - 1.1 * allowed)));
        }
        const ClozeField& attached = fields.back();
        EXPECT_EQ(attached.Kind, "MULTICHOICE");
        EXPECT_TRUE(Grade(attached, "да"));
        EXPECT_FALSE(Grade(attached, "нет"));
        EXPECT_EQ(attached.Wrong, std::vector<std::string>{"нет"});
    }
}

TEST(MoodleQuiz, TheConstructionsValuesAreAcceptedOnlyWhenTheTeacherAllowsThem)
{
    const SetDefinition definition = SmallSet();
    const std::vector<VariantAnswer> answers = SolveVariants(definition, MakeVariantSet(definition));
    for (const bool allow : {false, true}) {
        // Tolerances this tight separate the two values: an entry equal to the construction's
        // angle can pass only if that angle is listed as an answer of its own.
        const CheckTolerances tolerances{0.01L, 0.01L, allow};
        const ReadQuiz quiz = ReadBack(MoodleXml(WedgeQuiz("Набор", "X", definition, answers, tolerances)));
        // Index 1 is the first variant, after the category entry, and so belongs to answers[0].
        const std::vector<ClozeField> fields = Fields(quiz.Questions[1].Text);
        const CheckedValue beta = RightValues(answers[0], AnsweredQuantity::ShockAngle);
        // The construction reads the angle off a drawing: it is further from
        // the exact one than this tolerance.
        ASSERT_GT(std::fabs(beta.Graphical - beta.Exact), 0.02L);
        // The grade must equal the switch itself: refused in the first pass, accepted in the
        // second. The exact value is accepted in both.
        EXPECT_EQ(Grade(fields[0], Text(static_cast<double>(beta.Graphical))), allow);
        EXPECT_TRUE(Grade(fields[0], Text(static_cast<double>(beta.Exact))));
    }
}

TEST(MoodleQuiz, MarkupInTheSetsNameOrAnAnswerKeepsTheFileWellFormed)
{
    QuizQuestion q{"Вариант <1> & \"2\"", {"a < b && c > d ]]> e"}, {}, {"ответ ]]> <b>"}};
    AskedItem choice;
    choice.Is = AskedItem::Kind::Choice;
    // Caption, options and the index of the right option. The options hold the characters that
    // have a meaning inside a Cloze field.
    choice.Choice = {"Выбор", {"да}~#", "нет/\"\\"}, 0};
    q.Asked.push_back(choice);
    const ReadQuiz quiz = ReadBack(MoodleXml({"Физика / 2 курс & <группа>", {q}}));
    // Moodle reads a single slash as the step into a subcategory.
    EXPECT_EQ(quiz.Category, "$course$/top/Физика // 2 курс & <группа>");
    ASSERT_EQ(quiz.Questions.size(), 2U);
    EXPECT_EQ(quiz.Questions[1].Name, "Вариант <1> & \"2\"");
    // Read after the XML layer is gone, so one layer of HTML escaping must remain. The ]]> in the
    // source text would end a CDATA section if it were written as it stands.
    EXPECT_NE(quiz.Questions[1].Text.find("a &lt; b &amp;&amp; c &gt; d ]]&gt; e"), std::string::npos);
    EXPECT_NE(quiz.Questions[1].Feedback.find("ответ ]]&gt; &lt;b&gt;"), std::string::npos);
    // Inside the field the special characters carry a backslash, while the tilde between the two
    // options stays bare because it separates them. The equals sign stands before option 0, the
    // right one.
    EXPECT_NE(quiz.Questions[1].Text.find("{1:MULTICHOICE:=да\\}\\~\\#~нет\\/\\\"\\\\}"), std::string::npos);
}

// Every other kind's set: a field per asked quantity, in the kind's order,
// numbers graded with its tolerance, choices by the kind's words.
TEST(MoodleQuiz, ASetOfAnotherKindAsksEachOfItsQuantities)
{
    TypedSetDefinition d = DefaultTypedSet(ProblemType::Airfoil);
    d.Count = 4;
    d.Seed = 3;
    const std::vector<TypedAnswer> answers = SolveTypedVariants(d, DrawTypedVariants(d));
    const ProblemKind& kind = KindOf(d.Type);
    const ReadQuiz quiz = ReadBack(MoodleXml(TypedQuiz("Профиль", EncodeTypedSetCode(d), d, answers, 0.5L, 2.0L)));
    ASSERT_EQ(quiz.Questions.size(), answers.size() + 1);
    EXPECT_EQ(quiz.Category, "$course$/top/Профиль (" + EncodeTypedSetCode(d) + ")");
    for (std::size_t v = 0; v < answers.size(); ++v) {
        const ReadQuestion& q = quiz.Questions[v + 1];
        SCOPED_TRACE(q.Name);
        EXPECT_NE(q.Text.find(GivenLine(d, answers[v].Problem)), std::string::npos);
        const std::vector<ClozeField> fields = Fields(q.Text);
        ASSERT_EQ(fields.size(), kind.Asked.size());
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const AskedQuantity& asked = kind.Asked[k];
            // Values runs parallel to the kind's Asked list. For a choice the number is the index
            // of the right option, so 1 means that the second option alone must be graded right.
            const long double right = answers[v].Values[k];
            if (asked.Is == AskedQuantity::Kind::Choice) {
                EXPECT_EQ(fields[k].Kind, "MULTICHOICE");
                for (std::size_t option = 0; option < asked.Options.size(); ++option)
                    EXPECT_EQ(Grade(fields[k], asked.Options[option]), option == static_cast<std::size_t>(right))
                        << asked.Caption;
                continue;
            }
            EXPECT_EQ(fields[k].Kind, "NUMERICAL");
            const double allowed = static_cast<double>(std::fabs(right) * 0.02L);
            EXPECT_EQ(Parse(fields[k].Answers.at(0).first), static_cast<double>(right));
            EXPECT_TRUE(Grade(fields[k], Text(static_cast<double>(right) + 0.9 * allowed))) << asked.Caption;
            // A right value of zero has a zero tolerance, and the entry above it would be zero as
            // well and rightly accepted, so the rejection is tried only where there is a width.
            if (allowed > 0) {
                EXPECT_FALSE(Grade(fields[k], Text(static_cast<double>(right) + 1.1 * allowed))) << asked.Caption;
            }
        }
    }
}

}  // namespace
}  // namespace lambrika
