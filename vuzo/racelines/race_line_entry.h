#pragma once
// Main-menu entries A and B: race lines entered on the greyhound screen.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// A new greyhound's name, kennel number, lines and totals
// (kNewGreyhoundMode), or lines added to the greyhound shown
// (kAddLinesMode), each line saved at the accept prompt.
void EnterRaceLines(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
