#pragma once
// The factoring-parameters screen of entry F.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

void BuildFactorScreenLayout(VuzoState& st);
void DrawFactorScreen(platform::Platform& pf, VuzoState& st);
void ShowFactorValues(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
