#pragma once
// Main-menu entry K: results posting.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// Asks for the racing date and the performance once, then posts one race
// after another: the finish order, each finisher's calls, lengths won by,
// time, odds and comment, and the payouts; F1 posts the race
// (WriteRaceResults), Esc cancels it and leaves, race number 0 leaves.
void PostRaceResults(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
