#pragma once
// The race-line walk state: the greyhound being handled, its lines' record
// numbers in chain order and its career totals as of its newest line.
#include <array>
#include <cstdint>
#include <string>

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

}  // namespace vuzo
