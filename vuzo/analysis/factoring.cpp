#include "vuzo/analysis/factoring.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace vuzo {
namespace {

// Post values by post (1..9) for the preferences I, M and O.
constexpr std::int16_t kPostValueTable[kMaxPosts + 1][3] = {
    {0, 0, 0},  {-6, 2, 6},  {-4, 0, 4}, {-2, -4, 2}, {0, -6, 0},
    {0, -6, 0}, {2, -4, -2}, {4, 0, -4}, {6, 2, -6},  {7, 3, -7},
};

constexpr char kRowPicture[] =
    "## \\              \\ ####.# ####.# ####.# ####.# ####.# ####.# ####.# #####.#";

// A 16-bit sum or difference, checked.
std::int16_t Int16Of(std::int64_t v) { return RoundedInt16(static_cast<double>(v)); }

// A 16-bit value divided by a 32-bit factor: the quotient is single
// precision, as the integer is widened to the factor's type.
float Quotient(std::int64_t value, float factor) { return static_cast<float>(value) / factor; }

// The post with the strictly lowest value from `start` (so the lowest post
// wins a tie), 0 when none is below `start`.
template <typename Get>
int BestLowest(const RaceScores& race, int n, std::int16_t& lowest, Get get) {
  int best = 0;
  for (int post = 1; post <= n; ++post) {
    if (get(race[post]) < lowest) {
      lowest = get(race[post]);
      best = post;
    }
  }
  return best;
}

// Measures one value from the lowest: the best gets 0, every other post the
// difference, divided by the factor and rounded when it is not 0.
void MeasureFromLowest(RaceScores& race, int n, int best, std::int16_t lowest, float factor,
                       std::int16_t RunnerScores::*field) {
  if (best != 0) race[best].*field = 0;
  for (int post = 1; post <= n; ++post) {
    if (post == best) continue;
    std::int16_t& v = race[post].*field;
    v = Int16Of(static_cast<std::int64_t>(v) - lowest);
    if (factor != 0) v = RoundedInt16(Quotient(v, factor));
  }
}

}  // namespace

std::int16_t PostValue(int post, char preference) {
  const int column = preference == 'I' ? 0 : preference == 'M' ? 1 : 2;
  return kPostValueTable[post][column];
}

namespace {

// Late speed takes in the lengths won by and the early speed: the best
// early runner (`espBest`, of raw ESP `espMin`) with twice its own raw sum,
// the others with twice their measured value.
void MeasureLateSpeed(RaceScores& race, int n, int espBest, std::int16_t espMin, float factor) {
  for (int post = 1; post <= n; ++post) {
    RunnerScores& r = race[post];
    if (post == espBest) {
      r.LSP = Int16Of(static_cast<std::int64_t>(r.LSP) + r.lengthWonByTotal - 2 * espMin);
    } else {
      r.LSP = Int16Of(static_cast<std::int64_t>(r.LSP) - 2 * r.ESP + r.lengthWonByTotal);
    }
  }
  std::int16_t lspMin = 9999;
  const int lspBest = BestLowest(race, n, lspMin, [](const RunnerScores& r) { return r.LSP; });
  MeasureFromLowest(race, n, lspBest, lspMin, factor, &RunnerScores::LSP);
}

// Speed: seconds behind the fastest, divided and rounded down, kept as a
// floating-point value.
void MeasureSpeed(RaceScores& race, int n, float factor) {
  if (race.fastestPost != 0) race[race.fastestPost].SPEED = 0;
  for (int post = 1; post <= n; ++post) {
    if (post == race.fastestPost) continue;
    double& s = race[post].SPEED;
    s -= race.fastestTime;
    if (factor != 0) s = std::floor(s / factor);
  }
}

// Attitude: a higher in-the-money percentage is better, so it is measured
// from the highest value, rounded down. A factor of 0 leaves it as it is.
void MeasureAttitude(RaceScores& race, int n, float factor) {
  if (factor == 0) return;
  std::int16_t max = 0;
  int best = 0;
  for (int post = 1; post <= n; ++post) {
    if (race[post].ATTDE > max) {
      max = race[post].ATTDE;
      best = post;
    }
  }
  if (best != 0) race[best].ATTDE = 0;
  for (int post = 1; post <= n; ++post) {
    if (post == best) continue;
    std::int16_t& a = race[post].ATTDE;
    a = RoundedInt16(std::floor(Quotient(static_cast<std::int64_t>(max) - a, factor)));
  }
}

// Post values, and every adjustment back to 0; an early runner (measured
// ESP 4 or less) is 6 better.
void GivePostValues(RaceScores& race, int n) {
  for (int post = 1; post <= n; ++post) {
    RunnerScores& r = race[post];
    r.totalAdjustment = 0;
    const std::string& pref = r.trackPreference;
    if (pref == "I" || pref == "M" || pref == "O") {
      r.POST = PostValue(post, pref[0]);
      if (r.ESP <= 4) r.POST = Int16Of(r.POST - 6);
    }
  }
}

}  // namespace

void FactorRace(RaceScores& race, int n, const Factors& f) {
  // Early speed.
  std::int16_t espMin = 9999;
  const int espBest = BestLowest(race, n, espMin, [](const RunnerScores& r) { return r.ESP; });
  MeasureFromLowest(race, n, espBest, espMin, f.earlySpeed, &RunnerScores::ESP);
  MeasureLateSpeed(race, n, espBest, espMin, f.lateSpeed);
  MeasureSpeed(race, n, f.speed);
  MeasureAttitude(race, n, f.attitude);
  GivePostValues(race, n);
}

void FormTotals(RaceScores& race, int n) {
  for (int post = 1; post <= n; ++post) {
    RunnerScores& r = race[post];
    std::int16_t t = Int16Of(static_cast<std::int64_t>(r.ESP) + r.LSP + r.GRADE);
    t = RoundedInt16(t + r.SPEED);
    t = Int16Of(static_cast<std::int64_t>(t) + r.POST + r.ATTDE + r.PropW);
    r.TOTAL = RoundedInt16(t + r.totalAdjustment);
  }
}

std::vector<int> RankingOrder(const RaceScores& race, int n) {
  constexpr std::int16_t kUnranked = 999;
  std::vector<int> order;
  for (int post = 1; post <= n; ++post) order.push_back(post);
  // Stable: equal keys keep the lower post first.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const bool aRanked = race[a].TOTAL < kUnranked, bRanked = race[b].TOTAL < kUnranked;
    if (aRanked != bRanked) return aRanked;
    return aRanked && race[a].TOTAL < race[b].TOTAL;
  });
  return order;
}

bool AdjustTotal(RaceScores& race, int n, double postValue, double amount) {
  const double p = platform::RoundHalfEven(postValue);
  if (!(p >= 1 && p <= n)) return false;
  race[static_cast<int>(p)].totalAdjustment = amount;
  return true;
}

std::string TableRow(int post, std::string_view name, const RunnerScores& r) {
  return platform::FormatPicture(
      kRowPicture,
      {static_cast<double>(post), std::string(name), static_cast<double>(r.PropW), static_cast<double>(r.ESP),
       static_cast<double>(r.LSP), static_cast<double>(r.GRADE), r.SPEED, static_cast<double>(r.ATTDE),
       static_cast<double>(r.POST), static_cast<double>(r.TOTAL)});
}

}  // namespace vuzo
