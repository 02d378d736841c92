/*
 * Cuts a fixed-column card line into a race and tells whether a line belongs to a given date and
 * race number.
 */
#include "vuzo/analysis/setup_card.h"

#include "platform/text.h"

namespace vuzo {
namespace {

// Columns `first`..`first + width - 1` (from 1), cut at the end of the line.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
  // Without this test, substr would throw when the start lies beyond the line's end.
  if (line.size() < first) return {};
  return line.substr(first - 1, width);
}

constexpr std::size_t kNameWidth = 17;

}  // namespace

bool IsSetupRaceOf(std::string_view line, std::string_view racingDate, double counter) {
  return Columns(line, 221, 8) == racingDate.substr(0, 8) &&
         platform::NumericValue(Columns(line, 229, 2)) == counter;
}

SetupRace ReadSetupColumns(std::string_view line) {
  SetupRace race;
  for (std::size_t k = 1; k <= kMaxPosts; ++k) {
    // Post 2 takes columns 18 to 34 and post 9 columns 137 to 153; slot 0 stays empty.
    race.postNames[k] = platform::UpperCase(Columns(line, kNameWidth * (k - 1) + 1, kNameWidth));
  }
  // Posts 1 to 8 keep a name of blanks.
  if (race.postNames[9].starts_with(' ')) race.postNames[9].clear();
  race.course = Columns(line, 217, 1);
  race.grade = Columns(line, 218, 2);
  race.performance = Columns(line, 220, 1);
  if (race.performance == "1") race.performance = "M";
  race.raceNumber = platform::NumericValue(Columns(line, 229, 2));
  return race;
}

}  // namespace vuzo
