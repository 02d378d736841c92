// Factoring, totals, ranking and the adjustment of a race's scores.
#include "vuzo/analysis/factoring.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/slot.h"
#include "vuzo/analysis/runner_sums.h"

namespace vuzo {
namespace {

// A race of `n` runners with the raw ESP sums given, every time 30.00.
RaceScores WithEsp(const std::vector<std::int16_t>& esp) {
  RaceScores race;
  for (std::size_t i = 0; i < esp.size(); ++i) {
    // Posts count from 1 while the vector counts from 0, so esp[0] goes to post 1.
    race[static_cast<int>(i) + 1].ESP = esp[i];
    race[static_cast<int>(i) + 1].SPEED = 30.0;
  }
  // SPEED and the fastest time are both 30, so the speed measure is 0 unless a test sets other
  // times.
  race.fastestTime = 30.0f;
  race.fastestPost = 1;
  return race;
}

TEST(Factoring, EarlySpeedMeasuredFromTheLowestDividedAndRoundedHalfToEven) {
  struct Case {
    std::vector<std::int16_t> raw;
    float factor;
    std::vector<std::int16_t> measured;
  };
  const Case cases[] = {
      {{8, 11, 13}, 2, {0, 2, 2}},        // 1.5 -> 2, 2.5 -> 2
      {{8, 11, 13}, 0, {0, 3, 5}},        // factor 0: the plain differences
      {{12, 9, 9, 15}, 1, {3, 0, 0, 6}},  // tie: post 2 is best, post 3 measures 0 too
      {{7, 14}, 4, {0, 2}},               // 7 / 4 = 1.75
  };
  for (const Case& c : cases) {
    RaceScores race = WithEsp(c.raw);
    const int n = static_cast<int>(c.raw.size());
    // The factors stand in the order early speed, late speed, speed, attitude. Only the first
    // varies here.
    FactorRace(race, n, Factors{c.factor, 1, 0, 0});
    for (int post = 1; post <= n; ++post)
      EXPECT_EQ(race[post].ESP, c.measured[platform::Slot(post - 1)]) << post;
  }
}

TEST(Factoring, LateSpeedCombinationDiffersForTheEarlySpeedBest) {
  // Posts 1 and 2 tie on the lowest ESP (6): post 1 is the best and takes
  // LSP + lengths - 2 x its raw 6; post 2 measures ESP 0 and takes
  // LSP - 2 x 0 + lengths; post 3 measures ESP 4 (factor 1).
  RaceScores race = WithEsp({6, 6, 10});
  race[1].LSP = 20, race[1].lengthWonByTotal = 3;   // 20 + 3 - 12 = 11
  race[2].LSP = 10, race[2].lengthWonByTotal = -2;  // 10 - 0 - 2 = 8
  race[3].LSP = 16, race[3].lengthWonByTotal = 1;   // 16 - 8 + 1 = 9
  // The combinations 11, 8 and 9 are measured from the lowest, 8, and then divided by 2. Taking
  // the measured 0 instead of the raw 6 for post 1 would make its combination 23 and its result 8.
  FactorRace(race, 3, Factors{1, 2, 0, 0});
  EXPECT_EQ(race[1].LSP, 2);  // (11 - 8) / 2 = 1.5 -> 2
  EXPECT_EQ(race[2].LSP, 0);
  EXPECT_EQ(race[3].LSP, 0);  // (9 - 8) / 2 = 0.5 -> 0
}

TEST(Factoring, SpeedTakesTheFloatTimesWidenedAndRoundsDown) {
  RaceScores race = WithEsp({1, 1, 1});
  race.fastestTime = 30.12f;
  race.fastestPost = 2;
  race[1].SPEED = 30.45f;
  race[2].SPEED = 30.12f;
  race[3].SPEED = 99.99;  // no timed line
  // FactorRace overwrites the scores in place, so the copy has to be taken before the first call.
  RaceScores undivided = race;
  FactorRace(race, 3, Factors{1, 1, 0.1f, 0});
  EXPECT_EQ(race[1].SPEED, 3);
  EXPECT_EQ(race[2].SPEED, 0);
  // The quotient is about 698.7, so rounding to the nearest would give 699.
  EXPECT_EQ(race[3].SPEED, 698);  // (99.99 - 30.12) / 0.1
  FactorRace(undivided, 3, Factors{1, 1, 0, 0});
  // With factor 0 the difference is neither divided nor rounded. Both times must be widened from
  // float for exact equality, as 30.45 - 30.12 in doubles is a slightly different number.
  EXPECT_EQ(undivided[1].SPEED, static_cast<double>(30.45f) - static_cast<double>(30.12f));
  EXPECT_NEAR(undivided[1].SPEED, 0.3299999237060547, 1e-15);
  // Negative differences are rounded down too.
  RaceScores slow = WithEsp({1, 1});
  slow.fastestPost = 0;
  slow.fastestTime = 30.5f;
  slow[1].SPEED = 30.25;
  FactorRace(slow, 2, Factors{1, 1, 1, 0});
  // -0.25 goes down to -1, where cutting off the fraction would give 0.
  EXPECT_EQ(slow[1].SPEED, -1);
}

TEST(Factoring, AttitudeMeasuredFromTheHighestScratchedRunnersIncluded) {
  RaceScores race = WithEsp({1, 1, 1, 1});
  race[1].ATTDE = 40;
  race[2].ATTDE = 55;
  race[3].ATTDE = 55;
  Scratch(race[4], 4);  // ATTDE 104: the best of this measure
  // Post 4 is scratched in this copy as well. The later call leaves it out by passing 3 runners.
  RaceScores byOwn = race;
  FactorRace(race, 4, Factors{1, 1, 0, 2});
  EXPECT_EQ(race[4].ATTDE, 0);
  EXPECT_EQ(race[1].ATTDE, 32);  // (104 - 40) / 2
  EXPECT_EQ(race[2].ATTDE, 24);  // 49 / 2 = 24.5 rounded down
  // Without the scratched runner, post 2 wins the tie and post 3 measures 0.
  FactorRace(byOwn, 3, Factors{1, 1, 0, 4});
  EXPECT_EQ(byOwn[2].ATTDE, 0);
  EXPECT_EQ(byOwn[3].ATTDE, 0);
  // This case tells rounding down from rounding half to even, which would give 4. The 24.5 above
  // ends at 24 either way.
  EXPECT_EQ(byOwn[1].ATTDE, 3);  // 15 / 4 = 3.75
  // Factor 0: the values of the line sums stay.
  RaceScores kept = WithEsp({1, 1});
  kept[1].ATTDE = 40, kept[2].ATTDE = 60;
  // For early speed and speed a factor of 0 still measures the differences. For attitude it skips
  // the measuring too, or these two would read 20 and 0.
  FactorRace(kept, 2, Factors{1, 1, 0, 0});
  EXPECT_EQ(kept[1].ATTDE, 40);
  EXPECT_EQ(kept[2].ATTDE, 60);
}

TEST(Factoring, PostValuesByPreferenceSixLowerForAnEarlyRunner) {
  struct Case {
    int post;
    const char* pref;
    std::int16_t measuredEsp;
    std::int16_t post_value;
  };
  const Case cases[] = {
      {4, "M", 3, -12}, {9, "I", 10, 7}, {1, "O", 5, 6}, {3, "I", 4, -8}, {5, "", 0, 0}, {2, "X", 0, 0},
  };
  for (const Case& c : cases) {
    // Another post holds the lowest ESP, 0, so c.post measures its own.
    RaceScores race;
    const int best = c.post == 1 ? 2 : 1;
    race[best].ESP = 0;
    race[c.post].ESP = c.measuredEsp;
    race[c.post].trackPreference = c.pref;
    // A leftover adjustment, set to show that FactorRace clears it. An adjustment therefore has to
    // be entered after factoring, or it is lost.
    race[c.post].totalAdjustment = 5;
    // Nine runners, because one case uses post 9. The early speed factor of 1 leaves the measured
    // ESP as given.
    FactorRace(race, 9, Factors{1, 1, 0, 0});
    EXPECT_EQ(race[c.post].POST, c.post_value) << c.post << c.pref;
    EXPECT_EQ(race[c.post].totalAdjustment, 0);
  }
  RaceScores scratched;
  Scratch(scratched[3], 3);
  FactorRace(scratched, 3, Factors{1, 1, 0, 0});
  EXPECT_EQ(scratched[3].POST, 103);  // no preference: keeps post + 100
}

TEST(Factoring, TotalsRoundAfterSpeedAndAfterTheAdjustment) {
  RaceScores race;
  RunnerScores& r = race[1];
  r.ESP = 10, r.LSP = 12, r.GRADE = 8, r.SPEED = 2.5;  // 30 + 2.5 -> 32
  r.POST = 4, r.ATTDE = 3, r.PropW = 1;                // 40
  r.totalAdjustment = -5.5;                            // 34.5 -> 34
  // The two roundings show in the result: 32.5 goes to 32 before the other 8 points are added, and
  // 34.5 goes to 34. A single rounding at the end would give 32.5 + 8 - 5.5 = 35.
  FormTotals(race, 1);
  EXPECT_EQ(r.TOTAL, 34);
  r.SPEED = 3.5;  // 33.5 -> 34, then 41 - 5.5 = 35.5 -> 36
  FormTotals(race, 1);
  EXPECT_EQ(r.TOTAL, 36);
}

TEST(Factoring, RankingLowestTotalFirstTiesToTheLowerPost999AndAboveLast) {
  RaceScores race;
  // Element 0 is only padding, so that the index is the post.
  const std::int16_t totals[] = {0, 30, 12, 30, 999, 5, 1200, 12, -4};
  for (int post = 1; post <= 8; ++post) race[post].TOTAL = totals[post];
  // The result lists post numbers, best first. Posts 2 and 7 tie on 12 and posts 1 and 3 on 30,
  // and each pair stays in post order.
  EXPECT_EQ(RankingOrder(race, 8), (std::vector<int>{8, 5, 2, 7, 1, 3, 4, 6}));
}

TEST(Factoring, AdjustmentReplacesOnlyAPostOfTheRace) {
  RaceScores race;
  EXPECT_TRUE(AdjustTotal(race, 8, 3, 10));
  EXPECT_TRUE(AdjustTotal(race, 8, 3, 4));  // replaces 10
  EXPECT_EQ(race[3].totalAdjustment, 4);
  EXPECT_TRUE(AdjustTotal(race, 8, 2.5, 1));  // rounds to 2
  EXPECT_EQ(race[2].totalAdjustment, 1);
  // 0.5 rounds to 0, which is below the first post. 1e9 is refused with false, not with an
  // Overflow.
  for (double p : {0.0, 9.0, -1.0, 0.5, 1e9}) EXPECT_FALSE(AdjustTotal(race, 8, p, 7)) << p;
  // Post 9 was refused above with 8 runners, so the limit is the runner count passed in.
  EXPECT_TRUE(AdjustTotal(race, 9, 9, 7));
}

TEST(Factoring, ValuesBeyond16BitsOverflow) {
  RaceScores race = WithEsp({1, 9});
  // The measured difference of 8 divided by 1e-4 is about 80000, beyond the 32767 that 16 bits
  // hold.
  EXPECT_THROW(FactorRace(race, 2, Factors{1e-4f, 1, 0, 0}), Overflow);
  RaceScores big;
  // Each value fits 16 bits by itself, and only their sum of 33000 does not.
  big[1].ESP = 30000, big[1].LSP = 3000;
  EXPECT_THROW(FormTotals(big, 1), Overflow);
  RaceScores adjusted;
  adjusted[1].totalAdjustment = 1e6;
  EXPECT_THROW(FormTotals(adjusted, 1), Overflow);
}

TEST(Factoring, TableRowPictureWithPropWFirstAndTheNameCutTo16) {
  RunnerScores r;
  // Every value has a different width or sign, so a swapped column would show. The values take 7
  // columns each and the total 8, and 0.33 is shown with one decimal as 0.3.
  r.PropW = 12, r.ESP = 2, r.LSP = -3, r.GRADE = 8, r.SPEED = 0.33, r.ATTDE = 24, r.POST = -12, r.TOTAL = 31;
  EXPECT_EQ(TableRow(4, "BOBBY DAZZLER II  ", r),
            " 4 BOBBY DAZZLER II   12.0    2.0   -3.0    8.0    0.3   24.0  -12.0    31.0");
}

}  // namespace
}  // namespace vuzo
