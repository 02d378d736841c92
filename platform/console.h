#pragma once
// A console backend: shows the Screen and gives keys.
#include <optional>
#include <string>

#include "platform/screen.h"

namespace platform {

class Console {
 public:
  virtual ~Console() = default;
  // Shows `screen` as it stands, then yields one key text or nothing. A key
  // text is one character, or character 0 followed by the PC scan code for
  // cursor, editing and function keys; Esc, Enter and Backspace are 27, 13
  // and 8. A backend may wait a short while for a key before it says none.
  virtual std::optional<std::string> Poll(const Screen& screen) = 0;
  // Rings the bell once.
  virtual void Beep() = 0;
  // Shows `screen` as it stands and waits about `milliseconds`, taking no
  // key (typed keys stay for the next poll): a message that stays a moment.
  virtual void Pause(const Screen& screen, int milliseconds) = 0;
};

}  // namespace platform
