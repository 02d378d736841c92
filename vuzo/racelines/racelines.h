#pragma once
// The race-line operations that the menus call.
#include "platform/platform.h"
#include "vuzo/frame/vuzo_state.h"

namespace vuzo {

void DrawGreyhoundScreen(platform::Platform& pf, VuzoState& st);
void SelectGreyhound(platform::Platform& pf, VuzoState& st);
void ShowRaceLines(platform::Platform& pf, VuzoState& st);
void EnterRaceLines(platform::Platform& pf, VuzoState& st);
void CorrectRaceLines(platform::Platform& pf, VuzoState& st);
void PrintRaceLines(platform::Platform& pf, VuzoState& st);
void ShowNameList(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
