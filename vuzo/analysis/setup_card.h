#pragma once
// "SETUP.TXT": one race of a card per line, in fixed columns. Written
// outside the system and only read here.
#include <array>
#include <string>
#include <string_view>

#include "vuzo/analysis/runner_scores.h"

namespace vuzo {

struct SetupRace {
  std::array<std::string, kMaxPosts + 1> postNames;  // slots 1..9, upper case, trailing blanks kept
  std::string course;                                // column 217
  std::string grade;                                 // columns 218-219, as they stand
  std::string performance;                           // column 220, "1" read as "M"
  double raceNumber = 0;                             // numeric value of columns 229-230
};

// Whether `line` is race `counter` of the racing date: its columns 221-228
// equal the first 8 characters of the date and its columns 229-230 have
// that numeric value.
bool IsSetupRaceOf(std::string_view line, std::string_view racingDate, double counter);

// The race card of one line. A line shorter than a field's columns gives that
// field shorter or empty; post 9 whose first column is a blank has no runner.
SetupRace ReadSetupColumns(std::string_view line);

}  // namespace vuzo
