#pragma once
// Entry G (or "7"): the utilities menu's key.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

void RunUtilitiesMenu(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
