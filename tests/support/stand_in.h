#pragma once
// Stand-ins for the programs that a program starts by name.
#include <string>

#include "support/scripted_run.h"

namespace testing_support {

// An executable `name` in the programs' folder of `run`, for a program start
// by name to find (the scripted run never executes it).
void AddStandIn(ScriptedRun& run, const std::string& name);

}  // namespace testing_support
