#pragma once
// The numbered message box on rows 22-24.
#include <string>

#include "platform/platform.h"

namespace screenlib {

// The text of message `code` (empty when the table has none). Message 99 is
// built by ShowMessage around the current error number.
std::string MessageTable(int code);
// Beeps, shows the message, waits for a key and clears rows 22-24.
void ShowMessage(platform::Platform& pf, int code);
// The same, giving the key that closed the box (for a caller that lets Esc
// mean something there).
std::string ShowMessageWithKey(platform::Platform& pf, int code);

}  // namespace screenlib
