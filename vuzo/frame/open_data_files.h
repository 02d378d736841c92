#pragma once
// vuzo's opening of the data files for the set in use.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// factor.fil, the set in use, DataPathPrefix, dog.dat, dog.idx and the masks.
void OpenDataFiles(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
