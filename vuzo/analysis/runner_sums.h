#pragma once
// A runner's raw values from its race lines: the sums of the chosen lines,
// the grade values, the attitude from the career totals and the
// propensity-to-win penalty from the whole record. Plain values in and out.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "vuzo/analysis/runner_scores.h"

namespace vuzo {

// The numeric value of character `index` (0-based) of a text, 0 past its end:
// how a call of postToFinish is read (2 = the call at the 1/8, 4 = the finish).
double CharacterValue(std::string_view text, std::size_t index);

// Adds one chosen line of the runner at `post`: its call at the 1/8 to ESP,
// its finish to LSP, its lengths won by to lengthWonByTotal (rounded at each
// addition), its grade value to GRADE; a running time that is not 0, read as
// a 32-bit float, lowers SPEED and the race's fastest time when it is
// strictly lower (so the earlier post keeps a tie).
void AddChosenLine(RaceScores& race, int post, std::string_view postToFinish, std::string_view lengthWonBy,
                   std::string_view runningTime, std::int16_t gradeValue);

// The grade values of a factor set: the regular grades A, B, C, D, E and M,
// then the eight custom codes with their values.
struct GradeFactors {
  std::array<float, 6> regular{};
  std::array<std::string, 8> codes{};
  std::array<float, 8> values{};
};

// The grade value of a line's 2-character grade. A grade that matches
// nothing gives the value last looked up, which lives for the whole
// analysis: across runners and races.
class GradeLookup {
 public:
  std::int16_t ValueOf(std::string_view grade, const GradeFactors& factors);

 private:
  std::int16_t last_ = 0;
};

// floor(100 x (wins + places + shows) / starts); starts must not be 0.
std::int16_t AttitudeFromCareer(std::int16_t starts, std::int16_t wins, std::int16_t places,
                                std::int16_t shows);

// The penalty for the run of finishes out of the money (4 or more) since the
// last finish in the money (3 or less, or none given): each adds the step,
// which starts at the factor rounded and falls by 1 each time, below 0 too.
// `finishes` holds the fifth call of every line, oldest first.
std::int16_t PropensityPenalty(float propensityFactor, std::string_view finishes);

// A runner that is not in the index: every score but the lengths is post + 100.
void Scratch(RunnerScores& runner, int post);

}  // namespace vuzo
