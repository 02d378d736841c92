// A runner's raw values: chosen-line sums, grade values, attitude and the
// propensity penalty.
#include "vuzo/analysis/runner_sums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vuzo {
namespace {

// The third character of the calls goes into ESP and the fifth into LSP: "21331" and "45674" give
// 3 + 6 = 9 and 1 + 4 = 5. In "2 . 1" the third is a point, so ESP stays 0 while LSP gets 1.
TEST(RunnerSums, ChosenLinesAddCallsFinishesLengthsAndGrades) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> lines;  // postToFinish, lengthWonBy, runningTime
    std::int16_t esp, lsp, lengths;
  };
  const Case cases[] = {
      {"1/8 call and finish", {{"21331", "2   ", "30.45"}, {"45674", "6   ", "30.90"}}, 9, 5, 8},
      {"lengths rounded at each addition", {{"11111", "1.5 ", "30.10"}, {"11111", "2.5 ", "30.10"}}, 2, 2, 4},
      {"a winner's lengths lower the sum", {{"11111", "3   ", "0"}, {"11111", "-3  ", "0"}}, 2, 2, 0},
      {"calls that are no digit count 0", {{"2 . 1", "    ", "     "}}, 0, 1, 0},
  };
  for (const Case& c : cases) {
    // Fresh scores for each case, because AddChosenLine adds to what the runner already holds.
    RaceScores race;
    race[2].SPEED = 99.99;
    for (const auto& l : c.lines) AddChosenLine(race, 2, l[0], l[1], l[2], 3);
    EXPECT_EQ(race[2].ESP, c.esp) << c.what;
    EXPECT_EQ(race[2].LSP, c.lsp) << c.what;
    EXPECT_EQ(race[2].lengthWonByTotal, c.lengths) << c.what;
    EXPECT_EQ(race[2].GRADE, 3 * static_cast<int>(c.lines.size())) << c.what;
  }
}

TEST(RunnerSums, LengthsOneAndAHalfThenTwoAndAHalf) {
  RaceScores race;
  AddChosenLine(race, 1, "11111", "1.5 ", "0", 0);
  EXPECT_EQ(race[1].lengthWonByTotal, 2);
  AddChosenLine(race, 1, "11111", "2.5 ", "0", 0);
  // 2 + 2.5 = 4.5 goes to the even 4; rounding halves up would give 5.
  EXPECT_EQ(race[1].lengthWonByTotal, 4);
}

TEST(RunnerSums, RunningTimesAre32BitFloatsAndStrictlyLowerWins) {
  RaceScores race;
  // The start value must lie above the times used, since a time replaces SPEED only when it is
  // lower.
  race[1].SPEED = race[2].SPEED = race[3].SPEED = 99.99;
  AddChosenLine(race, 1, "11111", "0", "30.45", 0);
  AddChosenLine(race, 1, "11111", "0", "0", 0);  // no time
  // The "0" line is numerically lower than 30.45 but leaves SPEED alone. The time is narrowed to
  // float before it is widened, so it differs from the double 30.45.
  EXPECT_EQ(race[1].SPEED, static_cast<double>(30.45f));
  EXPECT_NE(race[1].SPEED, 30.45);
  AddChosenLine(race, 2, "11111", "0", "30.12", 0);
  AddChosenLine(race, 3, "11111", "0", "30.12", 0);  // a tie keeps post 2
  EXPECT_EQ(race.fastestTime, 30.12f);
  EXPECT_EQ(race.fastestPost, 2);
  EXPECT_EQ(race[3].SPEED, static_cast<double>(30.12f));
  AddChosenLine(race, 3, "11111", "0", "     ", 0);  // blank: no time
  EXPECT_EQ(race.fastestPost, 2);
}

TEST(RunnerSums, GradeValuesRegularFirstThenCustomElseTheLastLookedUp) {
  GradeFactors f;
  f.regular = {1.5f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f};
  f.codes = {"A ", "X ", "AA", std::string(2, '\0'), "", "", "", ""};
  f.values = {99.0f, 7.5f, 8.4f, 0, 0, 0, 0, 0};
  // One lookup serves all the calls below and remembers its last value, so their order matters.
  GradeLookup lookup;
  EXPECT_EQ(lookup.ValueOf("ZZ", f), 0);  // nothing looked up yet
  EXPECT_EQ(lookup.ValueOf("A ", f), 2);  // 1.5 rounds to 2; custom "A " never reached
  EXPECT_EQ(lookup.ValueOf("ZZ", f), 2);  // the last value again
  EXPECT_EQ(lookup.ValueOf("B ", f), 2);  // 2.5 rounds to 2
  EXPECT_EQ(lookup.ValueOf("X ", f), 8);  // 7.5 rounds to 8
  EXPECT_EQ(lookup.ValueOf("AA", f), 8);
  // Codes are compared with their trailing blank: "A" finds neither the regular 2 nor a custom
  // code and repeats the 8 of "AA".
  EXPECT_EQ(lookup.ValueOf("A", f), 8);  // not "A ": no match, the last value
  EXPECT_EQ(lookup.ValueOf("M ", f), 6);
}

TEST(RunnerSums, AttitudeIsTheInTheMoneyPercentRoundedDown) {
  EXPECT_EQ(AttitudeFromCareer(10, 2, 1, 1), 40);
  EXPECT_EQ(AttitudeFromCareer(3, 1, 0, 0), 33);
  EXPECT_EQ(AttitudeFromCareer(3, 0, 0, 2), 66);
  // 100 * 1 / -3 is -33.3; truncation toward zero would give -33.
  EXPECT_EQ(AttitudeFromCareer(-3, 1, 0, 0), -34);  // floor below 0 as well
}

// The step starts at the rounded factor and drops by 1 with each finish charged. Finishes of 4 or
// worse are charged; 1 to 3 or a blank clears the sum and restores the step, so "4 4" costs 5, not
// 5 + 4.
TEST(RunnerSums, PropensityPenaltyChargesTheRunSinceTheLastFinishInTheMoney) {
  struct Case {
    float factor;
    const char* finishes;  // oldest first
    std::int16_t penalty;
  };
  const Case cases[] = {
      {5, "2574", 12},  // 5 + 4 + 3
      {5, "51", 0},     // reset by the newest finish
      {5, "4 4", 5},    // no finish given counts as in the money
      {2, "5555", 2},   // 2 + 1 + 0 - 1: the step falls below 0
      {4.5f, "99", 7},  // step 4.5 rounds to 4
      {5.5f, "9", 6},   // 5.5 rounds to 6
      {5, "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PropensityPenalty(c.factor, c.finishes), c.penalty) << c.finishes;
  }
}

TEST(RunnerSums, ScratchedRunnerScoresPostPlus100) {
  RunnerScores r;
  r.lengthWonByTotal = 3;
  Scratch(r, 4);
  for (std::int16_t v : {r.ESP, r.LSP, r.GRADE, r.POST, r.ATTDE, r.PropW}) EXPECT_EQ(v, 104);
  EXPECT_EQ(r.SPEED, 104.0);
  // The lengths are the one value checked here that Scratch leaves as it was.
  EXPECT_EQ(r.lengthWonByTotal, 3);
}

TEST(RunnerSums, ValuesBeyond16BitsOverflow) {
  GradeFactors f;
  f.regular[0] = 40000.0f;
  GradeLookup lookup;
  EXPECT_THROW(lookup.ValueOf("A ", f), Overflow);
  RaceScores race;
  race[1].GRADE = 32760;
  // 32760 + 10 = 32770 passes the 16-bit maximum of 32767.
  EXPECT_THROW(AddChosenLine(race, 1, "11111", "0", "0", 10), Overflow);
  // The factor itself fits in 16 bits; the sum does not, as 30000 + 29999 is already too large.
  EXPECT_THROW(PropensityPenalty(30000, "5555"), Overflow);
}

}  // namespace
}  // namespace vuzo
