#pragma once
// The PC key texts: one character, or character 0 followed by the scan code
// for cursor, editing and function keys; Esc, Enter and Backspace are 27,
// 13 and 8.
#include <string>

namespace platform {
namespace keys {

// Character 0, then the scan code.
inline std::string Extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }
// F1-F10 are scan codes 59-68.
inline std::string F(int n) { return Extended(58 + n); }

inline const std::string kEsc = "\x1b";
inline const std::string kEnter = "\r";
inline const std::string kBackspace = "\b";
inline const std::string kUp = Extended(72), kDown = Extended(80), kLeft = Extended(75),
                         kRight = Extended(77), kPgUp = Extended(73), kPgDn = Extended(81),
                         kHome = Extended(71), kEnd = Extended(79), kIns = Extended(82), kDel = Extended(83),
                         kShiftTab = Extended(15);

}  // namespace keys
}  // namespace platform
