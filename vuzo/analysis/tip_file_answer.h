#pragma once
// The tip file that the tip sheet and results posting read, by the answer
// to their performance question.
#include <string>
#include <string_view>

namespace vuzo {

// The file number of the tip file that the tip sheet and results posting
// read.
inline constexpr int kAnsweredTipFile = 5;

// The matinee file (written ".Mat") when the answer holds an M in either
// case, the evening file (".dat") for any other answer, Esc and Enter
// included.
std::string AnsweredTipFileName(std::string_view dataPathPrefix, std::string_view racingDate,
                                std::string_view performanceAnswer);

}  // namespace vuzo
