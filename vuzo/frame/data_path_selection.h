#pragma once
// Entry I: choosing another factor set and the default set.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

void ChangeDataPath(platform::Platform& pf, VuzoState& st);
void ListFactorSets(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
