#pragma once
// Factoring and ranking of a race: every measured value taken from the
// race's best runner and divided by its factor, the post values, the totals,
// the standing order and the user's adjustment. Lower is better throughout.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vuzo/analysis/runner_scores.h"

namespace vuzo {

// The divisors of the current factor set; 0 leaves a measure undivided (and
// an attitude factor of 0 leaves ATTDE as the line sums made it).
struct Factors {
  float earlySpeed = 0;
  float lateSpeed = 0;
  float speed = 0;
  float attitude = 0;
};

// The post value of a post (1..9) for a track preference "I", "M" or "O".
std::int16_t PostValue(int post, char preference);

// Measures ESP, LSP, SPEED and ATTDE of posts 1..fieldSize from the race's
// best, divides them by their factors, gives each runner its post value and
// sets every adjustment to 0. Throws Overflow for a value beyond 16 bits.
void FactorRace(RaceScores& race, int fieldSize, const Factors& factors);

// TOTAL of posts 1..fieldSize: ESP + LSP + GRADE, plus SPEED rounded, plus
// POST, ATTDE and PropW, plus the adjustment rounded. Throws Overflow.
void FormTotals(RaceScores& race, int fieldSize);

// The posts in standing order: lowest TOTAL first, the lower post first
// among equal totals. A TOTAL of 999 or more is below every ranking; such
// runners follow all others, lowest post first.
std::vector<int> RankingOrder(const RaceScores& race, int fieldSize);

// The adjustment question's answers: when the post answer's value, rounded,
// is a post of the race, that post's adjustment becomes `amount` (replacing
// any earlier one). False when no post changed.
bool AdjustTotal(RaceScores& race, int fieldSize, double postValue, double amount);

// One row of the table of factored totals: post, name (16 columns), PropW,
// ESP, LSP, GRADE, SPEED, ATTDE, POST and TOTAL.
std::string TableRow(int post, std::string_view name, const RunnerScores& runner);

inline constexpr char kTableTitle[] = "Parameter Factored Totals ";
inline constexpr char kTableHeader[] =
    "Post Greyhound      PropW   ESP    LSP   GRADE  SPEED  ATTDE  POST    TOTAL ";

}  // namespace vuzo
