#pragma once
// Utilities entry I: the names of the index, listed by their first letter.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// Reads the names of dog.idx once, then lists those that begin with each
// letter typed, a page at a time, until Esc.
void ShowNameList(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
