#pragma once
// The race-line operations that the menus call.
#include "data/race_line.h"
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

void DrawGreyhoundScreen(platform::Platform& pf, VuzoState& st);
void SelectGreyhound(platform::Platform& pf, VuzoState& st);
void ShowRaceLines(platform::Platform& pf, VuzoState& st);
void EnterRaceLines(platform::Platform& pf, VuzoState& st);
void CorrectRaceLines(platform::Platform& pf, VuzoState& st);
// The correction's choice of a line by its number: loads it into
// RaceLineBuffer, the items and the totals and shows them; ChosenLine 0 and
// StatusCode -2 when nothing is chosen.
void ChooseLineToModify(platform::Platform& pf, VuzoState& st);
void PrintRaceLines(platform::Platform& pf, VuzoState& st);
void ShowNameList(platform::Platform& pf, VuzoState& st);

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
