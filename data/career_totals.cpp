/*
 * Moves the four career counters between a race line and a CareerTotals, and counts one more race
 * into them.
 */
#include "data/career_totals.h"

#include <limits>

namespace data {

CareerTotals TotalsOf(const RaceLine& line) { return {line.starts, line.wins, line.places, line.shows}; }

void PutTotals(RaceLine& line, const CareerTotals& totals) {
  line.starts = totals.starts;
  line.wins = totals.wins;
  line.places = totals.places;
  line.shows = totals.shows;
}

bool CountUpTotals(CareerTotals& totals, std::string_view postToFinish) {
  const char finish = postToFinish.size() >= 5 ? postToFinish[4] : ' ';
  std::int16_t* won = finish == '1'   ? &totals.wins
                      : finish == '2' ? &totals.places
                      : finish == '3' ? &totals.shows
                                      : nullptr;
  constexpr std::int16_t kMost = std::numeric_limits<std::int16_t>::max();
  // Both counters are tested before either grows, so a refusal changes nothing: with wins at
  // 32767, a finish of '1' returns false and the start is not counted.
  if (totals.starts == kMost || (won && *won == kMost)) return false;
  ++totals.starts;
  if (won) ++*won;
  return true;
}

}  // namespace data
