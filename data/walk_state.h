#pragma once
// The race-line walk state: the greyhound being handled, its lines' record
// numbers in chain order and its career totals as of its newest line.
#include <array>
#include <cstdint>
#include <string>

#include "data/career_totals.h"
#include "data/race_line.h"

namespace data {

inline constexpr int kMaxLines = 90;

using LineSlots = std::array<std::int32_t, kMaxLines + 1>;  // slots 1..90

struct RaceLineWalk {
  std::string CurrentName = std::string(18, ' ');
  // Record numbers are kept 32-bit, as the file holds them.
  std::int32_t CurrentFirstLine = 0;
  LineSlots LineRecordNumbers{};
  std::int16_t LineCount = 0;
  std::int16_t BaseLineCount = 0;
  std::int16_t CareerStarts = 0, CareerWins = 0, CareerPlaces = 0, CareerShows = 0;
  std::int16_t CurrentKennelNumber = 0;
  std::int16_t TotalsKnown = 0;
  // The display's walk ended at a line of another greyhound (a damaged
  // chain): that line counts in LineCount but must never be written.
  bool LastLineForeign = false;
};

// The walk state's career totals, and the walk state given totals.
inline CareerTotals WalkTotals(const RaceLineWalk& w) {
  return {w.CareerStarts, w.CareerWins, w.CareerPlaces, w.CareerShows};
}
inline void SetWalkTotals(RaceLineWalk& w, const CareerTotals& t) {
  w.CareerStarts = t.starts;
  w.CareerWins = t.wins;
  w.CareerPlaces = t.places;
  w.CareerShows = t.shows;
}

// The career totals as `line`, the greyhound's newest line, holds them.
inline void TakeCareerTotals(RaceLineWalk& w, const RaceLine& line) { SetWalkTotals(w, TotalsOf(line)); }

// The career totals into `line`, the line about to be written.
inline void PutCareerTotals(const RaceLineWalk& w, RaceLine& line) { PutTotals(line, WalkTotals(w)); }

}  // namespace data
