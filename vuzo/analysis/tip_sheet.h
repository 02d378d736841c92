#pragma once
// Main-menu entry J: the tip sheet.
#include "platform/platform.h"
#include "vuzo/state/vuzo_state.h"

namespace vuzo {

// Asks for the racing date and the performance, loads that meeting's tip
// file into the tables, takes a comment per race when the set allows them,
// and copies the template the user names to "tipsheet" in the current
// folder with its tokens replaced, showing each line. Any failure but a
// missing tip file abandons it as error 19, with its own files closed.
void PrintTipSheet(platform::Platform& pf, VuzoState& st);

}  // namespace vuzo
