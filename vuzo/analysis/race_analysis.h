#pragma once
// Main-menu entry D: the race analysis.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// Analyses the races of the racing date one after another, typed or taken
// from "SETUP.TXT", until the user leaves; each race's ranked runners go to
// the tip file of its date and performance.
void PerformRaceAnalysis(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
