#include "data/race_line_format.h"

#include "platform/text.h"

namespace data {
namespace {

// Moves the print head of `line` (which began at column 1) to column `col`
// with blanks; a head already past it goes to that column of a new line.
void TabTo(std::string& line, int col) {
  const std::size_t lineStart = line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1;
  std::size_t at = line.size() - lineStart + 1;
  if (at > static_cast<std::size_t>(col)) {
    line += "\r\n";
    at = 1;
  }
  line.append(static_cast<std::size_t>(col) - at, ' ');
}

}  // namespace

std::string PrintedRaceLine(const RaceLine& l, std::int64_t number, RunningTimeUnit unit) {
  double seconds = platform::NumericValue(l.runningTime);
  if (unit == RunningTimeUnit::Hundredths) seconds /= 100;
  std::string text = l.raceDate;
  TabTo(text, 15);
  text += l.raceNumber;
  TabTo(text, 28);
  text += l.postToFinish;
  TabTo(text, 41);
  text += platform::FormatPicture("###.#", platform::NumericValue(l.lengthWonBy));
  TabTo(text, 50);
  text += platform::FormatPicture("##.##", seconds);
  TabTo(text, 63);
  text += l.grade;
  TabTo(text, 75);
  text += platform::FormatPicture("###", static_cast<double>(number));
  return text;
}

std::string CareerTotalsLine(std::int16_t starts, std::int16_t wins, std::int16_t places,
                             std::int16_t shows) {
  return "Current Starts - " + platform::FormatInteger(starts) + "  Wins - " + platform::FormatInteger(wins) +
         "  Places - " + platform::FormatInteger(places) + "  Shows - " + platform::FormatInteger(shows);
}

}  // namespace data
