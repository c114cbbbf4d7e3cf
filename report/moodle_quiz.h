// A set of variants as a learning platform's question bank: Moodle XML with
// one question category named after the set and one Cloze (embedded
// answers) question per variant, so that a quiz's "random question" from the
// category gives each student a variant and the platform grades it.
//
// The writer knows no problem: a problem type turns its variants into
// QuizQuestion records (its given data, the values it asks with the answers
// it accepts, its key as feedback), and every type's set is written alike.
#pragma once

#include <string>
#include <vector>

namespace lambrika {

// A right value and how far from it an answer may lie, absolute, in the
// value's unit.
struct AcceptedNumber {
    long double Value = 0;
    long double Tolerance = 0;
};

// One number a student enters; right when it is near any of Accepted.
struct AskedNumber {
    std::string Caption;  // "β, °" — plain text, escaped by the writer
    std::vector<AcceptedNumber> Accepted;
};

// One choice a student makes among Options; Options[Right] is right.
struct AskedChoice {
    std::string Caption;
    std::vector<std::string> Options;
    std::size_t Right = 0;
};

// One asked item, a number or a choice, in the order the worksheet asks.
struct AskedItem {
    enum class Kind { Number, Choice } Is = Kind::Number;
    AskedNumber Number;
    AskedChoice Choice;
};

struct QuizQuestion {
    std::string Name;                // "Вариант 7"
    std::vector<std::string> Given;  // lines of the given data and the tasks, plain text
    std::vector<AskedItem> Asked;
    std::vector<std::string> Answer;  // lines of the answer key, shown as general feedback
};

struct QuizSet {
    std::string Category;  // the set's header and code
    std::vector<QuizQuestion> Questions;
};

// The file, UTF-8: <quiz> with the category and the questions, each
// question's text and feedback HTML in CDATA, numbers with a point and as
// many digits as read back to the same double.
std::string MoodleXml(const QuizSet& set);

}  // namespace lambrika
