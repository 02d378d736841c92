#pragma once
// Start-up and the main menu of vuzo.
#include <string_view>

#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// The program's entry: start-up steps, then the main-menu loop; returns only
// through EndProgram or ProgramStart (the exit code when it does return).
int StartUp(platform::Platform& pf, VuzoState& st, std::string_view commandLine);
void LoadDefaults(platform::Platform& pf, VuzoState& st);
void RunMainMenu(platform::Platform& pf, VuzoState& st);
void DrawMainMenu(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
