#pragma once
// The PC key texts: one character, or character 0 followed by the scan code
// for cursor, editing and function keys; Esc, Enter and Backspace are 27,
// 13 and 8.
//
// A key is named one way in each place, never as raw characters. The screens
// of vuzo, manview and patedit, the programs that fill the KeyCodeTable at
// start-up, and the screenlib readers they hand it to compare with the
// table's entries (KeyEsc, KeyEnter ...). All other code names the texts
// defined here: the platform and its console backends, screenlib code that
// is handed no table, the utilities that never fill one, vuzo's error
// handler (it reads the message box's key, not a screen's), and tests where
// they send keys (they may still type raw text as characters).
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
