#pragma once
#include "platform/platform.h"

namespace screenlib {

// The utilities menu screen over the title program's screen.
void DrawUtilitiesMenu(platform::Platform& pf);

}  // namespace screenlib
