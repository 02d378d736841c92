/*
 * Fills one race's finisher tables, indexed by place, from the finish order, the runners and the
 * typed answers. The order of calls matters: clear the tables, set the finish order, take the
 * runners, then count the finishers, because the count reads the name in row 9. Runners without a
 * place share row 0, where the last one taken stays.
 */
#include "vuzo/analysis/race_results.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/slot.h"

namespace vuzo {

void RaceResults::Clear() {
  FinName.fill(std::string(kFinNameWidth, '\0'));
  FinCalls.fill(std::string(kFinCallsWidth, '\0'));
  FinLwb.fill(std::string(kFinLwbWidth, '\0'));
  FinTime.fill(std::string(kFinTimeWidth, '\0'));
  FinOdds.fill(std::string(kFinOddsWidth, '\0'));
  FinComment.fill(std::string(kFinCommentWidth, '\0'));
  ClearPayouts();
}

void RaceResults::ClearPayouts() {
  quinellaPays = trifectaPays = winPays = 0;
  placePays.fill(0);
  showPays.fill(0);
}

void RaceResults::TakeRunner(std::int16_t post, std::string_view name) {
  FinName[platform::Slot(PlaceOfPost(PostFinishOrder, post))] = platform::FitText(name, kFinNameWidth);
}

void RaceResults::CountFinishers() {
  // A row 9 still holding zero bytes gives 8. The unsigned cast keeps codes above 127 from
  // comparing as negative.
  FinisherCount = static_cast<unsigned char>(FinName[9][0]) >= 'A' ? 9 : 8;
}

int PlaceOfPost(std::string_view finishOrder, std::int16_t post) {
  // With the order "41738256", post 7 is found at index 2, which makes place 3.
  const char digit = std::to_string(post).back();
  const std::size_t at = finishOrder.find(digit);
  if (at == std::string_view::npos || at >= kMaxFinishers) return 0;
  return static_cast<int>(at) + 1;
}

void TakeCalls(std::string& finCalls, std::string_view finishOrder, int place, std::string_view calls) {
  if (place >= 1 && static_cast<std::size_t>(place) <= finishOrder.size())
    finCalls[0] = finishOrder[static_cast<std::size_t>(place) - 1];
  std::copy_n(calls.begin(), std::min<std::size_t>(calls.size(), 3), finCalls.begin() + 1);
  finCalls[4] = static_cast<char>('0' + place);
}

std::string LengthsWonBy(std::string_view answer, int place) {
  // The sign takes one of the five characters: a winner's "12.25" is stored as "-12.2".
  return platform::FitText(place == 1 ? "-" + std::string(answer) : std::string(answer), kFinLwbWidth);
}

}  // namespace vuzo
