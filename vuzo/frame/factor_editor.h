#pragma once
// Entry F's field editor of the set in use.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

void EditFactorSet(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
