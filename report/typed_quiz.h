// A set of another problem kind as questions of a learning platform: the
// given data and the kind's tasks, one entry per asked quantity graded
// within the teacher's tolerances, the answer key as feedback.
#pragma once

#include "core/typed_set.h"
#include "report/moodle_quiz.h"

#include <string>
#include <vector>

namespace lambrika {

// Angles within angleTolerance degrees; the other numbers within
// relativePercent of each right value, turned into an absolute tolerance;
// choices as a choice among the kind's words.
QuizSet TypedQuiz(const std::string& header, const std::string& setCode, const TypedSetDefinition& definition,
                  const std::vector<TypedAnswer>& answers, long double angleTolerance, long double relativePercent);

}  // namespace lambrika
