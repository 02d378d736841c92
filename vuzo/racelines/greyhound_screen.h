#pragma once
// The greyhound screen that entry and correction work on, the choice of a
// greyhound on it and the listing of its race lines.
#include "data/race_line.h"
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// The cleared screen: its title with the current year, the item labels and
// the totals' headings between double lines.
void DrawGreyhoundScreen(platform::Platform& pf, VuzoState& st);
// Asks for the greyhound by name and shows its lines; StatusCode kCancelled
// when none is named or it is not in the index.
void SelectGreyhound(platform::Platform& pf, VuzoState& st);
// Walks the chain of CurrentFirstLine into the walk state, listing the
// greyhound's own lines, and shows its name, kennel number and totals.
void ShowRaceLines(platform::Platform& pf, VuzoState& st);

// How a race line is listed: the greyhound screen spaces the calls out and
// prints the line number in "###"; the race analysis prints the calls side
// by side, and the number of a chosen line in the plain number form.
struct RaceLineLayout {
  bool callsSideBySide = false;
  bool plainLineNumber = false;
};

// The heading of the columns that PrintRaceLine fills.
inline constexpr char kRaceLineHeader[] =
    "Race Date Prf R/N Crs  Post-Finish  LWB  Run Time Grd IMO Comments           Ln#";

// One race line in the race-line display's columns with its line number,
// at the cursor in the colours in force, ending the line.
void PrintRaceLine(platform::Screen& s, const data::RaceLine& line, int number, RaceLineLayout layout = {});

}  // namespace vuzo
