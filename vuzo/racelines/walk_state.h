#pragma once
// The race-line walk state: the greyhound being handled, its lines' record
// numbers in chain order and its career totals as of its newest line.
#include <array>
#include <cstdint>
#include <string>

#include "vuzo/racelines/race_line.h"

namespace vuzo {

inline constexpr int kMaxLines = 90;

struct RaceLineWalk {
  std::string CurrentName = std::string(18, ' ');
  // Record numbers are kept 32-bit, as the file holds them.
  std::int32_t CurrentFirstLine = 0;
  std::array<std::int32_t, kMaxLines + 1> LineRecordNumbers{};  // slots 1..90
  std::int16_t LineCount = 0;
  std::int16_t BaseLineCount = 0;
  std::int16_t CareerStarts = 0, CareerWins = 0, CareerPlaces = 0, CareerShows = 0;
  std::int16_t CurrentKennelNumber = 0;
  std::int16_t TotalsKnown = 0;
};

// The career totals as `line`, the greyhound's newest line, holds them.
inline void TakeCareerTotals(RaceLineWalk& w, const RaceLine& line) {
  w.CareerStarts = line.starts;
  w.CareerWins = line.wins;
  w.CareerPlaces = line.places;
  w.CareerShows = line.shows;
}

// The career totals into `line`, the line about to be written.
inline void PutCareerTotals(const RaceLineWalk& w, RaceLine& line) {
  line.starts = w.CareerStarts;
  line.wins = w.CareerWins;
  line.places = w.CareerPlaces;
  line.shows = w.CareerShows;
}

}  // namespace vuzo
