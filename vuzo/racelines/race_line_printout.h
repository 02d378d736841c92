#pragma once
// Main-menu entry E: a greyhound's race lines on the line printer.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// Asks for the greyhound by name and prints its name, the heading, its
// first 49 lines and its career totals.
void PrintRaceLines(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
