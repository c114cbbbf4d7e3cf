// The wedge's set of variants as questions of a learning platform: the
// worksheet's given data and tasks, one entry per asked value with the
// teacher's tolerances, the answer key as feedback.
#pragma once

#include "core/answer_check.h"
#include "core/variant_answer.h"
#include "report/moodle_quiz.h"

#include <string>
#include <vector>

namespace lambrika {

// The set's questions, one per answer in their order. The category is the
// header with the set code. The angle's tolerance stays absolute; the
// ratios' relative tolerance becomes absolute on each right value; with
// AcceptGraphical the construction's values are accepted beside the exact
// ones, as the checking in the window accepts them.
QuizSet WedgeQuiz(const std::string& header, const std::string& setCode, const SetDefinition& definition,
                  const std::vector<VariantAnswer>& answers, const CheckTolerances& tolerances);

}  // namespace lambrika
