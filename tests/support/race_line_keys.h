#pragma once
// The keys of race-line entry, step by step as the user types them: a new
// greyhound's name and kennel number, the items of one line, the career
// totals after it.
#include <string>

namespace testing_support {

// Items 3 to 13 of one line. The date, six digits, ends by itself; every
// other item ends with Enter (an empty one takes the item's default).
struct LineItems {
  std::string date = "031595";
  std::string raceNumber = "5";
  std::string calls = "21331";  // post to finish
  std::string lengths = "2";    // lengths won by
  std::string time = "3045";    // 30.45
  std::string grade = "b";
  std::string odds = "450";  // 4.50
  std::string track = "m";   // track preference
  std::string course = "3";
  std::string performance = "e";
  std::string comment = "LED";
};

inline std::string LineKeys(const LineItems& l) {
  std::string keys = l.date;
  for (const std::string* item : {&l.raceNumber, &l.calls, &l.lengths, &l.time, &l.grade, &l.odds, &l.track,
                                  &l.course, &l.performance, &l.comment})
    keys += *item + "\r";
  return keys;
}

// Items 1 and 2 of a new greyhound.
inline std::string NameAndKennel(const std::string& name, int kennel) {
  return name + "\r" + std::to_string(kennel) + "\r";
}

// The career totals asked after a new greyhound's first line.
inline std::string CareerTotals(int starts, int wins, int places, int shows) {
  std::string keys;
  for (int n : {starts, wins, places, shows}) keys += std::to_string(n) + "\r";
  return keys;
}

}  // namespace testing_support
