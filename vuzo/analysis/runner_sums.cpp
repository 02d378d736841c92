/*
 * Turns the text of a runner's race lines into the 16-bit scores that the race keeps by post.
 * Chosen lines are added one at a time, each with a grade value looked up beforehand, while
 * attitude and penalty are worked out in one call from totals or the whole record. Sums pass
 * through RoundedInt16, which throws Overflow instead of wrapping, so a throw partway through a
 * line leaves its earlier sums already added.
 */
#include "vuzo/analysis/runner_sums.h"

#include <cmath>

#include "platform/text.h"

namespace vuzo {

std::int16_t RoundedInt16(double v) {
  const std::optional<std::int16_t> r = platform::ToInt16(v);
  if (!r) throw Overflow{};
  return *r;
}

double CharacterValue(std::string_view text, std::size_t index) {
  return index < text.size() ? platform::NumericValue(text.substr(index, 1)) : 0;
}

void AddChosenLine(RaceScores& race, int post, std::string_view postToFinish, std::string_view lengthWonBy,
                   std::string_view runningTime, std::int16_t gradeValue) {
  RunnerScores& r = race[post];
  r.ESP = RoundedInt16(r.ESP + CharacterValue(postToFinish, 2));
  r.LSP = RoundedInt16(r.LSP + CharacterValue(postToFinish, 4));
  // Rounding at each step matters: two lines of 2.5 give 2, then 4, not 5.
  r.lengthWonByTotal = RoundedInt16(r.lengthWonByTotal + platform::NumericValue(lengthWonBy));
  r.GRADE = RoundedInt16(r.GRADE + gradeValue);
  const float t = static_cast<float>(platform::NumericValue(runningTime));
  // A zero time must stop here, or it would become the race's fastest.
  if (t == 0) return;
  if (t < race.fastestTime) {
    race.fastestTime = t;
    race.fastestPost = post;
  }
  if (t < r.SPEED) r.SPEED = t;
}

std::int16_t GradeLookup::ValueOf(std::string_view grade, const GradeFactors& factors) {
  static constexpr std::string_view kRegular[] = {"A ", "B ", "C ", "D ", "E ", "M "};
  for (std::size_t i = 0; i < factors.regular.size(); ++i) {
    // The grade must include its trailing blank to match. Regular grades are tried first, so a
    // custom code equal to one is never reached.
    if (grade == kRegular[i]) return last_ = RoundedInt16(factors.regular[i]);
  }
  for (std::size_t i = 0; i < factors.codes.size(); ++i) {
    if (grade == factors.codes[i]) return last_ = RoundedInt16(factors.values[i]);
  }
  return last_;
}

std::int16_t AttitudeFromCareer(std::int16_t starts, std::int16_t wins, std::int16_t places,
                                std::int16_t shows) {
  const double inTheMoney = static_cast<double>(wins) + places + shows;
  // With 7 starts and 3 finishes in the money, 42.86 becomes 42.
  return RoundedInt16(std::floor(100.0 * inTheMoney / starts));
}

std::int16_t PropensityPenalty(float propensityFactor, std::string_view finishes) {
  const std::int16_t first = RoundedInt16(propensityFactor);
  std::int16_t step = first;
  std::int16_t penalty = 0;
  for (std::size_t k = 0; k < finishes.size(); ++k) {
    // With factor 3 and finishes "2456", the 2 resets, then 3, 2 and 1 are added for a penalty of
    // 6.
    if (CharacterValue(finishes, k) <= 3) {
      penalty = 0;
      step = first;
    } else {
      penalty = RoundedInt16(static_cast<double>(penalty) + step);
      step = RoundedInt16(static_cast<double>(step) - 1);
    }
  }
  return penalty;
}

void Scratch(RunnerScores& runner, int post) {
  // Post 4 gets 104 in each of these scores; TOTAL is not set here.
  const auto v = static_cast<std::int16_t>(post + 100);
  runner.ESP = runner.LSP = runner.GRADE = runner.POST = runner.ATTDE = runner.PropW = v;
  runner.SPEED = v;
}

}  // namespace vuzo
