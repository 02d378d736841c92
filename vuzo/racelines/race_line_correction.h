#pragma once
// Main-menu entry C: a greyhound's race lines corrected in place.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// The correction of the lines of the greyhound shown, one chosen line at a
// time, each written back at its own record.
void CorrectRaceLines(platform::Platform& pf, VuzoState& st);
// The correction's choice of a line by its number: loads it into
// RaceLineBuffer, the items and the totals and shows them; ChosenLine 0 and
// StatusCode -2 when nothing is chosen.
void ChooseLineToModify(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
