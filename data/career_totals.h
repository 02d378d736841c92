#pragma once
// A greyhound's career totals, as its newest race line carries them, and
// their counting up by one more race.
#include <cstdint>
#include <string_view>

#include "data/race_line.h"

namespace data {

struct CareerTotals {
  std::int16_t starts = 0;
  std::int16_t wins = 0;
  std::int16_t places = 0;
  std::int16_t shows = 0;

  bool operator==(const CareerTotals&) const = default;
};

CareerTotals TotalsOf(const RaceLine& line);
void PutTotals(RaceLine& line, const CareerTotals& totals);

// One more start, and the finish counted: the fifth character of
// `postToFinish` "1" is a win, "2" a place, "3" a show, anything else (or
// none) only a start. False, with nothing counted, when a total that would
// grow stands at 32767.
bool CountUpTotals(CareerTotals& totals, std::string_view postToFinish);

}  // namespace data
