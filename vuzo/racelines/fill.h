#pragma once
// The two routines that the line entry builds on.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// Builds a new line in RaceLineBuffer from the entry items, CurrentName,
// CurrentYear and the career totals; nextLine 0. The bytes it does not set
// (unused, reserved, priorFirstLine) keep what the buffer held. False when
// item 2's value does not fit a kennel number (error 6 was raised).
bool FillRaceLine(platform::Platform& pf, VuzoState& st);

// Upper-cases item 1 in place and looks it up: StatusCode -1 when some index
// name contains it, 0 when none does.
void CheckNameInIndex(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
