#pragma once
// vuzo's program-wide error handler.
#include "platform/platform.h"
#include "vuzo/frame/vuzo_state.h"

namespace vuzo {

// Installs HandleRuntimeError as the program-wide handler.
void InstallRuntimeErrorHandler(platform::Platform& pf, VuzoState& st);
// The handler itself: shows the message, sets StatusCode, and answers next
// step or retry, or throws BackToMainMenu / EndProgram.
platform::Answer HandleRuntimeError(platform::Platform& pf, VuzoState& st, int error);

}  // namespace vuzo
