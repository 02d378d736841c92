#pragma once
// The scores of one race's runners, by post, as the line sums form them and
// the factoring measures them; plain values, no screen and no files.
#include <array>
#include <cstdint>
#include <string>

#include "platform/slot.h"

namespace vuzo {

inline constexpr int kMaxPosts = 9;

// A value too large for the 16-bit integer that is to hold it: the race
// loop raises it as error 6.
struct Overflow {};

// The 16-bit integer of `v` rounded halves to even; Overflow when it does not
// fit.
std::int16_t RoundedInt16(double v);

struct RunnerScores {
  std::int16_t ESP = 0;
  std::int16_t LSP = 0;
  std::int16_t lengthWonByTotal = 0;
  std::int16_t GRADE = 0;
  double SPEED = 0;
  std::int16_t ATTDE = 0;
  std::int16_t POST = 0;
  std::int16_t PropW = 0;
  std::int16_t TOTAL = 0;
  double totalAdjustment = 0;
  std::string trackPreference;  // "I", "M" or "O" from the newest line; empty at first
};

// One race's runners (slots 1..9) and its fastest time so far.
struct RaceScores {
  std::array<RunnerScores, kMaxPosts + 1> runner{};
  float fastestTime = 99.99f;
  int fastestPost = 0;  // 0 = none
  RunnerScores& operator[](int post) { return runner.at(platform::Slot(post)); }
  const RunnerScores& operator[](int post) const { return runner.at(platform::Slot(post)); }
};

}  // namespace vuzo
