#pragma once
// Date and amount entry in place at the cursor.
#include <string>

#include "platform/platform.h"
#include "screenlib/keys.h"

namespace screenlib {

// "MM/DD/YY" once valid, KeyEsc, or KeyEnter (Enter before any digit).
std::string InputDate(platform::Platform& pf, const KeyCodeTable& keys);
// The calculator-style amount with `wholePlaces` places before the point:
// KeyEsc, or the field without its leading blanks.
std::string InputAmount(platform::Platform& pf, const KeyCodeTable& keys, int wholePlaces);

}  // namespace screenlib
